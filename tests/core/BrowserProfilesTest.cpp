// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserProfiles.h"
#include "TempHome.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;
using BrowserProfiles::Packaging;
using BrowserProfiles::Profile;

namespace quillora::BrowserProfiles {
// Readable failures: one profile per line.
void PrintTo(const Profile& profile, std::ostream* out)
{
    *out << rawValue(profile.browser).toStdString() << ' ' << int(profile.packaging) << ' '
         << profile.folder.toStdString() << " \"" << profile.name.toStdString() << "\" \""
         << profile.displayName.toStdString() << '"';
}
} // namespace quillora::BrowserProfiles

namespace {

class BrowserProfilesTest : public ::testing::Test {
protected:
    // A file under the fake home; the cookie databases only need to exist.
    void put(const QString& path, const QByteArray& content = "db") { test::writeFile(home() + u'/' + path, content); }

    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] BrowserProfiles::Folders folders() const { return { home(), home() + u"/.config"_s }; }

private:
    QTemporaryDir m_home;
};

TEST_F(BrowserProfilesTest, ProfilesWithoutACookieDatabaseAreNotOffered)
{
    put(u".mozilla/firefox/profiles.ini"_s, "[Profile0]\nName=default\nIsRelative=1\nPath=a.default\n");
    QDir().mkpath(home() + u"/.config/chromium/Default"_s);
    EXPECT_TRUE(BrowserProfiles::find(folders()).empty()) << "profiles without a cookie database do not count";
}

// Every kind of installation at once, the way the packages lay out their folders.
TEST_F(BrowserProfilesTest, FindsProfilesOfEveryInstallationWithACookieDatabase)
{
    // Firefox from the distribution: three profiles listed, the one the installation opens (its [Install…] section)
    // first although it is listed last, the one without cookies left out; a name with a comma stays whole.
    put(u".mozilla/firefox/profiles.ini"_s,
        "[General]\nStartWithLastProfile=1\n\n"
        "[Profile0]\nName=old, unused\nIsRelative=1\nPath=old.default\nDefault=1\n\n"
        "[Profile2]\nName=empty\nIsRelative=1\nPath=empty.profile\n\n"
        "[Profile1]\nName=default-release\nIsRelative=1\nPath=rel.default-release\n\n"
        "[Install4F96D1932A9F858E]\nDefault=rel.default-release\nLocked=1\n");
    put(u".mozilla/firefox/old.default/cookies.sqlite"_s);
    put(u".mozilla/firefox/rel.default-release/cookies.sqlite"_s);
    QDir().mkpath(home() + u"/.mozilla/firefox/empty.profile"_s);
    // ...and a newer one in the XDG folder, with a profile elsewhere (absolute path).
    put(u".config/mozilla/firefox/profiles.ini"_s,
        "[Profile0]\nName=work\nIsRelative=0\nPath="_ba + (home() + u"/elsewhere/work-profile"_s).toUtf8() + "\n");
    put(u"elsewhere/work-profile/cookies.sqlite"_s);
    // Firefox from Flathub, with one profile.
    put(u".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini"_s,
        "[Profile0]\nName=default-release\nIsRelative=1\nPath=f.default-release\nDefault=1\n");
    put(u".var/app/org.mozilla.firefox/.mozilla/firefox/f.default-release/cookies.sqlite"_s);
    // Chromium from the Snap store: two profiles named in Local State, the newer cookie location in one.
    put(u"snap/chromium/common/chromium/Local State"_s,
        R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}, "Profile 1": {"name": "Work"}}}})");
    put(u"snap/chromium/common/chromium/Profile 1/Network/Cookies"_s);
    put(u"snap/chromium/common/chromium/Default/Cookies"_s);
    // Google Chrome: only its default profile is the user's; the guest profile is not offered.
    put(u".config/google-chrome/Default/Network/Cookies"_s);
    put(u".config/google-chrome/Guest Profile/Network/Cookies"_s);
    // Brave from Flathub, never opened.
    QDir().mkpath(home() + u"/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default"_s);

    const QString h = home();
    const std::vector<Profile> expected {
        { CookieBrowser::chrome, Packaging::native, h + u"/.config/google-chrome/Default"_s, u"Default"_s,
            u"Google Chrome"_s },
        { CookieBrowser::firefox, Packaging::native, h + u"/elsewhere/work-profile"_s, u"work"_s, u"Firefox · work"_s },
        { CookieBrowser::firefox, Packaging::native, h + u"/.mozilla/firefox/rel.default-release"_s,
            u"default-release"_s, u"Firefox · default-release"_s },
        { CookieBrowser::firefox, Packaging::native, h + u"/.mozilla/firefox/old.default"_s, u"old, unused"_s,
            u"Firefox · old, unused"_s },
        { CookieBrowser::firefox, Packaging::flatpak,
            h + u"/.var/app/org.mozilla.firefox/.mozilla/firefox/f.default-release"_s, u"default-release"_s,
            u"Firefox (Flatpak)"_s },
        { CookieBrowser::chromium, Packaging::snap, h + u"/snap/chromium/common/chromium/Default"_s, u"Person 1"_s,
            u"Chromium (Snap) · Person 1"_s },
        { CookieBrowser::chromium, Packaging::snap, h + u"/snap/chromium/common/chromium/Profile 1"_s, u"Work"_s,
            u"Chromium (Snap) · Work"_s },
    };
    EXPECT_EQ(BrowserProfiles::find(folders()), expected);
}

TEST_F(BrowserProfilesTest, FollowsTheXdgConfigFolderAndTellsSameNamedProfilesApart)
{
    // A user who moved the configuration folder: Firefox's new home and Chromium's live there, not in ~/.config.
    const BrowserProfiles::Folders moved { home(), home() + u"/cfg"_s };
    put(u"cfg/mozilla/firefox/profiles.ini"_s, "[Profile0]\nName=default\nIsRelative=1\nPath=x.default\n");
    put(u"cfg/mozilla/firefox/x.default/cookies.sqlite"_s);
    put(u".mozilla/firefox/profiles.ini"_s, "[Profile0]\nName=default\nIsRelative=1\nPath=y.default\n");
    put(u".mozilla/firefox/y.default/cookies.sqlite"_s);
    put(u".config/chromium/Default/Cookies"_s);
    put(u"cfg/chromium/Profile 10/Cookies"_s);
    put(u"cfg/chromium/Profile 9/Cookies"_s);

    QStringList names;
    for (const Profile& profile : BrowserProfiles::find(moved))
        names.append(profile.displayName);
    EXPECT_EQ(names,
        (QStringList { u"Firefox · x.default"_s, u"Firefox · y.default"_s, u"Chromium · Profile 9"_s,
            u"Chromium · Profile 10"_s }));
}

TEST_F(BrowserProfilesTest, NamesAFolderItNoLongerFindsByItsPackaging)
{
    const QString h = home();
    struct Case {
        CookieBrowser browser;
        QString folder;
        QString shown;
    };
    const Case cases[] = {
        { CookieBrowser::firefox, h + u"/snap/firefox/common/.mozilla/firefox/abc.default"_s,
            u"Firefox (Snap) · abc.default"_s },
        { CookieBrowser::brave, h + u"/.var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Default/"_s,
            u"Brave (Flatpak) · Default"_s },
        { CookieBrowser::chrome, h + u"/.config/google-chrome/Profile 2"_s, u"Google Chrome · Profile 2"_s },
        { CookieBrowser::chromium, u"/media/backup/chromium/Default"_s, u"Chromium · Default"_s },
        // A Firefox folder is Firefox's only: the same place under another browser's name is not its Flatpak.
        { CookieBrowser::chromium, h + u"/.var/app/org.mozilla.firefox/.mozilla/firefox/p"_s, u"Chromium · p"_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrowserProfiles::displayNameFor(c.browser, c.folder, folders()), c.shown) << qPrintable(c.folder);
}

TEST(BrowserProfilesFoldersTest, TheUsersFoldersComeFromHomeAndXdgConfigHome)
{
    const test::TempHome temp;
    EXPECT_EQ(BrowserProfiles::Folders::ofThisUser().home, temp.home());
    EXPECT_EQ(BrowserProfiles::Folders::ofThisUser().config, temp.configHome());
    qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(BrowserProfiles::Folders::ofThisUser().config, temp.home() + u"/.config"_s);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserProfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quillora::BrowserProfiles {

using namespace Qt::StringLiterals;

namespace {

enum class Family { firefox, chromium };

// One folder where an installation keeps its profiles: Firefox's holds profiles.ini, a Chromium-based browser's (its
// "user data directory") holds one folder per profile and "Local State".
struct Root {
    CookieBrowser browser;
    Packaging packaging;
    bool underConfig; // relative to the XDG configuration folder, else to the home folder
    QStringView path;
};

// A browser's roots by packaging, the way each package lays out its home: Flatpak gives an application
// ~/.var/app/<id> with its own config folder (where Firefox keeps using .mozilla until it moves to the XDG folder, as
// new installations since Firefox 147 do); Snap gives ~/snap/<name>/common, or a home per revision under "current".
constexpr Root roots[] {
    { CookieBrowser::chrome, Packaging::native, true, u"google-chrome" },
    { CookieBrowser::chrome, Packaging::flatpak, false, u".var/app/com.google.Chrome/config/google-chrome" },
    { CookieBrowser::firefox, Packaging::native, true, u"mozilla/firefox" },
    { CookieBrowser::firefox, Packaging::native, false, u".mozilla/firefox" },
    { CookieBrowser::firefox, Packaging::flatpak, false, u".var/app/org.mozilla.firefox/config/mozilla/firefox" },
    { CookieBrowser::firefox, Packaging::flatpak, false, u".var/app/org.mozilla.firefox/.mozilla/firefox" },
    { CookieBrowser::firefox, Packaging::snap, false, u"snap/firefox/common/.mozilla/firefox" },
    { CookieBrowser::brave, Packaging::native, true, u"BraveSoftware/Brave-Browser" },
    { CookieBrowser::brave, Packaging::flatpak, false,
        u".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser" },
    { CookieBrowser::brave, Packaging::snap, false, u"snap/brave/current/.config/BraveSoftware/Brave-Browser" },
    { CookieBrowser::chromium, Packaging::native, true, u"chromium" },
    { CookieBrowser::chromium, Packaging::flatpak, false, u".var/app/org.chromium.Chromium/config/chromium" },
    { CookieBrowser::chromium, Packaging::snap, false, u"snap/chromium/common/chromium" },
};

QString rootFolder(const Root& root, const Folders& folders)
{
    return QDir::cleanPath((root.underConfig ? folders.config : folders.home) + u'/' + root.path);
}

Family familyOf(CookieBrowser browser)
{
    return browser == CookieBrowser::firefox ? Family::firefox : Family::chromium;
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// One "[section]" of an INI file with its "key=value" lines, in the order they stand.
struct IniSection {
    QString name;
    QList<std::pair<QString, QString>> values;

    [[nodiscard]] QString value(QStringView key) const
    {
        for (const auto& [k, v] : values) {
            if (k == key)
                return v;
        }
        return {};
    }
};

// Firefox's profiles.ini, read as it is written. (QSettings would turn a name with a comma into a list and sort the
// sections, losing the order Firefox keeps.)
QList<IniSection> readIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<IniSection> sections;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections.append({ line.mid(1, line.size() - 2), {} });
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !sections.isEmpty()) {
            sections.last().values.append({ line.left(equals).trimmed(), line.mid(equals + 1).trimmed() });
        }
    }
    return sections;
}

struct Found {
    QString folder;
    QString name;
};

QString absoluteIn(const QString& root, const QString& path, bool relative)
{
    return QDir::cleanPath(relative ? root + u'/' + path : path);
}

// The profiles profiles.ini lists that have a cookie database: first the one an installation opens (its [Install…]
// section names it), then the one marked as the default in older files, then the others as they are listed.
QList<Found> firefoxProfiles(const QString& root)
{
    const QList<IniSection> sections = readIni(root + u"/profiles.ini"_s);
    QStringList installDefaults;
    for (const IniSection& section : sections) {
        const QString path = section.value(u"Default");
        if (section.name.startsWith(u"Install") && !path.isEmpty())
            installDefaults.append(absoluteIn(root, path, !path.startsWith(u'/')));
    }
    QList<std::pair<int, Found>> ranked;
    for (const IniSection& section : sections) {
        const QString path = section.value(u"Path");
        if (!section.name.startsWith(u"Profile") || path.isEmpty())
            continue;
        const QString folder = absoluteIn(root, path, section.value(u"IsRelative") != u"0");
        if (!isFile(folder + u"/cookies.sqlite"_s))
            continue;
        const int rank = installDefaults.contains(folder) ? 0 : section.value(u"Default") == u"1" ? 1 : 2;
        const QString name = section.value(u"Name");
        ranked.append({ rank, { folder, name.isEmpty() ? QFileInfo(folder).fileName() : name } });
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Found> profiles;
    for (const auto& [rank, profile] : ranked)
        profiles.append(profile);
    return profiles;
}

// "Default" first, then "Profile 1", "Profile 2", ..., "Profile 10" by their numbers.
bool chromiumOrder(const QString& a, const QString& b)
{
    if ((a == u"Default") != (b == u"Default"))
        return a == u"Default";
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// The profile folders of a Chromium-based browser that hold a cookie database ("Cookies", or "Network/Cookies" since
// Chrome 96), named as the browser names them in its "Local State".
QList<Found> chromiumProfiles(const QString& root)
{
    QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The guest and sign-in screens have profiles of their own, which the user never browses in.
    folders.removeAll(u"Guest Profile"_s);
    folders.removeAll(u"System Profile"_s);
    std::sort(folders.begin(), folders.end(), chromiumOrder);

    QFile localState(root + u"/Local State"_s);
    QJsonObject names;
    if (localState.open(QIODevice::ReadOnly)) {
        names = QJsonDocument::fromJson(localState.readAll())
                    .object()
                    .value(u"profile")
                    .toObject()
                    .value(u"info_cache")
                    .toObject();
    }

    QList<Found> profiles;
    for (const QString& name : folders) {
        const QString folder = root + u'/' + name;
        if (!isFile(folder + u"/Cookies"_s) && !isFile(folder + u"/Network/Cookies"_s))
            continue;
        const QString shown = names.value(name).toObject().value(u"name").toString();
        profiles.append({ folder, shown.isEmpty() ? name : shown });
    }
    return profiles;
}

QString installationName(CookieBrowser browser, Packaging packaging)
{
    switch (packaging) {
    case Packaging::native:
        return displayName(browser);
    case Packaging::flatpak:
        return QCoreApplication::translate("BrowserProfiles", "%1 (Flatpak)").arg(displayName(browser));
    case Packaging::snap:
        return QCoreApplication::translate("BrowserProfiles", "%1 (Snap)").arg(displayName(browser));
    }
    return displayName(browser);
}

QString withProfileName(const QString& installation, const QString& profile)
{
    return QCoreApplication::translate("BrowserProfiles", "%1 · %2", "a browser and one of its profiles")
        .arg(installation, profile);
}

// The profiles of one installation (a browser in one packaging, in all its roots), named.
void appendInstallation(std::vector<Profile>& out, CookieBrowser browser, Packaging packaging, QList<Found> found)
{
    QStringList seenFolders;
    QList<Found> unique;
    for (const Found& profile : found) {
        // The downloader reads an option "NAME:PROFILE::CONTAINER", so a folder with "::" in its path cannot be
        // named to it.
        if (seenFolders.contains(profile.folder) || profile.folder.contains(u"::"))
            continue;
        seenFolders.append(profile.folder);
        unique.append(profile);
    }
    const QString installation = installationName(browser, packaging);
    for (const Found& profile : unique) {
        // Two profiles of one name (one in the old folder, one in the XDG folder) are told apart by their folders.
        const bool nameIsShared = std::count_if(unique.cbegin(), unique.cend(), [&](const Found& other) {
            return other.name == profile.name;
        }) > 1;
        const QString name = nameIsShared ? QFileInfo(profile.folder).fileName() : profile.name;
        out.push_back({ browser, packaging, profile.folder, name,
            unique.size() == 1 ? installation : withProfileName(installation, name) });
    }
}

} // namespace

Folders Folders::ofThisUser()
{
    const QString home = QDir::homePath();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    return { home, QDir::isAbsolutePath(config) ? QDir::cleanPath(config) : home + u"/.config"_s };
}

std::vector<Profile> find(const Folders& folders)
{
    std::vector<Profile> profiles;
    for (CookieBrowser browser : allCases<CookieBrowser>()) {
        for (Packaging packaging : { Packaging::native, Packaging::flatpak, Packaging::snap }) {
            QList<Found> found;
            for (const Root& root : roots) {
                // Without a home (or a configuration folder) there is nothing to look at, not even below "/".
                if (root.browser != browser || root.packaging != packaging
                    || (root.underConfig ? folders.config : folders.home).isEmpty())
                    continue;
                const QString folder = rootFolder(root, folders);
                found += familyOf(browser) == Family::firefox ? firefoxProfiles(folder) : chromiumProfiles(folder);
            }
            appendInstallation(profiles, browser, packaging, found);
        }
    }
    return profiles;
}

QString displayNameFor(CookieBrowser browser, const QString& folder, const Folders& folders)
{
    const QString cleaned = QDir::cleanPath(folder);
    Packaging packaging = Packaging::native;
    for (const Root& root : roots) {
        if (root.browser == browser && cleaned.startsWith(rootFolder(root, folders) + u'/'))
            packaging = root.packaging;
    }
    return withProfileName(installationName(browser, packaging), QFileInfo(cleaned).fileName());
}

} // namespace quillora::BrowserProfiles

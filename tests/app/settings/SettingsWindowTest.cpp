// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsWindow.h"
#include "CookiesFile.h"
#include "TempHome.h"
#include "controls/ThemedLabel.h"
#include "controls/ToggleSwitch.h"
#include "model/DownloaderHealth.h"
#include "model/FormatMenu.h"
#include "settings/SettingsContent.h"
#include "settings/SettingsGroup.h"
#include "settings/SettingsRow.h"
#include "support/AppTestFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Picks the item with this text the way the pop-up's list does when the user clicks it.
void pick(QComboBox* popup, const QString& text)
{
    // The text must match exactly. A failed ASSERT returns from this helper alone; the calling
    // test is marked as failed but runs on.
    const int index = popup->findText(text);
    ASSERT_GE(index, 0) << qPrintable(text);
    // Setting the index does not emit activated, which Qt reserves for a choice by the user, so
    // the signal is sent by hand. The index goes first, so that a slot reading the current item
    // sees the new one.
    popup->setCurrentIndex(index);
    Q_EMIT popup->activated(index);
}

QStringList itemTexts(const QComboBox* popup)
{
    // A separator counts as an item with an empty text, which is why the expected lists below
    // contain empty strings.
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i) {
        texts.append(popup->itemText(i));
    }
    return texts;
}

} // namespace

// Runs a real SettingsWindow on the fixture's model, with the file dialogs, the folder opener and
// the browser search folders replaced. A test first saves the settings or history it wants to
// start from, then calls openWindow(), works the controls through view() and compares them with
// model() and with settingsOnDisk(). The replaced dialogs reply with `answer` and leave counts and
// paths behind for the test to check.
class SettingsWindowTest : public test::AppTestFixture {
protected:
    void TearDown() override
    {
        // The window was built on model(), so it has to go before the base class tears down what
        // it set up.
        m_window.reset();
        AppTestFixture::TearDown();
    }

    // Queue, model and the settings window on them, shown; the dialogs are this test's.
    void openWindow()
    {
        // Comes first because the window below is constructed from model().
        createQueueAndModel();
        SettingsContent::Desktop desktop;
        // Replies before it returns, so a test can check the outcome right after the click. When
        // `answer` is empty the callback is not called at all, which is how a cancelled dialog
        // looks to the settings view.
        desktop.chooseOutputDirectory = [this](QWidget*, const QString& current, auto chosen) {
            ++folderDialogs;
            shownPaths.append(current);
            if (answer) {
                chosen(*answer);
            }
        };
        // One replacement serves the tool choosers, yt-dlp, FFmpeg and ffprobe alike, so
        // toolDialogs is their sum.
        desktop.chooseTool = [this](QWidget*, const QString& current, auto chosen) {
            ++toolDialogs;
            shownPaths.append(current);
            if (answer) {
                chosen(*answer);
            }
        };
        // Uses the same `answer` and the same shownPaths as the other two; only the counter tells
        // the dialogs apart.
        desktop.chooseCookiesFile = [this](QWidget*, const QString& current, auto chosen) {
            ++cookiesFileDialogs;
            shownPaths.append(current);
            if (answer) {
                chosen(*answer);
            }
        };
        desktop.openFolder = [this](const QString& folder) { openedFolders.append(folder); };
        // Profiles are looked for in the temporary folder, so browsers installed on the machine
        // that runs the tests cannot change the expected lists.
        desktop.browserFolders = { browserHome.path(), browserHome.path() + u"/.config"_s };
        // The lambdas moved in here hold `this`, so the window must not outlive the fixture's
        // members.
        m_window = std::make_unique<SettingsWindow>(model(), std::move(desktop));
        m_window->showWindow();
        // A failure here leaves openWindow() but not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // What the settings file holds now, read by a store of its own (not the model's copy, not the store's cache).
    [[nodiscard]] AppSettings settingsOnDisk() const { return SettingsStore(supportDirectory()).load(); }

    // Writes through the store, past the model. Before openWindow() this sets the starting state;
    // afterwards the model has to refresh before it knows of the change.
    void saveSettings(const AppSettings& settings) { ASSERT_TRUE(settingsStore().save(settings)); }

    // Valid only after openWindow(), as both accessors dereference m_window without a check.
    SettingsContent& view() { return *m_window->content(); }
    SettingsWindow& window() { return *m_window; }

    // A file under the home the browsers are looked for in.
    void putInBrowserHome(const QString& path, const QByteArray& content = "db")
    {
        // The path is relative to the temporary home. The short default content is enough for
        // cookie databases, whose profiles are listed in these tests without a real database
        // inside.
        test::writeFile(browserHome.filePath(path), content);
    }

    // No value and an empty string are different replies: the first cancels, the second is a
    // choice that returns a tool to Automatic.
    std::optional<QString> answer; // what the dialogs choose; nothing means the user cancels
    int folderDialogs = 0;
    int toolDialogs = 0;
    int cookiesFileDialogs = 0;
    QTemporaryDir browserHome; // no browser profile unless a test puts one there
    // The paths the dialogs were opened with, from all three kinds in the order of the calls.
    QStringList shownPaths;
    QStringList openedFolders;

private:
    // Declared last, so it is destroyed before the members its callbacks refer to.
    std::unique_ptr<SettingsWindow> m_window;
};

TEST(SettingsPathTest, AbbreviatesOnlyALeadingHomeFolder)
{
    struct Case {
        QString path;
        QString home;
        QString shown;
    };
    // The home folder must match whole path components from the start. "/Users/me2/Movies" begins
    // with the letters of "/Users/me" but stays as it is, and a second "/Users/me" further inside
    // is kept. A trailing slash on the home makes no difference, and a home of "/" shortens
    // nothing, or each absolute path would get a tilde.
    const Case cases[] = {
        { u"/Users/me/Movies"_s, u"/Users/me"_s, u"~/Movies"_s },
        { u"/Users/me"_s, u"/Users/me"_s, u"~"_s },
        { u"/Users/me/Movies"_s, u"/Users/me/"_s, u"~/Movies"_s },
        { u"/Volumes/Media/Movies"_s, u"/Users/me"_s, u"/Volumes/Media/Movies"_s },
        { u"/Users/me2/Movies"_s, u"/Users/me"_s, u"/Users/me2/Movies"_s },
        { u"/srv/Users/me/Movies"_s, u"/Users/me"_s, u"/srv/Users/me/Movies"_s },
        { u"/Users/me/a/Users/me/b"_s, u"/Users/me"_s, u"~/a/Users/me/b"_s },
        { u"/data/Movies"_s, u"/"_s, u"/data/Movies"_s },
        { u"~/Downloads"_s, u"/Users/me"_s, u"~/Downloads"_s },
        { u""_s, u"/Users/me"_s, u""_s },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsContent::abbreviatingHome(c.path, c.home), c.shown) << qPrintable(c.path);
    }
}

TEST_F(SettingsWindowTest, WindowIsFixedInSizeTitledAndKeptWhenClosed)
{
    openWindow();
    EXPECT_EQ(window().windowTitle(), u"Settings"_s);
    EXPECT_EQ(window().size(), QSize(620, 680));
    EXPECT_EQ(window().minimumSize(), window().maximumSize()) << "not resizable";
    EXPECT_FALSE(window().testAttribute(Qt::WA_QuitOnClose)) << "closing the main window still quits";

    // A QPointer turns null when its object is destroyed, so it can tell a hidden window from a
    // deleted one.
    QPointer<SettingsContent> content = &view();
    EXPECT_TRUE(window().close());
    QCoreApplication::processEvents();
    ASSERT_FALSE(content.isNull()) << "closing only hides the window";
    window().showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    // The same content object is shown again, so pointers to its controls stay valid over closing
    // and reopening.
    EXPECT_EQ(content.data(), &view());

    // Focus may be nowhere or on the content itself, so both are accepted; a control such as a
    // pop-up having it would fail.
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == nullptr || focused == &view()) << "no control starts focused";

    // Escape closes it, like a dialog, wherever the focus is in it.
    window().activateWindow();
    // Without an active window the key press might not be handled as it would be for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(SettingsWindowTest, ShowsFiveSectionsWithTheirRowsInOrder)
{
    openWindow();
    // These are object names, which findChild() needs; the visible headers are checked separately
    // at the end.
    const QStringList groups { u"groupDownloads"_s, u"groupCookies"_s, u"groupBehavior"_s, u"groupTools"_s,
        u"groupHistory"_s };
    const QList<QStringList> titles {
        { u"Save to"_s, u"Default format"_s, u"Simultaneous downloads"_s, u"Organize into a folder per site"_s },
        { u"Use cookies from"_s },
        { u"Appearance"_s, u"Suggest links from the clipboard"_s, u"Keep the computer awake while downloading"_s },
        { u"yt-dlp"_s, u"Release channel"_s, u"Updates"_s, u"JavaScript runtime"_s, u"FFmpeg"_s, u"ffprobe"_s },
        { u"Download history"_s },
    };
    // Starts above the first pixel, so a first group at y 0 would pass too. After that, each group
    // has to begin below the bottom of the one before.
    int previousBottom = -1;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const auto* group = view().findChild<SettingsGroup*>(groups.at(i));
        // Fatal, because the group is dereferenced right below.
        ASSERT_NE(group, nullptr) << qPrintable(groups.at(i));
        QStringList shown;
        for (const SettingsRow* row : group->rows()) {
            shown.append(row->titleLabel()->text());
        }
        EXPECT_EQ(shown, titles.at(i));
        EXPECT_GT(group->y(), previousBottom) << "sections stand in order, top to bottom";
        previousBottom = group->geometry().bottom();
        EXPECT_EQ(group->x(), 28);
    }
    EXPECT_EQ(view().concurrencyPopUp()->accessibleName(), u"Simultaneous downloads"_s);
    EXPECT_EQ(view().appearancePopUp()->accessibleName(), u"Appearance"_s);
    EXPECT_EQ(itemTexts(view().appearancePopUp()), (QStringList { u"System"_s, u"Light"_s, u"Dark"_s }));
    EXPECT_EQ(view().appearancePopUp()->currentText(), u"System"_s);
    EXPECT_EQ(view().sleepSwitch()->accessibleName(), u"Keep the computer awake while downloading"_s);
    EXPECT_TRUE(view().clearHistoryButton()->accessibleName().isEmpty()) << "a button is named by its title";
    // This button has an accessible name of its own, which says what is being chosen; the clear
    // button above relies on its title.
    EXPECT_EQ(view().findChild<QPushButton*>(u"chooseFfprobeButton"_s)->accessibleName(), u"Choose ffprobe"_s);

    // Headers are found by their text among the labels in the scrolled widget. This proves that
    // they exist, not where they stand.
    const auto* stack = view().scrollArea()->widget();
    const QStringList headers { u"DOWNLOADS"_s, u"SITES THAT NEED YOU TO SIGN IN"_s, u"BEHAVIOR"_s, u"DOWNLOADER"_s,
        u"HISTORY"_s };
    for (const QString& header : headers) {
        const auto labels = stack->findChildren<ThemedLabel*>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [&](const ThemedLabel* l) {
            return l->text() == header;
        })) << qPrintable(header);
    }
}

TEST_F(SettingsWindowTest, ShowsPathsAbbreviatedWithTheFullPathAsToolTip)
{
    const QString home = QDir::homePath();
    // With "/" as the home nothing is abbreviated, and the "~/" texts expected below could not
    // appear.
    ASSERT_NE(home, u"/"_s);
    AppSettings settings;
    settings.outputDirectory = home + u"/Movies"_s;
    settings.tools.ytDlp = u"/opt/tools/yt-dlp"_s;
    settings.tools.ffmpeg = home + u"/bin/ffmpeg"_s;
    saveSettings(settings);
    openWindow();

    EXPECT_EQ(view().outputPathLabel()->text(), u"~/Movies"_s);
    EXPECT_EQ(view().outputPathLabel()->toolTip(), home + u"/Movies"_s);
    // For the pop-up the full path is in the item's tool tip role, not in the tool tip of the
    // widget as with the labels. "/opt/tools/yt-dlp" is outside the home, so its text and tool tip
    // are the same.
    const QComboBox* source = view().ytDlpSourcePopUp();
    EXPECT_EQ(source->currentText(), u"/opt/tools/yt-dlp"_s);
    EXPECT_EQ(source->itemData(source->currentIndex(), Qt::ToolTipRole).toString(), u"/opt/tools/yt-dlp"_s);
    EXPECT_EQ(view().ffmpegLabel()->text(), u"~/bin/ffmpeg"_s);
    EXPECT_EQ(view().ffmpegLabel()->toolTip(), home + u"/bin/ffmpeg"_s);
    // ffprobe was left unset: it shows a word instead of a path, and there is no full path to put
    // in a tool tip.
    EXPECT_EQ(view().ffprobeLabel()->text(), u"Automatic"_s);
    EXPECT_TRUE(view().ffprobeLabel()->toolTip().isEmpty());
    for (const ThemedLabel* label : { view().outputPathLabel(), view().ffmpegLabel() }) {
        EXPECT_LE(label->width(), SettingsContent::pathLabelMaximumWidth);
    }
}

TEST_F(SettingsWindowTest, EveryChangeIsSavedAtOnce)
{
    // Starts from the defaults, so what one click on a switch does is known: organizing goes from
    // off to on, keeping awake from on to off.
    saveSettings(AppSettings {});
    openWindow();
    QTest::mouseClick(view().organizeSwitch(), Qt::LeftButton);
    QTest::mouseClick(view().sleepSwitch(), Qt::LeftButton);
    pick(view().concurrencyPopUp(), u"5 at a time"_s);
    pick(view().formatPopUp(), u"Audio: MP3"_s);
    pick(view().cookiesPopUp(), u"Firefox"_s);
    pick(view().appearancePopUp(), u"Dark"_s);

    // Read once, after all six changes. If a save had started from old settings, it would have
    // undone one of the changes before it.
    const AppSettings disk = settingsOnDisk();
    EXPECT_EQ(model().settings(), disk);
    EXPECT_TRUE(disk.organizeBySite);
    // Its switch was not touched, so the other saves must have left it off.
    EXPECT_FALSE(disk.clipboardSuggestions);
    EXPECT_FALSE(disk.preventSleep);
    EXPECT_EQ(disk.maxConcurrentDownloads, 5);
    EXPECT_EQ(disk.defaultFormat.mode, FormatSelection::Mode::audio);
    EXPECT_EQ(disk.defaultFormat.audioFormat, AudioFormat::mp3);
    EXPECT_EQ(disk.cookiesFromBrowser, CookieBrowser::firefox);
    EXPECT_EQ(disk.appearance, Appearance::dark);

    // "None" is stored as no browser at all, not as a value of its own.
    pick(view().cookiesPopUp(), u"None"_s);
    EXPECT_EQ(settingsOnDisk().cookiesFromBrowser, std::nullopt);
    EXPECT_EQ(settingsOnDisk().maxConcurrentDownloads, 5) << "each save starts from the model's current settings";
}

TEST_F(SettingsWindowTest, AFailedSaveSpringsTheControlBack)
{
    AppSettings settings;
    // 3 is chosen so that the pop-up has a definite value to return to after the failed attempt to
    // set 6.
    settings.maxConcurrentDownloads = 3;
    saveSettings(settings);
    openWindow();
    // Blocked only now, because the starting settings had to be written first. From here on saving
    // fails.
    blockStoreFile(u"settings.json"_s);

    // `change` works a control as the user would, and `showsStored` tells whether that control is
    // back at the stored value. Both are functions, so they run in the loop and not while the
    // table is built.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> showsStored;
    };
    const Case cases[] = {
        { "switch", [&] { QTest::mouseClick(view().organizeSwitch(), Qt::LeftButton); },
            [&] { return !view().organizeSwitch()->isChecked(); } },
        { "concurrency", [&] { pick(view().concurrencyPopUp(), u"6 at a time"_s); },
            [&] { return view().concurrencyPopUp()->currentText() == u"3 at a time"_s; } },
        { "format", [&] { pick(view().formatPopUp(), u"720p"_s); },
            [&] { return view().formatPopUp()->currentText() == u"Best video"_s; } },
        { "cookies", [&] { pick(view().cookiesPopUp(), u"Brave"_s); },
            [&] { return view().cookiesPopUp()->currentText() == u"None"_s; } },
        { "appearance", [&] { pick(view().appearancePopUp(), u"Light"_s); },
            [&] { return view().appearancePopUp()->currentText() == u"System"_s; } },
        { "folder",
            [&] {
                // Set before the click, since the replaced dialog replies during it.
                answer = u"/srv/elsewhere"_s;
                QTest::mouseClick(view().findChild<QPushButton*>(u"chooseOutputFolderButton"_s), Qt::LeftButton);
            },
            [&] { return view().outputPathLabel()->toolTip() == settings.outputDirectory; } },
        { "tool",
            [&] {
                answer = u"/srv/yt-dlp"_s;
                QComboBox* source = view().ytDlpSourcePopUp();
                // Found by its data, not its text. The signal is sent without moving the index
                // first, and "managed" must be the current item afterwards.
                Q_EMIT source->activated(source->findData(u"choose"_s));
            },
            [&] { return view().ytDlpSourcePopUp()->currentData().toString() == u"managed"_s; } },
    };
    // The cases share one window. That works because a failed save leaves the model unchanged, so
    // the next case meets the same settings.
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(c.showsStored()) << c.name;
        EXPECT_EQ(model().statusMessage().value_or(QString()), u"Couldn't save settings."_s) << c.name;
        EXPECT_EQ(model().settings(), settings) << c.name;
    }
}

TEST_F(SettingsWindowTest, ConcurrencyOutsideTheMenuLeavesThePopUpAsItWas)
{
    AppSettings settings;
    settings.maxConcurrentDownloads = 4;
    saveSettings(settings);
    openWindow();
    ASSERT_EQ(view().concurrencyPopUp()->currentText(), u"4 at a time"_s);
    EXPECT_EQ(itemTexts(view().concurrencyPopUp()),
        QStringList({ u"1 at a time"_s, u"2 at a time"_s, u"3 at a time"_s, u"4 at a time"_s, u"5 at a time"_s,
            u"6 at a time"_s, u"7 at a time"_s, u"8 at a time"_s }));

    // The menu covers 1 to 8, so none of these values has an item. Each time the pop-up must stay
    // at 4 instead of going blank or to the nearest number.
    for (int stored : { 0, 9, 12, -1 }) {
        settings.maxConcurrentDownloads = stored; // as a hand-edited file may hold
        model().saveSettings(settings);
        view().reload();
        EXPECT_EQ(view().concurrencyPopUp()->currentText(), u"4 at a time"_s) << stored;
    }
    // The upper end of the menu, which also shows that the pop-up still follows the model after
    // the values it ignored.
    settings.maxConcurrentDownloads = 8;
    model().saveSettings(settings);
    view().reload();
    EXPECT_EQ(view().concurrencyPopUp()->currentText(), u"8 at a time"_s);
}

TEST_F(SettingsWindowTest, CookiesPopUpShowsTheStoredBrowserByName)
{
    openWindow();
    QComboBox* popup = view().cookiesPopUp();
    // The two empty texts are separators: one after "None", one before the entry for a cookies
    // file.
    const QStringList offered { u"None"_s, u""_s, u"Google Chrome"_s, u"Firefox"_s, u"Brave"_s, u"Microsoft Edge"_s,
        u"Chromium"_s, u"Opera"_s, u"Vivaldi"_s, u""_s, u"A cookies file…"_s };
    EXPECT_EQ(itemTexts(popup), offered) << "the browsers of this desktop after a separator; no Safari";

    struct Case {
        std::optional<CookieBrowser> stored;
        QString shown;
    };
    // The order matters. "None" comes again after Safari, so the comparison after the loop can
    // show that the extra Safari item was taken out again.
    const Case cases[] = {
        { std::nullopt, u"None"_s },
        { CookieBrowser::chrome, u"Google Chrome"_s },
        { CookieBrowser::vivaldi, u"Vivaldi"_s },
        { CookieBrowser::safari, u"Safari"_s }, // held anyway (a file naming it reads as no browser here)
        { std::nullopt, u"None"_s },
    };
    for (const Case& c : cases) {
        AppSettings settings = model().settings();
        settings.cookiesFromBrowser = c.stored;
        model().saveSettings(settings);
        view().reload();
        EXPECT_EQ(popup->currentText(), c.shown);
    }
    EXPECT_EQ(itemTexts(popup), offered) << "Safari is listed only while it is the setting";

    // Safari is put back into the settings, as it has an item to pick only while it is the stored
    // browser.
    AppSettings settings = model().settings();
    settings.cookiesFromBrowser = CookieBrowser::safari;
    model().saveSettings(settings);
    view().reload();
    pick(popup, u"Safari"_s);
    EXPECT_EQ(model().settings().cookiesFromBrowser, CookieBrowser::safari) << "picking it again keeps it";
    // Choosing another browser removes the Safari item without a call to reload().
    pick(popup, u"Chromium"_s);
    EXPECT_EQ(settingsOnDisk().cookiesFromBrowser, CookieBrowser::chromium);
    EXPECT_EQ(itemTexts(popup), offered);
}

// Browsers from Flathub and the Snap store are offered by their profiles, named by how they were installed; a browser
// without a profile found stays a plain entry. What is stored is the profile's folder.
TEST_F(SettingsWindowTest, CookiesPopUpOffersTheBrowserProfilesFoundAndStoresTheChosenOne)
{
    // The files must be there before openWindow(), because the list checked first is the one the
    // window opens with.
    putInBrowserHome(u".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini"_s,
        "[Profile0]\nName=default-release\nIsRelative=1\nPath=f.default-release\nDefault=1\n");
    putInBrowserHome(u".var/app/org.mozilla.firefox/.mozilla/firefox/f.default-release/cookies.sqlite"_s);
    // Maps profile folders to the names shown: "Default" appears as "Person 1" and "Profile 1" as
    // "Work".
    putInBrowserHome(u"snap/chromium/common/chromium/Local State"_s,
        R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}, "Profile 1": {"name": "Work"}}}})");
    // The two profiles keep their cookies in different places, directly in the folder and under
    // Network; both have to be found.
    putInBrowserHome(u"snap/chromium/common/chromium/Default/Cookies"_s);
    putInBrowserHome(u"snap/chromium/common/chromium/Profile 1/Network/Cookies"_s);
    const QString work = browserHome.filePath(u"snap/chromium/common/chromium/Profile 1"_s);
    openWindow();
    QComboBox* popup = view().cookiesPopUp();
    // Found profiles come first, then the browsers without one. Firefox has a single profile and
    // is listed without its name, while the two Chromium profiles carry theirs to tell them apart.
    // Neither browser appears a second time as a plain entry.
    EXPECT_EQ(itemTexts(popup),
        (QStringList { u"None"_s, u""_s, u"Firefox (Flatpak)"_s, u"Chromium (Snap) · Person 1"_s,
            u"Chromium (Snap) · Work"_s, u"Google Chrome"_s, u"Brave"_s, u"Microsoft Edge"_s, u"Opera"_s, u"Vivaldi"_s,
            u""_s, u"A cookies file…"_s }));
    EXPECT_EQ(popup->itemData(popup->findText(u"Chromium (Snap) · Work"_s), Qt::ToolTipRole).toString(), work);

    pick(popup, u"Chromium (Snap) · Work"_s);
    EXPECT_EQ(settingsOnDisk().cookieSource(), CookieSource(CookieBrowser::chromium, work));
    EXPECT_EQ(settingsOnDisk().cookiesBrowserProfile, work);
    // A plain entry has no profile, so the folder stored for Chromium must be cleared and not stay
    // behind with Brave.
    pick(popup, u"Brave"_s);
    EXPECT_EQ(settingsOnDisk().cookieSource(), CookieSource(CookieBrowser::brave));
    EXPECT_EQ(settingsOnDisk().cookiesBrowserProfile, std::nullopt);

    // What the list no longer holds is shown while it is the setting: a profile that is gone, and Firefox as earlier
    // versions stored it (yt-dlp then picks the profile), now that a Firefox profile is listed.
    pick(popup, u"Chromium (Snap) · Work"_s);
    // With its folder gone, the profile leaves the list of those found. The setting still points
    // to it, so it gets an item named after the folder, "Profile 1", instead of "Work".
    ASSERT_TRUE(QDir(work).removeRecursively());
    view().reload();
    EXPECT_EQ(popup->currentText(), u"Chromium (Snap) · Profile 1"_s);
    EXPECT_FALSE(itemTexts(popup).contains(u"Chromium (Snap) · Work"_s));
    AppSettings settings = model().settings();
    // A Firefox source without a profile folder, which matches none of the listed entries.
    settings.setCookieSource(CookieSource(CookieBrowser::firefox));
    model().saveSettings(settings);
    view().reload();
    EXPECT_EQ(popup->currentText(), u"Firefox · last used profile"_s);
    // Once a listed profile is chosen, both extra items must go, as neither is the setting any
    // longer.
    pick(popup, u"Firefox (Flatpak)"_s);
    EXPECT_FALSE(itemTexts(popup).contains(u"Firefox · last used profile"_s));
    EXPECT_FALSE(itemTexts(popup).contains(u"Chromium (Snap) · Profile 1"_s));
}

// A cookies file is checked when it is chosen: a good one becomes the source and shows by its name (never by what it
// holds); one that yt-dlp couldn't read is refused with the reason, and the source in effect stays.
TEST_F(SettingsWindowTest, ACookiesFileIsCheckedWhenChosenAndShownByItsName)
{
    AppSettings settings;
    // A source other than "None", so that keeping the old choice can be told from losing it.
    settings.setCookieSource(CookieSource(CookieBrowser::edge));
    saveSettings(settings);
    openWindow();
    QComboBox* popup = view().cookiesPopUp();
    const QString folder = browserHome.path();
    const QString good = folder + u"/youtube cookies.txt"_s;
    // One cookie in the tab-separated Netscape format. Its last field is a marker that the checks
    // at the end look for in the list and in the settings file.
    test::writeFile(good, "# Netscape HTTP Cookie File\n.youtube.com\tTRUE\t/\tTRUE\t1900000000\tSID\tS3CR3T\n");
    const QString json = folder + u"/cookies.json"_s;
    // The same cookie as JSON, which is the format that has to be refused.
    test::writeFile(json, R"([{"domain": ".youtube.com", "name": "SID", "value": "S3CR3T"}])");

    answer.reset(); // cancelled
    pick(popup, u"A cookies file…"_s);
    EXPECT_EQ(cookiesFileDialogs, 1);
    EXPECT_EQ(popup->currentText(), u"Microsoft Edge"_s) << "the pop-up shows the source in effect meanwhile";

    answer = json;
    pick(popup, u"A cookies file…"_s);
    QMessageBox* refusal = view().cookiesFileRefusal();
    ASSERT_NE(refusal, nullptr);
    // The message blocks the settings window it belongs to, not the whole application.
    EXPECT_EQ(refusal->windowModality(), Qt::WindowModal);
    EXPECT_EQ(refusal->parentWidget(), &window());
    EXPECT_EQ(refusal->text(), u"Quillora can't use this file for cookies."_s);
    // Compared with what the checker itself says about the file, so the test does not repeat its
    // wording. If the checker found no problem, this would be an empty text.
    EXPECT_EQ(refusal->informativeText(), CookiesFile::problemWith(json).value_or(QString()));
    EXPECT_EQ(settingsOnDisk().cookieSource(), CookieSource(CookieBrowser::edge));
    EXPECT_EQ(popup->currentText(), u"Microsoft Edge"_s);
    // The box has to be on screen before its button can be clicked like a user would.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(refusal));
    QTest::mouseClick(refusal->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().cookiesFileRefusal(), nullptr);

    answer = good;
    pick(popup, u"A cookies file…"_s);
    EXPECT_EQ(view().cookiesFileRefusal(), nullptr);
    EXPECT_EQ(settingsOnDisk().cookieSource(), CookieSource::file(good));
    // The item shows the file name, and the full path is in its tool tip.
    EXPECT_EQ(popup->currentText(), u"youtube cookies.txt"_s);
    EXPECT_EQ(popup->itemData(popup->currentIndex(), Qt::ToolTipRole).toString(), good);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(popup);
    ASSERT_NE(accessible, nullptr);
    // Name and value are separate for assistive technology: the name stays that of the row, and
    // the value is the current choice.
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Use cookies from"_s);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"youtube cookies.txt"_s);
    // Joined into one text, so a single search covers all the items.
    EXPECT_FALSE(itemTexts(popup).join(u'\n').contains(u"S3CR3T"_s));
    EXPECT_FALSE(test::readFile(supportDirectory() + u"/settings.json"_s).value_or(QByteArray()).contains("S3CR3T"))
        << "only the path is stored";

    // `answer` still holds the good file, so this chooses the same file again and the source does
    // not change.
    pick(popup, u"A cookies file…"_s); // the chooser starts at the file in use
    EXPECT_EQ(shownPaths.last(), good);
    pick(popup, u"None"_s);
    EXPECT_EQ(settingsOnDisk().cookieSource(), std::nullopt);
    // The file has an item only while it is the source; choosing "None" drops it.
    EXPECT_FALSE(itemTexts(popup).contains(u"youtube cookies.txt"_s));
}

TEST_F(SettingsWindowTest, ChosenFolderAndToolsAreShownAndStored)
{
    const QString home = QDir::homePath();
    AppSettings settings;
    settings.outputDirectory = u"~/Downloads"_s;
    saveSettings(settings);
    openWindow();

    // Ties a button to what its dialog returns, the label that must show it and the setting that
    // must hold it. `stored` returns an optional, because a tool may be unset while the output
    // folder is a plain string.
    struct Case {
        const char* button;
        QString chosen;
        ThemedLabel* label;
        std::function<std::optional<QString>(const AppSettings&)> stored;
    };
    const Case cases[] = {
        { "chooseOutputFolderButton", home + u"/Videos/Saved"_s, view().outputPathLabel(),
            [](const AppSettings& s) { return std::optional(s.outputDirectory); } },
        { "chooseFfmpegButton", u"/opt/ffmpeg/bin/ffmpeg"_s, view().ffmpegLabel(),
            [](const AppSettings& s) { return s.tools.ffmpeg; } },
        { "chooseFfprobeButton", home + u"/bin/ffprobe"_s, view().ffprobeLabel(),
            [](const AppSettings& s) { return s.tools.ffprobe; } },
    };
    for (const Case& c : cases) {
        auto* button = view().findChild<QPushButton*>(QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr) << c.button;

        answer.reset(); // cancelled: nothing changes
        // Compared as a whole, so a cancelled dialog that changed some other setting would be
        // noticed too.
        const AppSettings before = settingsOnDisk();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(settingsOnDisk(), before) << c.button;

        answer = c.chosen;
        QTest::mouseClick(button, Qt::LeftButton);
        // Paths inside the home are shortened on the label, but the tool tip and the stored value
        // keep the full path.
        EXPECT_EQ(c.label->text(), SettingsContent::abbreviatingHome(c.chosen, home)) << c.button;
        EXPECT_EQ(c.label->toolTip(), c.chosen) << c.button;
        EXPECT_EQ(c.stored(settingsOnDisk()), c.chosen) << c.button;
        EXPECT_EQ(c.stored(model().settings()), c.chosen) << c.button;
    }
    // Each button opened its dialog twice, once cancelled and once answered: 2 for the folder, and
    // 2 x 2 = 4 for the two tools.
    EXPECT_EQ(folderDialogs, 2);
    EXPECT_EQ(toolDialogs, 4);
    // The first recorded path belongs to the folder dialog, the first case in the table. It is
    // handed over as stored, with the tilde.
    EXPECT_EQ(shownPaths.first(), u"~/Downloads"_s) << "the dialog starts at the current folder";

    // This is a value, though an empty one, so the callback does run, unlike after a cancelled
    // dialog.
    answer = QString(); // an empty path returns the tool to Automatic
    QTest::mouseClick(view().findChild<QPushButton*>(u"chooseFfmpegButton"_s), Qt::LeftButton);
    EXPECT_EQ(settingsOnDisk().tools.ffmpeg, std::nullopt);
    EXPECT_EQ(view().ffmpegLabel()->text(), u"Automatic"_s);
}

TEST_F(SettingsWindowTest, OpenFolderButtonOpensTheExpandedDownloadFolder)
{
    AppSettings settings;
    settings.outputDirectory = u"~/Downloads"_s;
    saveSettings(settings);
    openWindow();
    auto* open = view().findChild<QAbstractButton*>(u"openOutputFolderButton"_s);
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    // The setting keeps the tilde; it is replaced by the home folder before the path is handed to
    // the opener.
    EXPECT_EQ(openedFolders, QStringList { QDir::homePath() + u"/Downloads"_s });

    settings.outputDirectory.clear();
    // The view is not reloaded, so the click has to go by the model's current folder and not by
    // one remembered earlier.
    model().saveSettings(settings);
    QTest::mouseClick(open, Qt::LeftButton);
    // The count is still 1 from the first click.
    EXPECT_EQ(openedFolders.size(), 1) << "no folder, nothing to open";
}

TEST_F(SettingsWindowTest, ClearHistoryAsksFirstAndIsOnlyOfferedWithHistory)
{
    // Written before the window opens, so the button starts enabled.
    writeHistory(3);
    openWindow();
    QPushButton* clear = view().clearHistoryButton();
    ASSERT_TRUE(clear->isEnabled());

    // Cancel has to come first: confirming empties the history, and there would be nothing left to
    // prove that cancelling keeps it.
    for (const char* answerButton : { "cancelClearHistoryButton", "confirmClearHistoryButton" }) {
        QTest::mouseClick(clear, Qt::LeftButton);
        QMessageBox* box = view().clearHistoryConfirmation();
        ASSERT_NE(box, nullptr);
        // As with the cookies message, only the settings window is blocked while the question is
        // open.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->parentWidget(), &window());
        EXPECT_EQ(box->text(), u"Clear download history?"_s);
        EXPECT_EQ(box->informativeText(),
            u"This removes the list of finished downloads. Your downloaded files are not deleted."_s);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QTest::mouseClick(box->findChild<QPushButton*>(QString::fromUtf8(answerButton)), Qt::LeftButton);
        // Gives the closed box a chance to go away before the pointer to it is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(view().clearHistoryConfirmation(), nullptr) << "the confirmation is gone";
        // The view compares the characters; comparing the two char pointers would test addresses
        // instead.
        if (QByteArrayView(answerButton) == "cancelClearHistoryButton") {
            EXPECT_EQ(model().history().size(), 3u);
            EXPECT_TRUE(clear->isEnabled());
        }
    }
    EXPECT_TRUE(model().history().empty());
    // A new store reads the file again, so the history is gone from the disk and not just from the
    // model.
    EXPECT_TRUE(HistoryStore(supportDirectory()).load().empty());
    EXPECT_FALSE(clear->isEnabled());
}

TEST_F(SettingsWindowTest, ClearHistoryStaysOfferedWhenClearingFails)
{
    writeHistory(1);
    openWindow();
    // Blocked after the entry was written and the window opened, so just the clearing fails.
    blockStoreFile(u"history.json"_s);
    QTest::mouseClick(view().clearHistoryButton(), Qt::LeftButton);
    ASSERT_NE(view().clearHistoryConfirmation(), nullptr);
    QTest::mouseClick(
        view().clearHistoryConfirmation()->findChild<QPushButton*>(u"confirmClearHistoryButton"_s), Qt::LeftButton);
    EXPECT_EQ(model().statusMessage().value_or(QString()), u"Couldn't clear history."_s);
    // The entry is still there after the failure, so the user must be able to try again.
    EXPECT_TRUE(view().clearHistoryButton()->isEnabled());
}

TEST_F(SettingsWindowTest, ClearHistoryButtonIsDisabledWithoutHistory)
{
    openWindow();
    EXPECT_FALSE(view().clearHistoryButton()->isEnabled());
}

TEST_F(SettingsWindowTest, ReopeningShowsSettingsChangedElsewhere)
{
    saveSettings(AppSettings {});
    openWindow();
    // The first refresh has to be over before the files change; otherwise it could pick up the
    // change, and the call to refresh() below would prove nothing.
    ASSERT_TRUE(waitForFirstRefresh());
    window().close();

    // The window was opened on the defaults, so values set here that differ from them can appear
    // in the controls only if they are read again on reopening.
    AppSettings changed;
    changed.outputDirectory = u"/srv/media"_s;
    changed.organizeBySite = true;
    changed.clipboardSuggestions = true;
    changed.preventSleep = false;
    changed.maxConcurrentDownloads = 7;
    changed.defaultFormat = FormatMenu::items().at(3).selection;
    changed.cookiesFromBrowser = CookieBrowser::edge;
    changed.appearance = Appearance::light;
    changed.tools.ffprobe = u"/usr/bin/ffprobe"_s;
    // Goes to the file and not to the model, as if something else had changed the settings.
    saveSettings(changed);
    writeHistory(1);
    model().refresh();
    // The refresh does not finish within the call, so the test waits until the model has both the
    // settings and the history entry.
    ASSERT_TRUE(waitForModel([&] { return model().settings() == changed && !model().history().empty(); }));

    window().showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_EQ(view().outputPathLabel()->text(), u"/srv/media"_s);
    EXPECT_TRUE(view().organizeSwitch()->isChecked());
    EXPECT_TRUE(view().clipboardSwitch()->isChecked());
    EXPECT_FALSE(view().sleepSwitch()->isChecked());
    EXPECT_EQ(view().concurrencyPopUp()->currentText(), u"7 at a time"_s);
    EXPECT_EQ(view().formatPopUp()->currentText(), FormatMenu::items().at(3).title);
    EXPECT_EQ(view().cookiesPopUp()->currentText(), u"Microsoft Edge"_s);
    EXPECT_EQ(view().appearancePopUp()->currentText(), u"Light"_s);
    EXPECT_EQ(view().ffprobeLabel()->text(), u"/usr/bin/ffprobe"_s);
    EXPECT_TRUE(view().clearHistoryButton()->isEnabled());
    // Filling in the controls must not look like a choice by the user, or opening the window would
    // write settings.
    EXPECT_EQ(settingsOnDisk(), changed) << "showing saved nothing";
}

// Which yt-dlp runs is one choice of three: Quillora's own (the default), the system's, or a file. Choosing a file
// shows it as an item of its own; going back to either of the others forgets it; the channel is for Quillora's own
// only.
TEST_F(SettingsWindowTest, TheDownloaderIsQuillorasOwnTheSystemsOrAFile)
{
    saveSettings(AppSettings {});
    openWindow();
    // Items are told apart by their data: "managed", "system", "file" and "choose". "file" exists
    // only while a path is set, and "choose" opens the dialog and never stays the current item.
    QComboBox* source = view().ytDlpSourcePopUp();
    QComboBox* channel = view().channelPopUp();
    EXPECT_EQ(source->currentData().toString(), u"managed"_s);
    EXPECT_TRUE(channel->isEnabled());

    answer.reset(); // the chooser cancelled: nothing changes, the pop-up still shows the setting
    Q_EMIT source->activated(source->findData(u"choose"_s));
    EXPECT_EQ(source->currentData().toString(), u"managed"_s);
    EXPECT_EQ(settingsOnDisk().tools.ytDlp, std::nullopt);

    answer = u"/opt/tools/yt-dlp"_s;
    Q_EMIT source->activated(source->findData(u"choose"_s));
    // The path alone makes it a file choice: the "file" item appears with the path as its text,
    // and the channel is switched off.
    EXPECT_EQ(settingsOnDisk().tools.ytDlp, u"/opt/tools/yt-dlp"_s);
    EXPECT_EQ(source->currentData().toString(), u"file"_s);
    EXPECT_EQ(source->currentText(), u"/opt/tools/yt-dlp"_s);
    EXPECT_FALSE(channel->isEnabled());

    // The path has to be cleared along with the change of source, or the file would still be shown
    // as the one in use.
    Q_EMIT source->activated(source->findData(u"system"_s));
    EXPECT_EQ(settingsOnDisk().tools.ytDlp, std::nullopt);
    EXPECT_EQ(settingsOnDisk().ytDlpSource, DownloaderSource::system);
    // findData() returns -1 when no item has the data, so the file's item is gone.
    EXPECT_EQ(source->findData(u"file"_s), -1);
    EXPECT_FALSE(channel->isEnabled());

    Q_EMIT source->activated(source->findData(u"managed"_s));
    EXPECT_EQ(settingsOnDisk().ytDlpSource, DownloaderSource::managed);
    EXPECT_TRUE(channel->isEnabled());
    // Possible again now that the source is "managed"; the choice must reach both the file and the
    // model.
    Q_EMIT channel->activated(channel->findData(u"nightly"_s));
    EXPECT_EQ(settingsOnDisk().ytDlpChannel, ReleaseChannel::nightly);
    EXPECT_EQ(model().settings().ytDlpChannel, ReleaseChannel::nightly);
    // The checks the choices started (against a release service that is not there) end before the test does.
    QTRY_VERIFY_WITH_TIMEOUT(!model().downloaderHealth().isBusy(), 60000);
}

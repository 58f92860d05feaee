// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppDelegate.h"
#include "controls/BrandLogo.h"
#include "controls/ThemedLabel.h"
#include "shell/AboutDialog.h"
#include "shell/AppAssets.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QuitsAfter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <utility>

using namespace quillora;
using namespace Qt::StringLiterals;
using Outcome = YtDlpUpdater::Outcome;

// Drives AppDelegate and AboutDialog through real Qt windows, events and menu actions. The
// AppDelegateTest fixture hands the delegate lambdas in place of its window factories, update
// check and log output, and they record what happened in a shared Calls object. Its tests call
// launch(), which waits for an active main window and a finished update check, then trigger
// actions found by object name and look at the windows the delegate reports. The AboutDialog tests
// need neither delegate nor main window, just the running QApplication.
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

// What the delegate did with its stand-in parts.
struct Calls {
    // Guards the fields below, because the update check writes them from its own thread while the
    // test body runs on the GUI thread.
    std::mutex mutex;
    int settingsWindowsBuilt = 0;
    // Empty both before the check has run and after a check that got no override; checkedForce
    // tells the two apart.
    std::optional<QString> checkedOverride;
    // Gets a value only when the check runs, so comparing it with false also proves that the check
    // took place.
    std::optional<bool> checkedForce;
    // Kept for its address alone: the test compares it with the GUI thread and never dereferences
    // it.
    QThread* checkThread = nullptr;
    // Bytes are appended, not replaced, so an unexpected second line would show up in the
    // comparison.
    QByteArray written;
};

// A main window with a text field, as the real one has its link field.
std::unique_ptr<QMainWindow> makeWindow()
{
    auto window = std::make_unique<QMainWindow>();
    // Created without a parent; setCentralWidget() takes it over, and the layout hands the field
    // and button to it, so the returned window owns them all.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    field->setObjectName(u"field"_s);
    layout->addWidget(field);
    // Gives the window a second focusable control, which the keyboard test needs to move the focus
    // away from the text field.
    layout->addWidget(new QPushButton(u"Download"_s));
    window->setCentralWidget(content);
    window->resize(400, 300);
    return window;
}

class AppDelegateTest : public ::testing::Test {
protected:
    // Builds a new delegate for each test but opens nothing yet, so a test can still change
    // fixture members such as runningDownloads before calling launch().
    void SetUp() override
    {
        delegate = std::make_unique<AppDelegate>(AppDelegate::Parts {
            .makeMainWindow = [](AppDelegate&) { return makeWindow(); },
            .makeSettingsWindow =
                [this](QWidget*) {
                    // A window of its own, not a child of the main window: it must not keep the application
                    // running once the main window is closed.
                    std::lock_guard lock(calls.mutex);
                    ++calls.settingsWindowsBuilt;
                    auto window = std::make_unique<QWidget>();
                    // A plain pointer taken before ownership moves to the delegate; it lets a test
                    // look at the window without asking the delegate for it.
                    settingsWindow = window.get();
                    return window;
                },
            .presentSettingsWindow = {}, // the delegate's own way: show, raise, activate
            .userYtDlpPath = [] { return std::optional<QString>(u"/opt/tools/yt-dlp"_s); },
            .updateIfDue =
                [this](const std::optional<QString>& userOverride, bool force) {
                    // Runs on the thread of the update check, hence the lock; the returned version
                    // is what the log line in the first test must contain.
                    std::lock_guard lock(calls.mutex);
                    calls.checkedOverride = userOverride;
                    calls.checkedForce = force;
                    calls.checkThread = QThread::currentThread();
                    return Outcome::upToDate(u"2024.10.22"_s);
                },
            .updateLineSink =
                [this](const QByteArray& bytes) {
                    std::lock_guard lock(calls.mutex);
                    calls.written += bytes;
                },
            .takeLaunchRequest = {},
            .runningDownloads = [this] { return runningDownloads; },
        });
    }

    // Waiting for the update check means its records are complete when a test reads them. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void launch()
    {
        delegate->launch();
        ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->mainWindow()));
        ASSERT_TRUE(delegate->updateCheck().wait());
    }

    QLineEdit* field() const { return delegate->mainWindow()->findChild<QLineEdit*>(u"field"_s); }
    // Looks through the main window's descendants by object name, so the names used in the tests
    // must match those the delegate gives its actions.
    QAction* action(const QString& name) const { return delegate->mainWindow()->findChild<QAction*>(name); }
    // Picks an Edit item as the user does: the menu opens (and checks what the focused field allows) first.
    void chooseEdit(const QString& name)
    {
        // Emitting the signal refreshes the enabled states without opening a popup. It has to come
        // before trigger(), which does nothing on a disabled action: after a selection, Cut could
        // otherwise still be disabled from before.
        Q_EMIT delegate->mainWindow()->findChild<QMenu*>(u"editMenu"_s)->aboutToShow();
        action(name)->trigger();
    }

    Calls calls;
    // Read through the captured fixture each time the delegate asks, so setting it in a test takes
    // effect without rebuilding the delegate.
    int runningDownloads = 0;
    QWidget* settingsWindow = nullptr; // the delegate's
    // Declared last and therefore destroyed first: its callbacks capture the fixture and use calls
    // and runningDownloads, which must outlive it.
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateTest, launchOpensTheWindowAndChecksForUpdatesInTheBackground)
{
    launch();
    EXPECT_TRUE(delegate->mainWindow()->isVisible());
    std::lock_guard lock(calls.mutex);
    EXPECT_EQ(calls.checkedOverride, u"/opt/tools/yt-dlp"_s);
    EXPECT_EQ(calls.checkedForce, false);
    EXPECT_NE(calls.checkThread, nullptr);
    EXPECT_NE(calls.checkThread, QThread::currentThread()) << "the check must never block the GUI thread";
    // Compares the complete output, newline included, so the result must be written exactly once.
    EXPECT_EQ(calls.written, "yt-dlp update check: upToDate(version: \"2024.10.22\")\n");
}

TEST_F(AppDelegateTest, menuBarItemsShortcutsAndRoles)
{
    launch();
    struct Item {
        QString text; // empty: a separator
        QKeySequence shortcut;
        // The default equals QAction's own, so a row that leaves the role out asserts that the
        // delegate set none.
        QAction::MenuRole role = QAction::TextHeuristicRole;
    };
    const QList<std::pair<QString, QList<Item>>> expected = {
        { u"File"_s,
            {
                { u"Settings…"_s, QKeySequence(u"Ctrl+,"_s), QAction::PreferencesRole },
                { {}, {} },
                { u"Quit Quillora"_s, QKeySequence(u"Ctrl+Q"_s), QAction::QuitRole },
            } },
        { u"Edit"_s,
            {
                { u"Undo"_s, QKeySequence(u"Ctrl+Z"_s) },
                { u"Redo"_s, QKeySequence(u"Ctrl+Shift+Z"_s) },
                { {}, {} },
                { u"Cut"_s, QKeySequence(u"Ctrl+X"_s) },
                { u"Copy"_s, QKeySequence(u"Ctrl+C"_s) },
                { u"Paste"_s, QKeySequence(u"Ctrl+V"_s) },
                { u"Delete"_s, {} },
                { u"Select All"_s, QKeySequence(u"Ctrl+A"_s) },
            } },
        { u"Window"_s, { { u"Minimize"_s, QKeySequence(u"Ctrl+M"_s) } } },
        { u"Help"_s,
            {
                { u"Quillora Help"_s, QKeySequence(u"F1"_s) },
                { u"About Quillora"_s, {}, QAction::AboutRole },
            } },
    };

    const QList<QAction*> menus = delegate->mainWindow()->menuBar()->actions();
    // Must stop the test on a mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        // Menu titles carry a mnemonic marker, so "&File" is compared as "File". Item texts are
        // compared as they are.
        EXPECT_EQ(menus[m]->text().remove(u'&'), expected[m].first);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), expected[m].second.size()) << expected[m].first.toStdString();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& item = expected[m].second[i];
            EXPECT_EQ(items[i]->isSeparator(), item.text.isEmpty());
            EXPECT_EQ(items[i]->text(), item.text);
            EXPECT_EQ(items[i]->shortcut(), item.shortcut) << item.text.toStdString();
            // A separator row checks for empty text and no shortcut, but its role has no meaning
            // and is skipped.
            if (!item.text.isEmpty()) {
                EXPECT_EQ(items[i]->menuRole(), item.role) << item.text.toStdString();
            }
        }
    }
}

TEST_F(AppDelegateTest, editCommandsWorkOnTheFocusedField)
{
    launch();
    QLineEdit* link = field();
    link->setFocus();
    // Typed as key events rather than set with setText(), which would clear the field's undo
    // history.
    QTest::keyClicks(link, u"https://example.com/a"_s);

    chooseEdit(u"selectAllAction"_s);
    EXPECT_EQ(link->selectedText(), u"https://example.com/a"_s);
    chooseEdit(u"cutAction"_s);
    EXPECT_EQ(link->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), u"https://example.com/a"_s);
    // Cut left the field empty, so two pastes give the link twice; undo then takes back just the
    // second paste and redo restores it.
    chooseEdit(u"pasteAction"_s);
    chooseEdit(u"pasteAction"_s);
    EXPECT_EQ(link->text(), u"https://example.com/ahttps://example.com/a"_s);
    chooseEdit(u"undoAction"_s);
    EXPECT_EQ(link->text(), u"https://example.com/a"_s);
    chooseEdit(u"redoAction"_s);
    EXPECT_EQ(link->text(), u"https://example.com/ahttps://example.com/a"_s);

    // Delete takes the selection, and only the selection.
    link->setSelection(0, 8);
    chooseEdit(u"deleteAction"_s);
    EXPECT_EQ(link->text(), u"example.com/ahttps://example.com/a"_s);
    chooseEdit(u"deleteAction"_s);
    EXPECT_EQ(link->text(), u"example.com/ahttps://example.com/a"_s);
}

TEST_F(AppDelegateTest, editCommandsFollowWhatTheFocusedFieldAllows)
{
    launch();
    QLineEdit* link = field();
    link->setFocus();
    link->setText(u"abc"_s);
    link->deselect();
    Q_EMIT link->window()->findChild<QMenu*>(u"editMenu"_s)->aboutToShow();
    EXPECT_FALSE(action(u"copyAction"_s)->isEnabled()) << "nothing is selected";
    EXPECT_TRUE(action(u"pasteAction"_s)->isEnabled());
    EXPECT_TRUE(action(u"selectAllAction"_s)->isEnabled());

    link->setReadOnly(true);
    // With text selected, a disabled Cut can only come from the field being read-only, not from an
    // empty selection.
    link->selectAll();
    Q_EMIT link->window()->findChild<QMenu*>(u"editMenu"_s)->aboutToShow();
    EXPECT_TRUE(action(u"copyAction"_s)->isEnabled());
    EXPECT_FALSE(action(u"cutAction"_s)->isEnabled()) << "a read-only field cannot lose its text";
    EXPECT_FALSE(action(u"pasteAction"_s)->isEnabled());
}

TEST_F(AppDelegateTest, theEditMenuOpenedFromTheKeyboardActsOnTheFieldTheUserWasIn)
{
    launch();
    QLineEdit* link = field();
    link->setFocus();
    link->setText(u"https://example.com/kept"_s);
    link->selectAll();
    // Alt+E opens the menu, which takes the focus while it is open.
    auto* edit = delegate->mainWindow()->findChild<QMenu*>(u"editMenu"_s);
    QTest::keyClick(delegate->mainWindow(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(edit->isVisible());
    // Confirms that the focus really left the field; otherwise the enabled states below would not
    // show that the delegate remembers where the user was.
    EXPECT_NE(QApplication::focusWidget(), link);
    EXPECT_TRUE(action(u"copyAction"_s)->isEnabled());
    EXPECT_TRUE(action(u"cutAction"_s)->isEnabled());
    EXPECT_TRUE(action(u"pasteAction"_s)->isEnabled());
    EXPECT_TRUE(action(u"selectAllAction"_s)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!edit->isVisible());
    // Triggered after the menu has closed, so the copied text shows that the command still reaches
    // the field and its selection.
    action(u"copyAction"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"https://example.com/kept"_s);

    // Another control taking the focus leaves nothing to edit.
    delegate->mainWindow()->findChild<QPushButton*>()->setFocus();
    QTest::keyClick(delegate->mainWindow(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(edit->isVisible());
    // The field used at the first opening must not be remembered here, or these items would stay
    // enabled for a control the user has left.
    EXPECT_FALSE(action(u"copyAction"_s)->isEnabled());
    EXPECT_FALSE(action(u"pasteAction"_s)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Escape);
}

TEST_F(AppDelegateTest, escapeClosesHelpAndAbout)
{
    launch();
    delegate->showHelp();
    ASSERT_NE(delegate->helpBox(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->helpBox()));
    QTest::keyClick(delegate->helpBox(), Qt::Key_Escape);
    // The help box is deleted after it closes, so it may be gone or merely hidden. The About
    // dialog is kept for reuse and is only hidden.
    QTRY_VERIFY(delegate->helpBox() == nullptr || !delegate->helpBox()->isVisible());

    delegate->showAbout();
    ASSERT_NE(delegate->aboutDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->aboutDialog()));
    QTest::keyClick(delegate->aboutDialog(), Qt::Key_Escape);
    QTRY_VERIFY(!delegate->aboutDialog()->isVisible());
}

TEST_F(AppDelegateTest, settingsWindowIsBuiltOnceAndBroughtBack)
{
    launch();
    delegate->showSettings();
    QWidget* first = delegate->settingsWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    first->close();
    // Reopens through the menu instead of showSettings(), so both routes must lead to the window
    // built first.
    action(u"settingsAction"_s)->trigger();
    EXPECT_EQ(delegate->settingsWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(calls.settingsWindowsBuilt, 1);
}

TEST_F(AppDelegateTest, aboutDialogIsBuiltOnceAndReused)
{
    launch();
    action(u"aboutAction"_s)->trigger();
    ASSERT_NE(delegate->aboutDialog(), nullptr);
    QDialog* panel = delegate->aboutDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
    EXPECT_EQ(panel->size(), QSize(380, 300));
    EXPECT_EQ(panel->windowTitle(), u"About Quillora"_s);

    panel->close();
    delegate->showAbout();
    EXPECT_EQ(delegate->aboutDialog(), panel);
    EXPECT_TRUE(panel->isVisible());
    // Counts the dialogs themselves: a second one would be noticed even if aboutDialog() still
    // returned the first.
    EXPECT_EQ(delegate->mainWindow()->findChildren<QDialog*>(u"aboutPanel"_s).size(), 1);
}

TEST_F(AppDelegateTest, helpShowsOneMessage)
{
    launch();
    action(u"helpAction"_s)->trigger();
    QMessageBox* box = delegate->helpBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), u"Quillora"_s);
    EXPECT_TRUE(box->informativeText().startsWith(
        u"Paste. Download. Keep.\n\nPaste one or more links into the link field and press Download. Open Settings "
        u"to choose the save location, format, tools, and appearance.\n\nEverything works from the keyboard:\n• Ctrl+V pastes"_s))
        << box->informativeText().toStdString();
    // Every shortcut of the menus is in it, and so are the keys that have no menu item.
    QStringList keys { u"Tab"_s, u"Shift+Tab"_s, u"Space"_s, u"Return"_s, u"Up"_s, u"Down"_s, u"Menu"_s, u"Shift+F10"_s,
        u"Esc"_s, u"Alt"_s };
    // Collects shortcuts from the live menus, so a new visible menu item with a shortcut fails
    // this test until the help text mentions it.
    for (QAction* each : delegate->mainWindow()->menuBar()->findChildren<QAction*>()) {
        if (!each->shortcut().isEmpty() && each->isVisible())
            keys.append(each->shortcut().toString(QKeySequence::NativeText));
    }
    for (const QString& key : keys)
        EXPECT_TRUE(box->informativeText().contains(key)) << key.toStdString() << " is not in the help";
    EXPECT_TRUE(box->isModal());

    delegate->showHelp();
    EXPECT_EQ(delegate->helpBox(), box);
    EXPECT_EQ(delegate->mainWindow()->findChildren<QMessageBox*>().size(), 1);
    // Answering it is all there is to do; it goes away.
    QTest::keyClick(box, Qt::Key_Return);
    // Deferred deletions are not handled by an ordinary flush of posted events, so they are
    // requested by type; after that helpBox() must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(delegate->helpBox(), nullptr);
}

using test::quitsAfter;

TEST_F(AppDelegateTest, closingTheMainWindowQuitsWhateverElseIsOpen)
{
    launch();
    delegate->showSettings();
    delegate->showAbout();
    // Settings and About are still open when the main window closes, yet the signal must arrive,
    // and only once.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    EXPECT_TRUE(quitsAfter([this] { delegate->mainWindow()->close(); }));
    EXPECT_EQ(lastClosed.size(), 1);
}

TEST_F(AppDelegateTest, quitClosesTheWindowsSoTheyCanSaveTheirState)
{
    launch();
    delegate->showSettings();
    EXPECT_TRUE(quitsAfter([this] { action(u"quitAction"_s)->trigger(); }));
    EXPECT_FALSE(delegate->mainWindow()->isVisible());
    EXPECT_FALSE(settingsWindow->isVisible());
}

// With downloads running, Quit and closing the main window ask first, in a sheet on the main window: Cancel keeps
// everything as it was, Quit (the default, so Return quits) quits.
TEST_F(AppDelegateTest, quittingWhileDownloadsRunAsksFirst)
{
    runningDownloads = 2;
    launch();
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Quit", [this] { action(u"quitAction"_s)->trigger(); } },
        { "closing the main window", [this] { delegate->mainWindow()->close(); } },
    };
    for (const auto& [name, ask] : ways) {
        SCOPED_TRACE(name);
        // Returns while the question is still open, so the delegate must show it without a nested
        // event loop; the checks below could not run otherwise.
        ask();
        QCoreApplication::sendPostedEvents();
        QMessageBox* box = delegate->quitConfirmation();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->parentWidget(), delegate->mainWindow());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->text(), u"2 downloads are running. Quit and resume them next time?"_s);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->objectName(), u"quitButton"_s);

        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        // Destroys the answered box, so the next way of quitting must bring up a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(delegate->quitConfirmation(), nullptr);
        EXPECT_TRUE(delegate->mainWindow()->isVisible()) << "Cancel must not quit";
    }

    EXPECT_TRUE(quitsAfter([this] {
        action(u"quitAction"_s)->trigger();
        // Pressed directly after the trigger, so the box must already exist when the action
        // returns.
        QTest::keyClick(delegate->quitConfirmation(), Qt::Key_Return);
    }));
    EXPECT_FALSE(delegate->mainWindow()->isVisible());
}

TEST_F(AppDelegateTest, activationBringsBackAMinimisedWindow)
{
    launch();
    delegate->mainWindow()->showMinimized();
    delegate->activate();
    EXPECT_FALSE(delegate->mainWindow()->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(delegate->mainWindow()));
}

TEST(AboutDialogTest, showsNameTaglineVersionAndLogo)
{
    auto panel = std::make_unique<AboutDialog>();
    const auto text = [&](const QString& name) { return panel->findChild<ThemedLabel*>(name)->text(); };
    EXPECT_EQ(text(u"aboutName"_s), u"Quillora"_s);
    EXPECT_EQ(text(u"aboutTagline"_s), u"Paste. Download. Keep."_s);
    EXPECT_EQ(text(u"aboutVersion"_s), AboutDialog::versionString());
    EXPECT_TRUE(text(u"aboutLicence"_s).contains(u"GPL-3.0-or-later"_s));
    EXPECT_EQ(panel->findChild<BrandLogo*>()->size(), QSize(96, 96));
}

TEST(AboutDialogTest, logoFollowsTheAppearanceWhileOpen)
{
    // Without a loaded dark logo, the later comparison could succeed by matching one null image
    // with another.
    ASSERT_FALSE(AppAssets::darkLogo().isNull());
    AboutDialog about;
    about.present();
    auto* logo = about.findChild<BrandLogo*>();
    // Copies of an image share its cache key, so this checks which logo is shown without comparing
    // pixels.
    EXPECT_EQ(logo->image().cacheKey(), AppAssets::logo().cacheKey());
    // Qt delivers the change through posted events.
    QApplication::setPalette(test::desktopPalette(true));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(logo->image().cacheKey(), AppAssets::darkLogo().cacheKey());
    // Also puts the application-wide palette back to light for whatever runs next in this process.
    QApplication::setPalette(test::desktopPalette(false));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(logo->image().cacheKey(), AppAssets::logo().cacheKey());
}

TEST(AboutDialogTest, versionString)
{
    struct Case {
        QString version, build, expected;
    };
    // Each missing part falls back by itself: no version gives 1.0 and no build gives 1, while the
    // part that is present is kept.
    const Case cases[] = {
        { u"2.1"_s, u"57"_s, u"Version 2.1 (build 57)"_s },
        { {}, u"57"_s, u"Version 1.0 (build 57)"_s },
        { u"2.1"_s, {}, u"Version 2.1 (build 1)"_s },
        { {}, {}, u"Version 1.0 (build 1)"_s },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AboutDialog::versionString(c.version, c.build), c.expected);
    }
    // What this build shows comes from the project's version and build number.
    EXPECT_EQ(AboutDialog::versionString(),
        u"Version "_s + QStringLiteral(QUILLORA_VERSION) + u" (build "_s + QStringLiteral(QUILLORA_BUILD_NUMBER)
            + u')');
}

} // namespace

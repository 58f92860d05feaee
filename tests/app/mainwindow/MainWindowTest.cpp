// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainWindow.h"
#include "controls/GradientButton.h"
#include "controls/PillTabs.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/QueuePane.h"
#include "model/FormatMenu.h"
#include "support/AppTestFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <functional>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Order is kept, so comparing with an expected list checks the sequence as well as the content.
QStringList urlsOf(const std::vector<DownloadJob>& jobs)
{
    QStringList urls;
    for (const DownloadJob& job : jobs)
        urls.append(job.url);
    return urls;
}

// The link is made from the state alone, so two jobs in the same state get the same link. A test
// that needs them distinct has to change it.
DownloadJob jobIn(JobState state)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + rawValue(state), FormatSelection::bestVideo());
    job.state = state;
    return job;
}

// QSettings finds its folder once per process: every test of this program shares one configuration folder.
void useOwnConfigHome()
{
    // Both statics are set up on the first call only, and the folder lasts until the program ends.
    // A folder per test would not work, because QSettings would go on using the first one.
    static QTemporaryDir dir;
    static const bool set = qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    Q_UNUSED(set);
}

} // namespace

// Tests write their settings and stored data first, then call openWindow(), which builds queue,
// model and window on them. Input goes in through the link field, the tabs or sent events. What
// the window itself shows can be read at once, while jobs pass through the real queue and are
// awaited with waitForModel(). Window geometry is the exception to the separation between tests:
// it lives in the shared configuration folder and carries over from one to the next.
class MainWindowTest : public test::AppTestFixture {
protected:
    void SetUp() override
    {
        // Has to run before anything creates a QSettings, so it comes ahead of the base set-up.
        useOwnConfigHome();
        AppTestFixture::SetUp();
    }

    void TearDown() override
    {
        // The window was given the model, so it goes before the base fixture tears down.
        m_window.reset();
        AppTestFixture::TearDown();
    }

    // The application as it starts: queue, model and window, shown, after the model's first refresh.
    void openWindow()
    {
        createQueueAndModel();
        m_window = std::make_unique<MainWindow>(model());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(waitForFirstRefresh());
    }

    // Links arrive in the field by pasting (a typed tab would move the focus on), then Return.
    void pasteAndPressReturn(const QString& text)
    {
        // setText replaces what the field held, so leftovers of an earlier case do not mix in. The
        // key press is handled before keyClick returns, so the status line can be checked right
        // afterwards.
        QLineEdit* field = view().urlField();
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Valid only after openWindow(), since it dereferences the window.
    MainContent& view() { return *m_window->content(); }
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(MainWindowTest, AnOrdinaryWindowTitledQuilloraWithTheCaretInTheLinkField)
{
    writeSettingsWithLimit(0);
    // Another test may have left a saved frame in the shared folder, such as 930 by 701, and the
    // window would open with that instead of the default size. The key is removed before the
    // window is created.
    QSettings(u"Quillora"_s, u"Quillora"_s).remove(QString::fromUtf16(MainWindow::geometryKey));
    openWindow();
    EXPECT_EQ(m_window->windowTitle(), u"Quillora"_s);
    EXPECT_EQ(m_window->size(), MainWindow::defaultContentSize);
    EXPECT_TRUE(view().urlField()->hasFocus());
    EXPECT_TRUE(view().showingQueue());
    EXPECT_EQ(view().tabs()->selectedIndex(), 0);
    EXPECT_TRUE(view().queuePane()->isVisible());
    EXPECT_FALSE(view().historyPane()->isVisible());
    EXPECT_GE(m_window->minimumSizeHint().width(), MainWindow::minimumContentSize.width());
}

TEST_F(MainWindowTest, TheFrameIsSavedOnCloseAndRestoredNextTime)
{
    writeSettingsWithLimit(0);
    openWindow();
    m_window->resize(930, 701);
    // Closing is what saves the frame. The window object stays alive, so the model can serve a
    // second window below.
    m_window->close();
    EXPECT_FALSE(QSettings(u"Quillora"_s, u"Quillora"_s)
                     .value(QString::fromUtf16(MainWindow::geometryKey))
                     .toByteArray()
                     .isEmpty());

    // The size is compared without showing the window, so the saved frame has to be applied by the
    // constructor.
    MainWindow again(model());
    EXPECT_EQ(again.size(), QSize(930, 701));
}

TEST_F(MainWindowTest, AddClickedSplitsTheFieldIntoLinksAndKeepsWhatItCannotUse)
{
    writeSettingsWithLimit(0); // jobs stay queued
    openWindow();

    // One text typed into the field and what must follow from it: the status line, the links that
    // become jobs, and what stays in the field and is selected there.
    struct Case {
        const char* name;
        QString typed;
        QString status;
        QStringList added;
        QString left; // in the field afterwards
        QString selected;
    };
    const Case cases[] = {
        { "comma and space, then a tab", u"http://a.test/1, http://a.test/2\thttp://a.test/3"_s, u"Adding 3 items."_s,
            { u"http://a.test/1"_s, u"http://a.test/2"_s, u"http://a.test/3"_s }, {}, {} },
        { "commas without spaces and a trailing blank", u"https://b.test/1,,https://b.test/2,   "_s,
            u"Adding 2 items."_s, { u"https://b.test/1"_s, u"https://b.test/2"_s }, {}, {} },
        { "a link the model refuses stays, selected", u"ftp://c.test/1 https://c.test/2"_s,
            u"Adding 1 item. Skipped 1 unsupported or invalid link."_s, { u"https://c.test/2"_s }, u"ftp://c.test/1"_s,
            u"ftp://c.test/1"_s },
        { "only refused texts: all of it stays, the first bad part selected", u"hello  world"_s,
            u"This is not a web link. 1 more part of the text could not be used either."_s, {}, u"hello  world"_s,
            u"hello"_s },
        { "a link naming no site", u"http:--exec=x"_s, u"This link does not name a website."_s, {}, u"http:--exec=x"_s,
            u"http:--exec=x"_s },
    };
    // Grows over the cases, because the jobs of earlier ones stay in the queue.
    QStringList expected;
    for (const Case& c : cases) {
        pasteAndPressReturn(c.typed);
        // The status and the field change while the key press is handled, so they are checked
        // without waiting, unlike the jobs below.
        EXPECT_EQ(view().statusLabel()->text(), c.status) << c.name;
        EXPECT_EQ(view().urlField()->text(), c.left) << c.name;
        EXPECT_EQ(view().urlField()->selectedText(), c.selected) << c.name;
        expected += c.added;
        // The whole list is compared, so order counts too. For a case that adds nothing, the
        // expected list is unchanged and the wait ends at once.
        ASSERT_TRUE(waitForModel([&] { return urlsOf(model().jobs()) == expected; })) << c.name;
    }
    // The cases add 3, 2, 1, 0 and 0 links, which makes 6. With a limit of 0 they are all still
    // queued, so the tab counts each of them.
    EXPECT_EQ(view().tabs()->count(0), expected.size());

    // Newlines split too (a pasted list); the Download button does what Return does.
    view().urlField()->setText(u"https://d.test/1\nhttps://d.test/2"_s);
    QTest::mouseClick(view().downloadButton(), Qt::LeftButton);
    EXPECT_EQ(view().statusLabel()->text(), u"Adding 2 items."_s);
}

TEST_F(MainWindowTest, TextTooLongForTheFieldBecomesAllItsLinksWhicheverWayItArrives)
{
    writeSettingsWithLimit(0);
    openWindow();
    LinkField* field = view().urlField();

    // Longer than the field holds: a line edit would cut it and turn the last link into another address.
    QString list;
    QStringList links;
    // Appends links until the text is longer than the field may hold. The round is part of each
    // path, as in /1/0 for the first link of the second round, so the links of one way of arriving
    // differ from those of another.
    const auto makeList = [&](int round) {
        list.clear();
        links.clear();
        for (int i = 0; list.size() <= field->maxLength(); ++i) {
            links.append(u"http://127.0.0.1:41483/%1/%2"_s.arg(round).arg(i));
            list += links.back() + u'\n';
        }
    };
    const auto throughPasteKey = [&] {
        QGuiApplication::clipboard()->setText(list);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    };
    // The field builds its own menu, so the test has to find it among the visible top-level
    // widgets. That works only because the menu opens without blocking: sendEvent returns while it
    // is still showing.
    const auto throughContextMenu = [&] {
        QGuiApplication::clipboard()->setText(list);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(field, &event);
        QMenu* menu = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMenu*>(widget); candidate != nullptr && candidate->isVisible())
                menu = candidate;
        ASSERT_NE(menu, nullptr);
        // QLineEdit gives the paste action of its standard menu this object name, which, unlike
        // the label, does not depend on the language.
        QAction* paste = menu->findChild<QAction*>(u"edit-paste"_s);
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        // Closed by hand, since triggering the action from code does not close the menu.
        menu->close();
    };
    const auto throughDrop = [&] {
        // The data can live on the stack because sendEvent delivers both events before it returns.
        QMimeData data;
        data.setText(list);
        const QPointF at(field->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
    };
    struct Case {
        const char* name;
        std::function<void()> arrive;
    };
    const Case cases[] = { { "paste key", throughPasteKey }, { "context menu", throughContextMenu },
        { "dropped on the field", throughDrop } };
    QStringList expected;
    int round = 0;
    for (const Case& c : cases) {
        makeList(round++);
        field->setFocus();
        // Stands for something the user was typing. It must survive, which shows that the long
        // list bypasses the field instead of replacing its text.
        field->setText(u"typed"_s);
        c.arrive();
        expected += links;
        // Each round adds a whole field's worth of links, so this wait is given a larger limit
        // than the others. Only the size is awaited; the comparison after it then reports any
        // wrong link or order.
        ASSERT_TRUE(waitForModel([&] { return urlsOf(model().jobs()).size() == expected.size(); }, 20'000)) << c.name;
        EXPECT_EQ(urlsOf(model().jobs()), expected) << c.name;
        EXPECT_EQ(field->text(), u"typed"_s) << c.name << ": the field is left as it was";
        // Only the start is compared; whatever the message says after this sentence is left open.
        EXPECT_TRUE(view().statusLabel()->text().startsWith(
            u"The pasted list is too long for the link field, so its links went straight to the queue."_s))
            << c.name;
    }

    // What fits is pasted as usual, into the field.
    QGuiApplication::clipboard()->setText(u"http://a.test/1"_s);
    // The field still holds "typed" from the last case, and a paste at the caret would be added to
    // it.
    field->clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), u"http://a.test/1"_s);
}

TEST_F(MainWindowTest, ABlankFieldAsksForALinkAndCallsNothing)
{
    writeSettingsWithLimit(0);
    openWindow();
    // Only separators, so splitting leaves no part at all. That is treated as an empty field and
    // not as a bad link.
    pasteAndPressReturn(u" ,, ,\t"_s);
    EXPECT_EQ(view().statusLabel()->text(), u"Paste a link to download."_s);
    EXPECT_TRUE(view().urlField()->hasFocus());
    // The hint comes from the view alone. A message in the model would mean the blank text had
    // been passed on.
    EXPECT_FALSE(model().statusMessage().has_value()) << "the model was not called";
}

TEST_F(MainWindowTest, AddingFromTheHistoryPaneSwitchesBackToTheQueue)
{
    writeSettingsWithLimit(0);
    openWindow();
    QTest::mouseClick(view().tabs()->button(1), Qt::LeftButton);
    // Makes sure the history really is showing; otherwise the switch back checked below would
    // prove nothing.
    ASSERT_FALSE(view().showingQueue());
    EXPECT_TRUE(view().historyPane()->isVisible());
    EXPECT_FALSE(view().queuePane()->isVisible());

    pasteAndPressReturn(u"https://e.test/1"_s);
    EXPECT_TRUE(view().showingQueue());
    EXPECT_EQ(view().tabs()->selectedIndex(), 0);
    EXPECT_TRUE(view().queuePane()->isVisible());
    EXPECT_FALSE(view().historyPane()->isVisible());
}

TEST_F(MainWindowTest, ShowingAJobBringsItsRowOrItsHistoryEntryIntoView)
{
    writeSettingsWithLimit(0);
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 30; ++i)
        jobs.push_back(jobIn(JobState::queued));
    // jobIn gave the 30 jobs the same link, so a number is added to tell them apart.
    for (int i = 0; i < 30; ++i)
        jobs[std::size_t(i)].url += QString::number(i);
    writeJobs(jobs);
    writeHistory(20);
    HistoryEntry finished;
    finished.id = QUuid::createUuid();
    finished.url = u"https://example.com/finished"_s;
    finished.displayTitle = u"Finished long ago"_s;
    finished.outputFiles = { u"/videos/finished.mp4"_s };
    finished.completedAt = QDateTime::currentDateTimeUtc().addDays(-30);
    // Written to the history only, with no job for it in the queue, so it can be found by its file
    // but not by a job id.
    writeHistoryEntry(finished);
    openWindow();
    // Starts on the History tab, so showing a queued job has to switch panes as well as scroll.
    QTest::mouseClick(view().tabs()->button(1), Qt::LeftButton);

    // The oldest job is the last row, far below the fold.
    const DownloadJob& oldest = jobs.front();
    ASSERT_TRUE(view().showJob(oldest.id, {}));
    EXPECT_TRUE(view().showingQueue());
    CardListView* queue = view().queuePane()->list();
    // The list shows the newest job first, so the first of 30 written jobs is in the last row,
    // index 29.
    EXPECT_EQ(queue->currentIndex().row(), 29);
    // A row that is partly in sight is enough, as the rectangles only have to intersect.
    EXPECT_TRUE(queue->viewport()->rect().intersects(queue->visualRect(queue->currentIndex())));

    // A job no longer in the queue: its history entry, found by its files.
    ASSERT_TRUE(view().showJob(QUuid::createUuid(), { u"/videos/finished.mp4"_s }));
    EXPECT_FALSE(view().showingQueue());
    CardListView* history = view().historyPane()->list();
    // The accessible text joins several parts with ", ", and the first of them is the title.
    EXPECT_EQ(
        history->currentIndex().data(Qt::AccessibleTextRole).toString().section(u", "_s, 0, 0), u"Finished long ago"_s);
    EXPECT_TRUE(history->viewport()->rect().intersects(history->visualRect(history->currentIndex())));

    // Neither an unknown id with an unknown file nor one with no files at all may match an entry,
    // and the caller learns it from the false result.
    EXPECT_FALSE(view().showJob(QUuid::createUuid(), { u"/videos/gone.mp4"_s }));
    EXPECT_FALSE(view().showJob(QUuid::createUuid(), {}));
}

TEST_F(MainWindowTest, TheFormatOfADownloadBecomesTheSavedDefault)
{
    writeSettingsWithLimit(0);
    openWindow();
    QComboBox* popup = view().formatPopUp();
    EXPECT_EQ(popup->currentIndex(), 0) << "the default settings download the best video";

    popup->setCurrentIndex(4); // 720p, chosen without the pop-up's own notification
    pasteAndPressReturn(u"https://f.test/1"_s);
    // Checked twice: in the model, and loaded back from the store, which shows that the choice was
    // also written out.
    EXPECT_EQ(model().settings().defaultFormat.maxVideoHeight, 720);
    EXPECT_EQ(settingsStore().load().defaultFormat.maxVideoHeight, 720);
    ASSERT_TRUE(waitForModel([&] { return model().jobs().size() == 1; }));
    // The job has to carry the whole selection of item 4, not just its height of 720.
    EXPECT_EQ(model().jobs().front().format, FormatMenu::items().at(4).selection);

    // Picking an item saves it at once; a later refresh checks the saved item again.
    popup->setCurrentIndex(10);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // test emits it to stand for a real pick.
    Q_EMIT popup->activated(10);
    EXPECT_EQ(model().settings().defaultFormat.audioFormat, AudioFormat::opus);
    // Moves the pop-up away from the saved item 10 without saving, so the refresh has something to
    // put right.
    popup->setCurrentIndex(0);
    model().refresh();
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(popup->currentIndex(), 10);
}

TEST_F(MainWindowTest, TabsCountJobsAndHistoryAndTheStatusBarCountsActiveDownloads)
{
    writeSettingsWithLimit(0);
    writeHistory(2);
    openWindow();
    EXPECT_EQ(view().tabs()->button(0)->accessibleName(), u"Queue"_s) << "no number while there are no jobs";
    EXPECT_EQ(view().tabs()->button(1)->accessibleName(), u"History, 2"_s);

    // The jobs' states, and what the window must show for them: the activity text, the dot beside
    // it, and the accessible name of the Queue tab.
    struct Case {
        std::vector<JobState> states;
        QString activity;
        bool dot;
        QString queueTab;
    };
    // In the first case three jobs are active and the completed one is left out of both counts. In
    // the second, merging counts as active but queued does not, giving 1 active download and 2 on
    // the tab. An interrupted job counts as waiting, so the third case has 2 on the tab but no
    // dot.
    const Case cases[] = {
        { { JobState::downloading, JobState::recording, JobState::preparing, JobState::completed },
            u"3 active downloads"_s, true, u"Queue, 3"_s },
        { { JobState::merging, JobState::queued }, u"1 active download"_s, true, u"Queue, 2"_s },
        // The Queue counts what waits or runs; finished jobs, failed ones included, do not count.
        { { JobState::queued, JobState::failed, JobState::interrupted }, QString(), false, u"Queue, 2"_s },
        { { JobState::completed, JobState::cancelled }, QString(), false, u"Queue"_s },
        { {}, QString(), false, u"Queue"_s },
    };
    for (const Case& c : cases) {
        std::vector<DownloadJob> jobs;
        for (JobState state : c.states)
            jobs.push_back(jobIn(state));
        // Puts the jobs into the model directly, so states such as recording need no real
        // download. The current history is passed along, since the snapshot carries both lists.
        // The window follows within the call, so nothing is awaited.
        model().adoptSnapshot({ jobs, model().history() });
        EXPECT_EQ(view().activityLabel()->text(), c.activity) << c.activity.toStdString();
        EXPECT_EQ(view().statusDot()->isVisible(), c.dot) << c.activity.toStdString();
        EXPECT_EQ(view().tabs()->button(0)->accessibleName(), c.queueTab);
    }
}

TEST_F(MainWindowTest, TheStatusLineShowsEachNewMessageUntilItExpires)
{
    writeSettingsWithLimit(0);
    writeHistory(1);
    openWindow();
    EXPECT_TRUE(view().statusLabel()->text().isEmpty());

    model().clearHistory(); // the list, its count and the message follow at once
    EXPECT_EQ(view().statusLabel()->text(), u"History cleared."_s);
    EXPECT_EQ(view().tabs()->count(1), 0);

    // A newer message takes the line.
    blockStoreFile(u"settings.json"_s);
    model().saveSettings(model().settings());
    model().refresh();
    ASSERT_TRUE(waitForChange());
    EXPECT_EQ(view().statusLabel()->text(), u"Couldn't save settings."_s);

    // Messages leave after a while, and a shown one does not come back with the next change of the model.
    view().setStatusLifetime(std::chrono::milliseconds(50));
    pasteAndPressReturn(u"https://a.test/1"_s);
    EXPECT_EQ(view().statusLabel()->text(), u"Adding 1 item."_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().statusLabel()->text().isEmpty(); }));
    // The refresh makes the model report a change. The line must stay empty, so an expired message
    // is not taken for a new one.
    model().refresh();
    ASSERT_TRUE(waitForChange());
    EXPECT_TRUE(view().statusLabel()->text().isEmpty());
}

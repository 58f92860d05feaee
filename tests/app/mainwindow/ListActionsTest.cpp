// SPDX-License-Identifier: GPL-3.0-or-later
// The list rows inside the main window, on a real queue and model: what a click on a row does reaches the model,
// and the lists follow what the model then holds.
#include "LocalMediaServer.h"
#include "support/AppTestFixture.h"
#include "support/RecordingFileActions.h"

#include "controls/EmptyStatePanel.h"
#include "controls/IconButton.h"
#include "controls/PillTabs.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/HistoryRowOverlay.h"
#include "mainwindow/JobRowOverlay.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/QueuePane.h"
#include "model/JobListModel.h"
#include "text/JobText.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Sets the state directly instead of running the job there. The name ends the link, which keeps
// the jobs of one test apart.
DownloadJob jobIn(JobState state, const QString& name)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + name, FormatSelection::bestVideo());
    job.state = state;
    return job;
}

// Gives null when the id is absent. The pointer leads into the vector passed in, so look the job
// up again after the model changes instead of keeping it.
const DownloadJob* findJob(const std::vector<DownloadJob>& jobs, const QUuid& id)
{
    for (const DownloadJob& job : jobs) {
        if (job.id == id) {
            return &job;
        }
    }
    return nullptr;
}

// Points at the job's card, so the overlay's buttons lie on it, and clicks the one with `tooltip`.
void clickButton(QueuePane* pane, const QUuid& id, const QString& tooltip)
{
    // rowOf gives -1 for a job that is not in the list, and without this check the code below
    // would point at no row.
    const int row = pane->jobs().rowOf(id);
    ASSERT_GE(row, 0);
    // visualRect is in viewport coordinates, so the mouse move below has to go to the viewport and
    // not to the list widget.
    const QRect card = CardListView::cardRect(pane->list()->visualRect(pane->jobs().index(row)));
    QTest::mouseMove(pane->list()->viewport(), card.center());
    // The pane has one overlay, which moves from row to row. This makes sure it has arrived at the
    // wanted job, as otherwise the click could hit the same button of another.
    ASSERT_EQ(pane->overlay()->jobId(), id);
    for (IconButton* button : pane->overlay()->buttons()) {
        if (button->toolTip() == tooltip) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Leaves the loop at once, since the click may change the job and with it the set of
            // buttons being walked.
            return;
        }
    }
    FAIL() << "no button " << tooltip.toStdString();
}

} // namespace

// Each test writes its settings, and any jobs or history it needs, before openView() creates the
// queue, model and view from them. User actions then go through the real widgets, and
// waitForModel() bridges the time until the model shows the result. File actions end in m_files,
// which records the paths for the test to compare.
class ListActionsTest : public test::AppTestFixture {
protected:
    void TearDown() override
    {
        // The view uses the model, so it is destroyed before the base fixture cleans up.
        m_view.reset();
        AppTestFixture::TearDown();
    }

    void openView()
    {
        createQueueAndModel();
        m_view = std::make_unique<MainContent>(model(), m_files);
        // A fixed size keeps the layout under the simulated mouse the same from run to run.
        m_view->resize(860, 620);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        ASSERT_TRUE(waitForFirstRefresh());
    }

    test::RecordingFileActions m_files;
    std::unique_ptr<MainContent> m_view;
};

TEST_F(ListActionsTest, RowButtonsReachTheModelAndTheRowsFollowIt)
{
    writeSettingsWithLimit(0); // nothing starts: retried jobs wait in the queue
    const DownloadJob failed = jobIn(JobState::failed, u"failed"_s);
    DownloadJob done = jobIn(JobState::completed, u"done"_s);
    // Open needs a path to hand over. The test writes no such file, as only the path recorded in
    // m_files is compared.
    done.outputFiles = { downloadsDirectory() + u"/done.mp4"_s };
    writeJobs({ failed, done, jobIn(JobState::queued, u"waiting"_s) });
    openView();
    QueuePane* pane = m_view->queuePane();
    ASSERT_EQ(pane->jobs().rowCount(), 3);

    clickButton(pane, failed.id, u"Retry"_s);
    // The retry goes through the queue and arrives later. The job is looked up anew at each check,
    // because a pointer from an earlier one may be stale.
    ASSERT_TRUE(waitForModel([&] {
        const DownloadJob* job = findJob(model().jobs(), failed.id);
        return job != nullptr && job->state == JobState::queued;
    }));
    EXPECT_EQ(JobText::stateLabel(*pane->jobs().job(failed.id)), u"Queued"_s);

    clickButton(pane, done.id, u"Open"_s);
    // Needs no wait: the click hands the path to m_files directly, without a round trip through
    // the queue.
    EXPECT_EQ(m_files.opened, QStringList { done.outputFiles.first() });

    clickButton(pane, done.id, u"Remove from list"_s);
    ASSERT_TRUE(waitForModel([&] { return findJob(model().jobs(), done.id) == nullptr; }));
    // The row has to be gone as soon as the model has dropped the job, with no second wait for the
    // pane.
    EXPECT_EQ(pane->jobs().rowOf(done.id), -1);
    EXPECT_EQ(pane->jobs().rowCount(), 2);
}

TEST_F(ListActionsTest, StopOnARunningDownloadCancelsItThroughTheModel)
{
    test::LocalMediaServer server;
    ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
    // With a limit of 1 the added job really starts, unlike in the tests that write 0.
    writeSettingsWithLimit(1);
    openView();
    // A slow transfer keeps the real downloader busy long enough to be stopped.
    model().add({ server.slowVideoUrl(1024, 200) }, FormatSelection::bestVideo());
    QueuePane* pane = m_view->queuePane();
    // The empty check comes first because front() on an empty vector is undefined. Waiting for an
    // active state matters too, as the Cancel button is wanted on a running job.
    ASSERT_TRUE(waitForModel([&] { return !model().jobs().empty() && isActive(model().jobs().front().state); }));
    const QUuid id = model().jobs().front().id;

    clickButton(pane, id, u"Cancel"_s);
    // Cancelling keeps the job in the list, so the result of findJob is used here without a null
    // check.
    ASSERT_TRUE(waitForModel([&] { return findJob(model().jobs(), id)->state == JobState::cancelled; }));
    EXPECT_EQ(JobText::stateLabel(*pane->jobs().job(id)), u"Stopped"_s);
    // The pointer has not left the card, so this also checks that the overlay swaps its buttons
    // when the state changes under it.
    QStringList buttons;
    for (const IconButton* button : pane->overlay()->buttons()) {
        buttons.append(button->toolTip());
    }
    EXPECT_EQ(buttons, QStringList({ u"Retry"_s, u"Remove from list"_s }));
}

TEST_F(ListActionsTest, ADoubleClickInTheHistoryOpensTheDownloadedFile)
{
    writeSettingsWithLimit(0);
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.url = u"https://example.com/clip"_s;
    entry.displayTitle = u"Clip"_s;
    // The subtitle file comes first on purpose: opening the first output file instead of the
    // primary one would fail the test.
    entry.outputFiles = { downloadsDirectory() + u"/clip.en.srt"_s, downloadsDirectory() + u"/clip.mp4"_s };
    entry.primaryFile = downloadsDirectory() + u"/clip.mp4"_s;
    entry.completedAt = QDateTime::currentDateTimeUtc();
    // Stored before openView(), so the entry is there when the model first loads.
    historyStore().add(entry);
    openView();

    m_view->tabs()->select(1);
    QCoreApplication::processEvents(); // the list is laid out once it shows
    HistoryPane* pane = m_view->historyPane();
    ASSERT_EQ(pane->list()->model()->rowCount(), 1);
    const QPoint card = CardListView::cardRect(pane->list()->visualRect(pane->list()->model()->index(0, 0))).center();
    // A double-click is a click and then a second one in quick succession.
    QTest::mouseClick(pane->list()->viewport(), Qt::LeftButton, {}, card);
    QTest::mouseDClick(pane->list()->viewport(), Qt::LeftButton, {}, card);
    // Exactly one path is expected, so the single click before must open nothing and the
    // double-click must open the file once.
    EXPECT_EQ(m_files.opened, QStringList { *entry.primaryFile });
    // Moves the pointer onto the card so that the overlay, and the button clicked next, belongs to
    // this entry.
    QTest::mouseMove(pane->list()->viewport(), card);
    QTest::mouseClick(pane->overlay()->showButton(), Qt::LeftButton);
    EXPECT_EQ(m_files.revealed, QStringList { *entry.primaryFile });
}

// The Queue tab counts what waits or runs; Clear Finished from a row's menu takes the completed rows out, the status
// line says how many, and the others stay.
TEST_F(ListActionsTest, ClearFinishedLeavesWhatWaitsAndTheBadgeCountsOnlyThat)
{
    writeSettingsWithLimit(0);
    const DownloadJob waiting = jobIn(JobState::queued, u"waiting"_s);
    const DownloadJob failed = jobIn(JobState::failed, u"failed"_s);
    writeJobs({ jobIn(JobState::completed, u"one"_s), failed, jobIn(JobState::completed, u"two"_s), waiting });
    openView();
    QueuePane* pane = m_view->queuePane();
    ASSERT_EQ(pane->jobs().rowCount(), 4);
    // Of the four jobs only the queued one counts; the failed one and the two completed ones do
    // not.
    EXPECT_EQ(m_view->tabs()->count(0), 1);

    // The menu is built for the waiting job but not shown. Its clear action works on the whole
    // queue, not on the row it was opened from.
    const std::unique_ptr<QMenu> menu = pane->makeContextMenu(*pane->jobs().job(waiting.id));
    auto* clear = menu->findChild<QAction*>(u"clearFinishedAction"_s);
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    // Four jobs less the two completed ones leaves the failed and the waiting one.
    ASSERT_TRUE(waitForModel([&] { return model().jobs().size() == 2; }));
    EXPECT_NE(findJob(model().jobs(), waiting.id), nullptr);
    EXPECT_NE(findJob(model().jobs(), failed.id), nullptr);
    EXPECT_EQ(pane->jobs().rowCount(), 2);
    EXPECT_EQ(m_view->tabs()->count(0), 1);
    // The message is an optional that may be set after the jobs have changed, so it is awaited
    // before it is dereferenced.
    ASSERT_TRUE(waitForModel([&] { return model().statusMessage().has_value(); }));
    EXPECT_EQ(*model().statusMessage(), u"Cleared 2 finished downloads from the queue; the history keeps them."_s);
}

// Ctrl+A and Delete in the focused queue take every job out, a folded list's items included, through the real queue.
TEST_F(ListActionsTest, CtrlAAndDeleteInTheFocusedQueueEmptyIt)
{
    writeSettingsWithLimit(0);
    // The five items share this group, and its id is what the list folds by.
    const JobGroup group { QUuid::createUuid(), u"https://example.com/feed.xml"_s, u"Feed"_s };
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 5; ++i) {
        DownloadJob item = jobIn(JobState::queued, u"item"_s + QString::number(i));
        item.group = group;
        jobs.push_back(item);
    }
    jobs.push_back(jobIn(JobState::failed, u"failed"_s));
    jobs.push_back(jobIn(JobState::completed, u"done"_s));
    writeJobs(jobs);
    openView();
    QueuePane* pane = m_view->queuePane();
    // One heading, five items, and the failed and the completed job make 8 rows. Folding hides the
    // five items and leaves 3.
    ASSERT_EQ(pane->jobs().rowCount(), 8);
    pane->jobs().setFolded(group.id, true);
    ASSERT_EQ(pane->jobs().rowCount(), 3);

    pane->list()->setFocus();
    // Only 3 rows are there to select, yet 7 jobs must go: the selected heading stands for its
    // five hidden items.
    QTest::keyClick(pane->list(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane->list(), Qt::Key_Delete);
    ASSERT_TRUE(waitForModel([&] { return model().jobs().empty(); }));
    EXPECT_EQ(pane->jobs().rowCount(), 0);
    EXPECT_TRUE(pane->emptyView()->isVisible());
}

// The list rows inside the main window, on a real queue and model: what a click on a row does reaches the model,
// and the lists follow what the model then holds.
#include "LocalMediaServer.h"
#include "support/AppTestFixture.h"
#include "support/RecordingFileActions.h"

#include "controls/BadgeView.h"
#include "controls/IconButton.h"
#include "controls/PillTabs.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/HistoryRowView.h"
#include "mainwindow/JobRowView.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/QueuePane.h"

#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

DownloadJob jobIn(JobState state, const QString& name)
{
    DownloadJob job = DownloadJob::create(u"https://example.com/"_s + name, FormatSelection::bestVideo());
    job.state = state;
    return job;
}

const DownloadJob* findJob(const std::vector<DownloadJob>& jobs, const QUuid& id)
{
    for (const DownloadJob& job : jobs) {
        if (job.id == id) {
            return &job;
        }
    }
    return nullptr;
}

void clickButton(JobRowView* row, const QString& tooltip)
{
    ASSERT_NE(row, nullptr);
    for (IconButton* button : row->actionButtons()) {
        if (button->toolTip() == tooltip) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no button " << tooltip.toStdString();
}

} // namespace

class ListActionsTest : public test::AppTestFixture {
protected:
    void TearDown() override
    {
        m_view.reset();
        AppTestFixture::TearDown();
    }

    void openView()
    {
        createQueueAndModel();
        m_view = std::make_unique<MainContent>(model(), m_files);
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
    done.outputFiles = { downloadsDirectory() + u"/done.mp4"_s };
    writeJobs({ failed, done, jobIn(JobState::queued, u"waiting"_s) });
    openView();
    QueuePane* pane = m_view->queuePane();
    ASSERT_EQ(pane->rows().size(), 3);

    clickButton(pane->row(failed.id), u"Retry"_s);
    ASSERT_TRUE(waitForModel([&] {
        const DownloadJob* job = findJob(model().jobs(), failed.id);
        return job != nullptr && job->state == JobState::queued;
    }));
    EXPECT_EQ(pane->row(failed.id)->badge()->text(), u"Queued"_s);

    clickButton(pane->row(done.id), u"Open"_s);
    EXPECT_EQ(m_files.opened, QStringList { done.outputFiles.first() });

    JobRowView* doneRow = pane->row(done.id);
    clickButton(doneRow, u"Remove from list"_s);
    ASSERT_TRUE(waitForModel([&] { return findJob(model().jobs(), done.id) == nullptr; }));
    EXPECT_EQ(pane->row(done.id), nullptr);
    EXPECT_EQ(pane->rows().size(), 2);
}

TEST_F(ListActionsTest, StopOnARunningDownloadCancelsItThroughTheModel)
{
    test::LocalMediaServer server;
    ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
    writeSettingsWithLimit(1);
    openView();
    // A slow transfer keeps the real downloader busy long enough to be stopped.
    model().add({ server.slowVideoUrl(1024, 200) }, FormatSelection::bestVideo());
    QueuePane* pane = m_view->queuePane();
    ASSERT_TRUE(waitForModel([&] { return !model().jobs().empty() && isActive(model().jobs().front().state); }));
    const QUuid id = model().jobs().front().id;

    clickButton(pane->row(id), u"Cancel"_s);
    ASSERT_TRUE(waitForModel([&] { return findJob(model().jobs(), id)->state == JobState::cancelled; }));
    EXPECT_EQ(pane->row(id)->badge()->text(), u"Stopped"_s);
    QStringList buttons;
    for (const IconButton* button : pane->row(id)->actionButtons()) {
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
    entry.outputFiles = { downloadsDirectory() + u"/clip.en.srt"_s, downloadsDirectory() + u"/clip.mp4"_s };
    entry.primaryFile = downloadsDirectory() + u"/clip.mp4"_s;
    entry.completedAt = QDateTime::currentDateTimeUtc();
    historyStore().add(entry);
    openView();

    m_view->tabs()->select(1);
    const QList<HistoryRowView*> rows = m_view->historyPane()->rows();
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseDClick(rows[0], Qt::LeftButton, {}, QPoint(80, 20));
    EXPECT_EQ(m_files.opened, QStringList { *entry.primaryFile });
    QTest::mouseClick(rows[0]->showButton(), Qt::LeftButton);
    EXPECT_EQ(m_files.revealed, QStringList { *entry.primaryFile });
}

#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFileActions.h"

#include "controls/BadgeView.h"
#include "controls/EmptyStatePanel.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/Keycap.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/JobRowView.h"
#include "mainwindow/QueuePane.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

std::vector<DownloadJob> threeJobs()
{
    const QDateTime start = QDateTime::fromString(u"2024-03-05T10:00:00Z"_s, Qt::ISODate);
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.push_back(DownloadJob::create(
            u"https://site.test/"_s + QString::number(i), FormatSelection::bestVideo(), start.addSecs(i)));
    }
    return jobs;
}

QList<QUuid> idsOf(const QList<JobRowView*>& rows)
{
    QList<QUuid> ids;
    for (const JobRowView* row : rows) {
        ids.append(row->job().id);
    }
    return ids;
}

IconButton* button(JobRowView* row, const QString& tooltip)
{
    for (IconButton* candidate : row->actionButtons()) {
        if (candidate->toolTip() == tooltip) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

TEST(QueuePaneTest, WithoutJobsTheInvitationShowsInsteadOfTheList)
{
    test::RecordingFileActions files;
    QueuePane pane(files);
    pane.resize(760, 400);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_TRUE(pane.emptyView()->isVisible());
    EXPECT_FALSE(pane.list()->isVisible());
    EXPECT_EQ(pane.emptyView()->tile()->symbol(), u"arrow.down"_s);
    EXPECT_EQ(pane.emptyView()->titleLabel()->text(), u"Ready when you are"_s);
    EXPECT_EQ(pane.emptyView()->messageLabel()->text(),
        u"Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download."_s);
    QStringList keys;
    for (const Keycap* cap : pane.emptyView()->hintRow()->findChildren<Keycap*>()) {
        keys.append(cap->key());
    }
    EXPECT_EQ(keys, QStringList({ u"Ctrl"_s, u"V"_s, u"↩"_s }));

    pane.reload(threeJobs());
    EXPECT_FALSE(pane.emptyView()->isVisible());
    EXPECT_TRUE(pane.list()->isVisible());
    pane.reload({});
    EXPECT_TRUE(pane.emptyView()->isVisible());
    EXPECT_FALSE(pane.list()->isVisible());
    EXPECT_TRUE(pane.rows().isEmpty());
}

TEST(QueuePaneTest, RowsAreNewestFirstAndReusedByJob)
{
    test::RecordingFileActions files;
    QueuePane pane(files);
    std::vector<DownloadJob> jobs = threeJobs();
    pane.reload(jobs);
    const QList<JobRowView*> first = pane.rows();
    EXPECT_EQ(idsOf(first), QList<QUuid>({ jobs[2].id, jobs[1].id, jobs[0].id }));

    pane.reload(jobs);
    EXPECT_EQ(pane.rows(), first) << "the same jobs keep the same row objects in the same order";

    // A job changes, one goes, one arrives: the survivors keep their rows and show the new state.
    jobs[1].state = JobState::downloading;
    jobs.erase(jobs.begin());
    const DownloadJob added = DownloadJob::create(u"https://site.test/new"_s, FormatSelection::bestVideo());
    jobs.push_back(added);
    pane.reload(jobs);
    const QList<JobRowView*> second = pane.rows();
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0]->job().id, added.id);
    EXPECT_EQ(second[1], first[0]);
    EXPECT_EQ(second[2], first[1]);
    EXPECT_EQ(second[2]->badge()->text(), u"Downloading"_s);
    EXPECT_EQ(pane.row(jobs[0].id), first[1]);
    EXPECT_EQ(pane.row(threeJobs()[0].id), nullptr);
}

TEST(QueuePaneTest, RowRequestsComeOutOfThePaneWithTheJobsId)
{
    test::RecordingFileActions files;
    QueuePane pane(files);
    std::vector<DownloadJob> jobs = threeJobs();
    jobs[0].state = JobState::downloading;
    jobs[1].state = JobState::failed;
    pane.reload(jobs);

    QSignalSpy cancelled(&pane, &QueuePane::cancelRequested);
    QSignalSpy retried(&pane, &QueuePane::retryRequested);
    QSignalSpy removed(&pane, &QueuePane::removeRequested);
    QTest::mouseClick(button(pane.row(jobs[0].id), u"Cancel"_s), Qt::LeftButton);
    QTest::mouseClick(button(pane.row(jobs[1].id), u"Retry"_s), Qt::LeftButton);
    QTest::mouseClick(button(pane.row(jobs[2].id), u"Remove from list"_s), Qt::LeftButton);
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).toUuid(), jobs[0].id);
    ASSERT_EQ(retried.size(), 1);
    EXPECT_EQ(retried.at(0).at(0).toUuid(), jobs[1].id);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toUuid(), jobs[2].id);
}

TEST(QueuePaneTest, ManyNewRowsAtOnceKeepTheKeyboardFocusWhereItWas)
{
    // In a window with other controls, as in the main window: focus must not wander off to them.
    test::RecordingFileActions files;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    auto* pane = new QueuePane(files);
    layout->addWidget(pane);
    window.resize(760, 500);
    std::vector<DownloadJob> jobs = threeJobs();
    pane->reload({ jobs[0] });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    IconButton* remove = button(pane->row(jobs[0].id), u"Remove from list"_s);
    remove->setFocus();
    ASSERT_TRUE(remove->hasFocus());

    pane->reload(jobs);
    EXPECT_EQ(pane->rows().size(), 3);
    EXPECT_TRUE(pane->list()->isVisible());
    EXPECT_TRUE(remove->hasFocus());
    for (JobRowView* row : pane->rows()) {
        EXPECT_TRUE(row->isVisible());
    }
}

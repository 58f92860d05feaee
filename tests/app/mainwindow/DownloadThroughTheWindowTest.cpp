#include "LocalMediaServer.h"
#include "controls/PillTabs.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/JobCardDelegate.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QueuePane.h"
#include "model/JobListModel.h"
#include "support/AppTestFixture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// The state a card reads out after its title ("<title>, <state>[, <detail>]").
QString stateOf(const QModelIndex& row)
{
    return row.data(Qt::AccessibleTextRole).toString().section(u", "_s, 1, 1);
}

QStringList tooltipsOf(const DownloadJob& job)
{
    QStringList tooltips;
    for (const JobCardDelegate::Button& button : JobCardDelegate::buttonsFor(job))
        tooltips.append(button.tooltip);
    return tooltips;
}

} // namespace

class DownloadThroughTheWindowTest : public test::AppTestFixture { };

// The whole road of one download with the real downloader: a link typed into the window becomes a row that goes
// Starting, Downloading, Done, and the finished download is counted in the History tab.
TEST_F(DownloadThroughTheWindowTest, ALinkTypedIntoTheFieldIsDownloadedAndRemembered)
{
    test::LocalMediaServer server;
    ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
    writeSettingsWithLimit(2);
    createQueueAndModel();
    MainWindow window(model());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitForFirstRefresh());
    MainContent& view = *window.content();

    // Sent in small pieces, so the download lasts long enough to be seen running.
    const QString link = server.slowVideoUrl(8 * 1024, 40);
    QTest::keyClicks(view.urlField(), link);
    QTest::keyClick(view.urlField(), Qt::Key_Return);
    EXPECT_EQ(view.statusLabel()->text(), u"Adding 1 item(s)."_s);

    QStringList seen;
    ASSERT_TRUE(waitForModel([&] {
        const JobListModel& rows = view.queuePane()->jobs();
        if (rows.rowCount() != 1)
            return false;
        const QString state = stateOf(rows.index(0));
        if (seen.isEmpty() || seen.last() != state)
            seen.append(state);
        return state == u"Done"_s || state == u"Failed"_s;
    })) << seen.join(u" → "_s).toStdString();

    // The row may show the job queued for a moment before the queue starts it.
    if (!seen.isEmpty() && seen.first() == u"Queued"_s)
        seen.removeFirst();
    EXPECT_EQ(seen, QStringList({ u"Checking"_s, u"Starting"_s, u"Downloading"_s, u"Done"_s }))
        << model().jobs().front().errorDetail.value_or(QString()).toStdString();
    EXPECT_EQ(tooltipsOf(view.queuePane()->jobs().jobAt(0)),
        QStringList({ u"Open"_s, u"Show in Folder"_s, u"Remove from list"_s }));
    ASSERT_EQ(model().jobs().size(), 1u);
    ASSERT_EQ(model().jobs().front().outputFiles.size(), 1);
    EXPECT_TRUE(QFileInfo(model().jobs().front().outputFiles.first()).isFile())
        << model().jobs().front().outputFiles.first().toStdString();
    // The history entry is written when the run has ended, which may be one change after the row says Done.
    ASSERT_TRUE(waitForModel([&] { return view.tabs()->count(1) == 1; }));
    EXPECT_EQ(view.tabs()->button(1)->accessibleName(), u"History, 1"_s);
    EXPECT_TRUE(view.activityLabel()->text().isEmpty());
}

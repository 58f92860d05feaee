// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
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
    EXPECT_EQ(view.statusLabel()->text(), u"Adding 1 item."_s);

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

// Links handed over by a launch (its command line, or the clipboard for the desktop's "New Download from Clipboard")
// are downloaded in the format and to the folder the launch named, and the launch learns what became of them.
TEST_F(DownloadThroughTheWindowTest, ALaunchsLinksAreDownloadedInItsFormatToItsFolderAndItIsAnswered)
{
    test::LocalMediaServer server;
    ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
    writeSettingsWithLimit(1);
    createQueueAndModel();
    MainWindow window(model());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitForFirstRefresh());
    MainContent& view = *window.content();
    view.tabs()->select(1);
    QTemporaryDir folder;

    // Answers to the first two come once the queue has taken their links.
    std::optional<LaunchAnswer> first, again, clipboardWithoutLinks, clipboardWithALink;
    const auto into
        = [](std::optional<LaunchAnswer>& slot) { return [&slot](const LaunchAnswer& answer) { slot = answer; }; };
    const QString slow = server.slowVideoUrl(8 * 1024, 40);
    view.takeLaunchRequest({ { slow, server.videoUrl() }, u"360p"_s, folder.path(), false }, into(first));
    EXPECT_TRUE(view.showingQueue());
    // The same link again while its job is unfinished, and one that is no web link.
    view.takeLaunchRequest({ { slow, u"ftp://files.test/x"_s }, {}, {}, false }, into(again));
    QGuiApplication::clipboard()->setText(u"nothing to download here"_s);
    view.takeLaunchRequest({ {}, {}, {}, true }, into(clipboardWithoutLinks));
    EXPECT_EQ(view.statusLabel()->text(), u"The clipboard holds no link to download."_s);
    ASSERT_TRUE(waitForModel([&] { return first && again && clipboardWithoutLinks; }));
    EXPECT_EQ(*first, (LaunchAnswer { 2, 0, {} }));
    EXPECT_EQ(*again, (LaunchAnswer { 0, 2, {} }));
    EXPECT_EQ(*clipboardWithoutLinks, (LaunchAnswer { 0, 0, u"The clipboard holds no link to download."_s }));

    ASSERT_TRUE(waitForModel([&] {
        return model().jobs().size() == 2
            && std::all_of(model().jobs().begin(), model().jobs().end(),
                [](const DownloadJob& job) { return isTerminal(job.state); });
    }));
    for (const DownloadJob& job : model().jobs()) {
        SCOPED_TRACE(job.url.toStdString());
        EXPECT_EQ(job.state, JobState::completed) << job.errorDetail.value_or(QString()).toStdString();
        EXPECT_EQ(job.format.maxVideoHeight, 360);
        EXPECT_EQ(job.outputFolder, folder.path());
        ASSERT_EQ(job.outputFiles.size(), 1);
        EXPECT_EQ(QFileInfo(job.outputFiles.first()).absolutePath(), folder.path());
    }
    EXPECT_TRUE(QDir(downloadsDirectory()).isEmpty()) << "nothing went to the download folder";

    // The clipboard's links, and only those, in the window's own format.
    QGuiApplication::clipboard()->setText(u"see "_s + server.videoUrl() + u"?again=1, thanks"_s);
    view.takeLaunchRequest({ {}, {}, {}, true }, into(clipboardWithALink));
    ASSERT_TRUE(waitForModel([&] { return clipboardWithALink.has_value(); }));
    EXPECT_EQ(*clipboardWithALink, (LaunchAnswer { 1, 0, {} }));
    ASSERT_EQ(model().jobs().size(), 3u);
    EXPECT_EQ(model().jobs().back().url, server.videoUrl() + u"?again=1"_s);
    EXPECT_EQ(model().jobs().back().format, model().settings().defaultFormat);
    EXPECT_FALSE(model().jobs().back().outputFolder);
}

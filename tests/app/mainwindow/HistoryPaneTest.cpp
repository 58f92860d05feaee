#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFileActions.h"

#include "controls/EmptyStatePanel.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/OneLineLabel.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/HistoryRowView.h"
#include "text/DateText.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

HistoryEntry entryAt(const char* completedAt, const QString& title)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.url = u"https://www.youtube.com/watch?v="_s + title;
    entry.displayTitle = title;
    entry.completedAt = at(completedAt);
    return entry;
}

QStringList titlesOf(const QList<HistoryRowView*>& rows)
{
    QStringList titles;
    for (const HistoryRowView* row : rows) {
        titles.append(row->entry().displayTitle);
    }
    return titles;
}

} // namespace

TEST(HistoryPaneTest, LatestFinishedComesFirstAndTiesKeepTheirStoredOrder)
{
    test::RecordingFileActions files;
    HistoryPane pane(files);
    pane.show();
    pane.reload({ entryAt("2024-03-05T10:00:00Z", u"ten"_s), entryAt("2024-03-05T11:00:00Z", u"eleven"_s),
        entryAt("2024-03-05T09:00:00Z", u"nine"_s), entryAt("2024-03-05T10:00:00Z", u"ten again"_s),
        entryAt("2024-03-05T10:00:00Z", u"ten once more"_s) });
    EXPECT_EQ(
        titlesOf(pane.rows()), QStringList({ u"eleven"_s, u"ten"_s, u"ten again"_s, u"ten once more"_s, u"nine"_s }));
}

TEST(HistoryPaneTest, RowsAreReusedAndKeepTheTimeTheyWereBuiltWith)
{
    test::RecordingFileActions files;
    HistoryPane pane(files);
    pane.show();
    QDateTime now = at("2024-03-05T14:00:00Z");
    pane.setClock([&now] { return now; });
    const HistoryEntry older = entryAt("2024-03-05T11:00:00Z", u"older"_s);
    pane.reload({ older });
    HistoryRowView* row = pane.rows().value(0);
    ASSERT_NE(row, nullptr);
    const QString meta = row->metaLabel()->text();
    EXPECT_EQ(meta, u"3 hours ago"_s);

    now = now.addDays(2);
    const HistoryEntry newer = entryAt("2024-03-07T13:00:00Z", u"newer"_s);
    pane.reload({ older, newer });
    ASSERT_EQ(pane.rows().size(), 2);
    EXPECT_EQ(pane.rows()[1], row);
    EXPECT_EQ(row->metaLabel()->text(), meta) << "an existing row is not rebuilt";
    EXPECT_EQ(pane.rows()[0]->metaLabel()->text(), u"1 hour ago"_s);
}

TEST(HistoryPaneTest, AHiddenPaneBuildsItsRowsWhenItIsShown)
{
    test::RecordingFileActions files;
    HistoryPane pane(files);
    QDateTime now = at("2024-03-05T14:00:00Z");
    pane.setClock([&now] { return now; });
    pane.reload({ entryAt("2024-03-05T11:00:00Z", u"first"_s) });
    pane.reload({ entryAt("2024-03-05T11:00:00Z", u"first"_s), entryAt("2024-03-05T12:00:00Z", u"second"_s) });
    EXPECT_TRUE(pane.rows().isEmpty());
    EXPECT_TRUE(pane.list()->isVisibleTo(&pane)) << "the list, not the empty panel, is what will show";

    now = now.addSecs(3600);
    pane.show();
    EXPECT_EQ(titlesOf(pane.rows()), QStringList({ u"second"_s, u"first"_s })) << "the last list given";
    EXPECT_EQ(pane.rows()[0]->metaLabel()->text(), u"3 hours ago"_s) << "worded when built";

    pane.hide();
    pane.reload({});
    pane.show();
    EXPECT_TRUE(pane.rows().isEmpty());
    EXPECT_TRUE(pane.emptyView()->isVisible());
}

TEST(HistoryPaneTest, TheMetaLineNamesSiteTimeAndFileType)
{
    const QDateTime now = at("2024-03-05T14:00:00Z");
    HistoryEntry full = entryAt("2024-03-05T11:00:00Z", u"clip"_s);
    full.service = u"YouTube"_s;
    full.fileExtension = u"mp4"_s;
    HistoryEntry bare = entryAt("2024-03-04T12:00:00Z", u"bare"_s);
    HistoryEntry blank = bare;
    blank.service = QString();
    blank.fileExtension = QString();

    EXPECT_EQ(HistoryRowView::metaParts(full, now), QStringList({ u"YouTube"_s, u"3 hours ago"_s, u"MP4"_s }));
    EXPECT_EQ(HistoryRowView::metaParts(bare, now), QStringList { u"yesterday"_s });
    EXPECT_EQ(HistoryRowView::metaParts(blank, now), QStringList { u"yesterday"_s });

    test::RecordingFileActions files;
    const HistoryRowView row(full, files, now);
    EXPECT_EQ(row.metaLabel()->text(), u"YouTube  ·  3 hours ago  ·  MP4"_s);
    EXPECT_EQ(row.metaLabel()->toolTip(), DateText::full(full.completedAt));
    EXPECT_TRUE(row.metaLabel()->toolTip().contains(u"2024"_s));
    EXPECT_EQ(row.accessibleName(), u"clip, YouTube, 3 hours ago, MP4"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<HistoryRowView*>(&row));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
}

TEST(HistoryPaneTest, TheTileShowsWhetherItIsMusicOrVideo)
{
    test::RecordingFileActions files;
    HistoryEntry song = entryAt("2024-03-05T11:00:00Z", u"song"_s);
    song.format.mode = FormatSelection::Mode::audio;
    const HistoryRowView audioRow(song, files);
    EXPECT_EQ(audioRow.tile()->symbol(), u"music.note"_s);
    EXPECT_EQ(audioRow.tile()->color(), Theme::success());
    EXPECT_FALSE(audioRow.tile()->isFilled());
    const HistoryRowView videoRow(entryAt("2024-03-05T11:00:00Z", u"film"_s), files);
    EXPECT_EQ(videoRow.tile()->symbol(), u"play.rectangle.fill"_s);
    EXPECT_EQ(videoRow.tile()->color(), Theme::success());
}

TEST(HistoryPaneTest, DoubleClickButtonsAndMenuReachThePrimaryFile)
{
    test::RecordingFileActions files;
    HistoryEntry entry = entryAt("2024-03-05T11:00:00Z", u"clip"_s);
    entry.outputFiles = { u"/videos/clip.en.srt"_s, u"/videos/clip.mp4"_s };
    entry.primaryFile = u"/videos/clip.mp4"_s;
    HistoryPane pane(files);
    pane.resize(760, 400);
    pane.reload({ entry });
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    HistoryRowView* row = pane.rows().value(0);
    ASSERT_NE(row, nullptr);

    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(80, 20));
    EXPECT_TRUE(files.opened.isEmpty()) << "a single click opens nothing";
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(80, 20));
    EXPECT_EQ(files.opened, QStringList { u"/videos/clip.mp4"_s });

    QTest::mouseClick(row->openButton(), Qt::LeftButton);
    QTest::mouseClick(row->showButton(), Qt::LeftButton);
    EXPECT_EQ(files.opened, QStringList({ u"/videos/clip.mp4"_s, u"/videos/clip.mp4"_s }));
    EXPECT_EQ(files.revealed, QStringList { u"/videos/clip.mp4"_s });
    EXPECT_EQ(row->openButton()->toolTip(), u"Open"_s);
    EXPECT_EQ(row->showButton()->toolTip(), u"Show in Folder"_s);

    const std::unique_ptr<QMenu> menu = row->makeContextMenu();
    EXPECT_EQ(menu->title(), u"Actions"_s);
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items.append(action->text());
    }
    EXPECT_EQ(items, QStringList({ u"Open"_s, u"Show in Folder"_s, u"Copy Link"_s }));
    menu->actions().at(2)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), entry.url);
}

TEST(HistoryPaneTest, WithoutAFileNothingOpensButTheButtonsStay)
{
    test::RecordingFileActions files;
    HistoryEntry onlyOutputs = entryAt("2024-03-05T11:00:00Z", u"outputs"_s);
    onlyOutputs.outputFiles = { u"/music/first.m4a"_s, u"/music/second.jpg"_s };
    HistoryRowView fallback(onlyOutputs, files);
    fallback.openClicked();
    EXPECT_EQ(files.opened, QStringList { u"/music/first.m4a"_s });

    files.opened.clear();
    HistoryRowView none(entryAt("2024-03-05T11:00:00Z", u"none"_s), files);
    none.openClicked();
    none.showClicked();
    EXPECT_TRUE(files.opened.isEmpty());
    EXPECT_TRUE(files.revealed.isEmpty());
    EXPECT_TRUE(none.openButton()->isEnabled());
    EXPECT_TRUE(none.showButton()->isEnabled());
}

TEST(HistoryPaneTest, AnEmptyHistorySaysSo)
{
    test::RecordingFileActions files;
    HistoryPane pane(files);
    pane.resize(760, 400);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_TRUE(pane.emptyView()->isVisible());
    EXPECT_FALSE(pane.list()->isVisible());
    EXPECT_EQ(pane.emptyView()->tile()->symbol(), u"clock.arrow.circlepath"_s);
    EXPECT_EQ(pane.emptyView()->titleLabel()->text(), u"No downloads yet"_s);
    EXPECT_EQ(pane.emptyView()->messageLabel()->text(),
        u"Finished downloads appear here. History stays on this computer and can be cleared in Settings."_s);
    EXPECT_EQ(pane.emptyView()->hintRow(), nullptr);

    pane.reload({ entryAt("2024-03-05T11:00:00Z", u"one"_s) });
    EXPECT_FALSE(pane.emptyView()->isVisible());
    EXPECT_TRUE(pane.list()->isVisible());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFileActions.h"

#include "controls/EmptyStatePanel.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/HistoryRowOverlay.h"
#include "model/HistoryListModel.h"
#include "text/DateText.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Reads an ISO time; the "Z" in the texts makes it UTC, so the results don't depend on the
// machine's time zone. A malformed text gives an invalid QDateTime, not an error.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Site, file type and files stay unset, for the tests to fill in as needed. The title also ends
// the link, so entries with different titles have different links.
HistoryEntry entryAt(const char* completedAt, const QString& title)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.url = u"https://www.youtube.com/watch?v="_s + title;
    entry.displayTitle = title;
    entry.completedAt = at(completedAt);
    return entry;
}

// A pane on screen with a model and file actions of its own. The pane is built from references to
// the other two, so they are declared before it: members are constructed in that order and
// destroyed in reverse.
struct ShownPane {
    explicit ShownPane(std::vector<HistoryEntry> entries)
    {
        // The pane already exists when the entries arrive, so it learns of them through the model,
        // as it would in use.
        model.reset(std::move(entries));
        pane.resize(760, 400);
        pane.show();
        // An ASSERT can't be used here, because it returns from the function and a constructor
        // doesn't allow that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    // The middle of the card itself, in the coordinates of the list's viewport. Mouse events must
    // therefore be sent to the viewport, not to the list or the pane.
    QPoint cardCentre(int row) const
    {
        return CardListView::cardRect(pane.list()->visualRect(model.index(row))).center();
    }

    test::RecordingFileActions files;
    HistoryListModel model;
    HistoryPane pane { model, files };
};

} // namespace

// Parts that aren't known drop out of the line, whether they are unset or set to an empty string,
// and leave no gap or separator behind.
TEST(HistoryPaneTest, TheMetaLineNamesSiteTimeAndFileType)
{
    // Against this moment, 11:00 on the same day is 3 hours ago, and 12:00 on the day before, 26
    // hours back, reads "yesterday".
    const QDateTime now = at("2024-03-05T14:00:00Z");
    HistoryEntry full = entryAt("2024-03-05T11:00:00Z", u"clip"_s);
    full.service = u"YouTube"_s;
    full.fileExtension = u"mp4"_s;
    HistoryEntry bare = entryAt("2024-03-04T12:00:00Z", u"bare"_s);
    HistoryEntry blank = bare;
    blank.service = QString();
    blank.fileExtension = QString();

    EXPECT_EQ(HistoryListModel::metaParts(full, now), QStringList({ u"YouTube"_s, u"3 hours ago"_s, u"MP4"_s }));
    EXPECT_EQ(HistoryListModel::metaParts(bare, now), QStringList { u"yesterday"_s });
    EXPECT_EQ(HistoryListModel::metaParts(blank, now), QStringList { u"yesterday"_s });

    HistoryListModel model;
    // Without a clock of its own the model's relative times would change from run to run. The
    // lambda refers to "now", which has to outlive the model.
    model.setClock([&] { return now; });
    model.reset({ full });
    EXPECT_EQ(model.index(0).data(HistoryListModel::MetaTextRole).toString(), u"YouTube  ·  3 hours ago  ·  MP4"_s);
    EXPECT_EQ(model.index(0).data(Qt::ToolTipRole).toString(), DateText::full(full.completedAt));
    // The spoken text has the same parts as the visible line, but with the title in front and
    // commas for the dots.
    EXPECT_EQ(model.index(0).data(Qt::AccessibleTextRole).toString(), u"clip, YouTube, 3 hours ago, MP4"_s);
}

// The subtitle file comes first in the list of outputs, so taking the first file instead of the
// primary one would fail here.
TEST(HistoryPaneTest, DoubleClickButtonsAndMenuReachThePrimaryFile)
{
    HistoryEntry entry = entryAt("2024-03-05T11:00:00Z", u"clip"_s);
    entry.outputFiles = { u"/videos/clip.en.srt"_s, u"/videos/clip.mp4"_s };
    entry.primaryFile = u"/videos/clip.mp4"_s;
    ShownPane shown({ entry });
    QWidget* viewport = shown.pane.list()->viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, shown.cardCentre(0));
    EXPECT_TRUE(shown.files.opened.isEmpty()) << "a single click opens nothing";
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, shown.cardCentre(0));
    EXPECT_EQ(shown.files.opened, QStringList { u"/videos/clip.mp4"_s });

    // The overlay with the buttons follows the pointer, so the row has to be hovered before its
    // buttons can be clicked.
    QTest::mouseMove(viewport, shown.cardCentre(0));
    HistoryRowOverlay& overlay = *shown.pane.overlay();
    ASSERT_EQ(overlay.row(), 0);
    EXPECT_TRUE(overlay.openButton()->isVisible());
    QTest::mouseClick(overlay.openButton(), Qt::LeftButton);
    QTest::mouseClick(overlay.showButton(), Qt::LeftButton);
    // The first of the two is left from the double click above; the Open button added the second.
    EXPECT_EQ(shown.files.opened, QStringList({ u"/videos/clip.mp4"_s, u"/videos/clip.mp4"_s }));
    EXPECT_EQ(shown.files.revealed, QStringList { u"/videos/clip.mp4"_s });
    EXPECT_EQ(overlay.openButton()->toolTip(), u"Open"_s);
    EXPECT_EQ(overlay.showButton()->toolTip(), u"Show in Folder"_s);

    // The menu is handed over without being run, so its items can be read and triggered without a
    // popup waiting for input.
    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(0);
    EXPECT_EQ(menu->title(), u"Actions"_s);
    QStringList items;
    for (const QAction* action : menu->actions())
        items.append(action->text());
    EXPECT_EQ(items, QStringList({ u"Open"_s, u"Show in Folder"_s, u"Copy Link"_s }));
    menu->actions().at(2)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), entry.url);
}

// Without a primary file the first output is opened. An entry with no files, or a row that doesn't
// exist, is ignored without an error.
TEST(HistoryPaneTest, WithoutAFileNothingOpens)
{
    HistoryEntry onlyOutputs = entryAt("2024-03-05T11:00:00Z", u"outputs"_s);
    onlyOutputs.outputFiles = { u"/music/first.m4a"_s, u"/music/second.jpg"_s };
    ShownPane shown({ onlyOutputs, entryAt("2024-03-05T10:00:00Z", u"none"_s) });
    shown.pane.openFile(0);
    EXPECT_EQ(shown.files.opened, QStringList { u"/music/first.m4a"_s });

    // Emptied so that the checks at the end see just the calls that must do nothing.
    shown.files.opened.clear();
    shown.pane.openFile(1);
    shown.pane.showInFolder(1);
    // The list has two rows, so 7 lies past its end.
    shown.pane.openFile(7);
    EXPECT_TRUE(shown.files.opened.isEmpty());
    EXPECT_TRUE(shown.files.revealed.isEmpty());
}

// The list and the empty view take turns being visible. No events are processed between a change
// to the model and the checks after it, so the pane must switch while the model reports the
// change.
TEST(HistoryPaneTest, AnEmptyHistorySaysSoAndClearingShowsItAtOnce)
{
    ShownPane shown({});
    EXPECT_TRUE(shown.pane.emptyView()->isVisible());
    EXPECT_FALSE(shown.pane.list()->isVisible());
    EXPECT_EQ(shown.pane.emptyView()->tile()->symbol(), u"clock.arrow.circlepath"_s);
    EXPECT_EQ(shown.pane.emptyView()->titleLabel()->text(), u"No downloads yet"_s);
    EXPECT_EQ(shown.pane.emptyView()->messageLabel()->text(),
        u"Finished downloads appear here. History stays on this computer and can be cleared in Settings."_s);
    EXPECT_EQ(shown.pane.emptyView()->hintRow(), nullptr);

    shown.model.add({ entryAt("2024-03-05T11:00:00Z", u"one"_s) });
    EXPECT_FALSE(shown.pane.emptyView()->isVisible());
    EXPECT_TRUE(shown.pane.list()->isVisible());
    shown.model.clear();
    EXPECT_TRUE(shown.pane.emptyView()->isVisible());
}

// Several chosen entries are shown and copied together: one file manager window per folder, one link per line.
TEST(HistoryPaneTest, ChosenEntriesAreShownOncePerFolderAndTheirLinksCopiedTogether)
{
    // Two of the three files share /videos, so three entries make two folders.
    std::vector<HistoryEntry> entries;
    for (const char* path : { "/videos/a.mp4", "/videos/b.mp4", "/music/c.mp3" }) {
        HistoryEntry entry = entryAt("2024-03-05T11:00:00Z", QFileInfo(QString::fromLatin1(path)).baseName());
        entry.outputFiles = { QString::fromLatin1(path) };
        entry.primaryFile = QString::fromLatin1(path);
        entries.push_back(entry);
    }
    ShownPane shown(entries);
    shown.pane.list()->setFocus();
    // Selects all three rows. The menu is then asked for row 1, which is part of the selection,
    // and so covers the whole of it.
    QTest::keyClick(shown.pane.list(), Qt::Key_A, Qt::ControlModifier);
    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(1);
    QStringList items;
    for (const QAction* action : menu->actions())
        items.append(action->text());
    // For several entries there is no Open, and the labels carry the count of files and links, not
    // of folders.
    EXPECT_EQ(items, QStringList({ u"Show 3 Files in Folder"_s, u"Copy 3 Links"_s }));
    menu->actions().at(0)->trigger();
    // One call for /videos and one for /music, although the label says 3 files.
    EXPECT_EQ(shown.files.revealed.size(), 2) << shown.files.revealed.join(u", "_s).toStdString();
    menu->actions().at(1)->trigger();
    // Three pieces also mean that no line break follows the last link, since that would add an
    // empty fourth.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n').size(), 3);
}

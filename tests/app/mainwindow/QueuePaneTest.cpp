// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFileActions.h"

#include "controls/EmptyStatePanel.h"
#include "controls/IconButton.h"
#include "controls/LineLimitedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/JobCardDelegate.h"
#include "mainwindow/JobRowOverlay.h"
#include "mainwindow/QueuePane.h"
#include "model/JobListModel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

DownloadJob jobIn(JobState state, FormatSelection format = FormatSelection::bestVideo(), int second = 0)
{
    DownloadJob job = DownloadJob::create(u"https://www.youtube.com/watch?v="_s + QString::number(second), format,
        QDateTime::fromString(u"2024-03-05T10:00:00Z"_s, Qt::ISODate).addSecs(second));
    job.state = state;
    return job;
}

FormatSelection audio(AudioFormat format)
{
    FormatSelection selection;
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

QStringList tooltipsOf(const std::vector<JobCardDelegate::Button>& buttons)
{
    QStringList tooltips;
    for (const JobCardDelegate::Button& button : buttons)
        tooltips.append(button.tooltip);
    return tooltips;
}

QStringList tooltipsOf(const QList<IconButton*>& buttons)
{
    QStringList tooltips;
    for (const IconButton* button : buttons)
        tooltips.append(button->toolTip());
    return tooltips;
}

QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items.append(action->isSeparator() ? u"-"_s : action->text());
    return items;
}

QAction* menuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A shown queue pane over its own model.
struct ShownPane {
    explicit ShownPane(std::vector<DownloadJob> jobs)
    {
        model.reset(std::move(jobs));
        pane.resize(760, 500);
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    // Moves the pointer over the card of `row`, so the overlay's real buttons lie on it.
    void hover(int row)
    {
        const QRect card = CardListView::cardRect(pane.list()->visualRect(model.index(row)));
        QTest::mouseMove(pane.list()->viewport(), card.center());
    }

    test::RecordingFileActions files;
    JobListModel model;
    QueuePane pane { model, files };
};

} // namespace

TEST(QueuePaneTest, EachStateHasItsLookButtonsAndMenu)
{
    struct Case {
        const char* name;
        DownloadJob job;
        QString badge;
        QString symbol;
        ThemeColor color;
        bool filled;
        bool animates;
        QStringList buttons;
        QStringList menu;
    };
    const QString remove = u"Remove from list"_s;
    const QStringList retryButtons { u"Retry"_s, remove };
    const QStringList cancelButtons { u"Pause"_s, u"Cancel"_s, remove };
    const QStringList resumeButtons { u"Resume"_s, u"Cancel"_s, remove };
    const QStringList plainMenu { u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList cancelMenu { u"Pause"_s, u"Cancel"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList resumeMenu { u"Resume"_s, u"Cancel"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    DownloadJob list = jobIn(JobState::awaitingChoice);
    list.pendingItems.resize(60);
    const QStringList retryMenu { u"Retry"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };

    DownloadJob doneAudio = jobIn(JobState::completed, audio(AudioFormat::mp3));
    doneAudio.outputFiles = { u"/music/song.mp3"_s, u"/music/song.jpg"_s };
    DownloadJob failed = jobIn(JobState::failed);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
    DownloadJob cancelled = jobIn(JobState::cancelled);
    cancelled.errorMessage = u"A message left from an earlier failure."_s;
    DownloadJob halfway = jobIn(JobState::downloading);
    halfway.progress.downloadedBytes = 1'500'000;
    halfway.progress.totalBytes = 3'000'000;

    const Case cases[] = {
        { "inspecting", jobIn(JobState::inspecting), u"Checking"_s, u"magnifyingglass"_s, Theme::neutral(), false, true,
            cancelButtons, cancelMenu },
        { "queued", jobIn(JobState::queued), u"Queued"_s, u"clock"_s, Theme::neutral(), false, false, { remove },
            plainMenu },
        { "preparing", jobIn(JobState::preparing), u"Starting"_s, u"arrow.down"_s, Theme::info(), true, true,
            cancelButtons, cancelMenu },
        { "downloading with a known total", halfway, u"Downloading"_s, u"arrow.down"_s, Theme::accent(), true, false,
            cancelButtons, cancelMenu },
        { "recording", jobIn(JobState::recording), u"Live"_s, u"dot.radiowaves.left.and.right"_s, Theme::danger(), true,
            true, { u"Stop recording"_s, remove },
            { u"Stop Recording"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s } },
        { "merging", jobIn(JobState::merging), u"Finishing"_s, u"sparkles"_s, Theme::info(), true, true, cancelButtons,
            cancelMenu },
        { "converting", jobIn(JobState::converting), u"Finishing"_s, u"sparkles"_s, Theme::info(), true, true,
            cancelButtons, cancelMenu },
        { "completed audio with files", doneAudio, u"Done"_s, u"music.note"_s, Theme::success(), false, false,
            { u"Open"_s, u"Show in Folder"_s, remove },
            { u"Open"_s, u"Show in Folder"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s } },
        { "completed video without files", jobIn(JobState::completed), u"Done"_s, u"checkmark"_s, Theme::success(),
            false, false, { remove }, plainMenu },
        { "cancelled", cancelled, u"Stopped"_s, u"stop.fill"_s, Theme::neutral(), false, false, retryButtons,
            retryMenu },
        { "interrupted", jobIn(JobState::interrupted), u"Interrupted"_s, u"exclamationmark"_s, Theme::warning(), false,
            false, resumeButtons, resumeMenu },
        { "paused", jobIn(JobState::paused), u"Paused"_s, u"pause.fill"_s, Theme::warning(), false, false,
            resumeButtons, resumeMenu },
        { "list waiting for the choice", list, u"Choose"_s, u"list.bullet"_s, Theme::info(), false, false,
            { u"Download all 60 items"_s, u"Download the first 50"_s, u"Cancel"_s, remove },
            { u"Download All 60 Items"_s, u"Download the First 50"_s, u"Choose How Many…"_s, u"Cancel"_s,
                u"Copy Link"_s, u"-"_s, u"Remove from List"_s } },
        { "failed", failed, u"Failed"_s, u"exclamationmark"_s, Theme::danger(), false, false, retryButtons,
            { u"Retry"_s, u"Copy Link"_s, u"Copy Error Details"_s, u"-"_s, u"Remove from List"_s } },
        { "skipped", jobIn(JobState::skipped), u"Skipped"_s, u"forward.fill"_s, Theme::neutral(), false, false,
            retryButtons, retryMenu },
    };

    test::RecordingFileActions files;
    JobListModel model;
    QueuePane pane(model, files);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JobCardDelegate::Look look = JobCardDelegate::lookOf(c.job);
        EXPECT_EQ(look.label, c.badge);
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(look.filled, c.filled);
        EXPECT_EQ(JobCardDelegate::animates(c.job), c.animates);
        EXPECT_EQ(tooltipsOf(JobCardDelegate::buttonsFor(c.job)), c.buttons);
        EXPECT_EQ(JobCardDelegate::buttonCount(c.job), std::size_t(c.buttons.size()));
        const std::unique_ptr<QMenu> menu = pane.makeContextMenu(c.job);
        EXPECT_EQ(menu->title(), u"Actions"_s);
        // Every row's menu ends with the whole queue's Clear Finished.
        const QStringList expected = c.menu + QStringList { u"-"_s, u"Clear Finished"_s };
        EXPECT_EQ(itemsOf(*menu), expected);
    }
}

TEST(QueuePaneTest, CardsEndBelowTheirTileOrTheirFooterAndReadTitleStateAndProgress)
{
    ShownPane shown({});
    const JobCardDelegate& delegate = *shown.pane.delegate();
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 760, 0);
    const auto heightOf = [&](const DownloadJob& job) {
        shown.model.reset({ job });
        return delegate.sizeHint(option, shown.model.index(0)).height() - CardListView::rowSpacing;
    };

    DownloadJob failed = jobIn(JobState::failed);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable (caused by HTTPError)"_s;
    DownloadJob stopped = failed;
    stopped.state = JobState::cancelled;
    DownloadJob running = failed;
    running.state = JobState::downloading;
    DownloadJob failedWithoutMessage = jobIn(JobState::failed);
    DownloadJob longFailure = failed;
    longFailure.errorMessage = QString(2000, u'x');
    DownloadJob noted = jobIn(JobState::completed);
    noted.notice = u"Best available format."_s;
    DownloadJob failedWithNotice = failed;
    failedWithNotice.notice = noted.notice;

    const int oneLine = heightOf(failed);
    EXPECT_EQ(oneLine, 14 + 42 + 10 + 7 + QFontMetrics(JobCardDelegate::errorFont()).lineSpacing() + 7 + 14);
    EXPECT_EQ(heightOf(stopped), 14 + 42 + 14) << "a stopped job's leftover message shows no box";
    EXPECT_EQ(heightOf(failedWithoutMessage), 14 + 42 + 14);
    EXPECT_EQ(heightOf(running), 14 + 42 + 10 + 16 + 14);
    EXPECT_EQ(heightOf(longFailure),
        14 + 42 + 10 + 7 + JobCardDelegate::errorLines * QFontMetrics(JobCardDelegate::errorFont()).lineSpacing() + 7
            + 14)
        << "at most three lines";
    EXPECT_EQ(delegate.fittedError(failed, 600), u"Video unavailable"_s);
    // A finished download's notice has the same box; only a finished one shows it.
    EXPECT_EQ(heightOf(noted), oneLine);
    EXPECT_EQ(delegate.fittedError(noted, 600), u"Best available format."_s);
    EXPECT_EQ(delegate.fittedError(failedWithNotice, 600), u"Video unavailable"_s);
    noted.state = JobState::cancelled;
    EXPECT_EQ(heightOf(noted), 14 + 42 + 14);

    running.progress.downloadedBytes = 1'500'000;
    running.progress.totalBytes = 3'000'000;
    const JobCardDelegate::Layout layout = delegate.layoutFor(QRect(0, 0, 760, 100), running);
    EXPECT_EQ(layout.bar.height(), 6);
    shown.model.reset({ running });
    const QString spoken = running.displayTitle() + u", Downloading, 1.5 MB of 3.0 MB"_s;
    EXPECT_EQ(shown.model.index(0).data(Qt::AccessibleTextRole).toString(), spoken);
    // A screen reader finds the row in the list and hears that.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown.pane.list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), u"Downloads"_s);
    bool heard = false;
    for (int i = 0; i < list->childCount(); ++i) {
        if (QAccessibleInterface* child = list->child(i); child != nullptr && child->text(QAccessible::Name) == spoken)
            heard = true;
    }
    EXPECT_TRUE(heard);
}

TEST(QueuePaneTest, WithoutJobsTheInvitationShowsInsteadOfTheList)
{
    ShownPane shown({});
    EXPECT_TRUE(shown.pane.emptyView()->isVisible());
    EXPECT_FALSE(shown.pane.list()->isVisible());

    shown.model.apply({ { jobIn(JobState::queued) }, {}, {} });
    EXPECT_FALSE(shown.pane.emptyView()->isVisible());
    EXPECT_TRUE(shown.pane.list()->isVisible());

    shown.model.apply({ {}, { shown.model.jobAt(0).id }, {} });
    EXPECT_TRUE(shown.pane.emptyView()->isVisible());
}

// A finished download's notice is the overlay's text as a failure's explanation is, without a failure's detail, even
// right after the overlay stood on a failed card.
TEST(QueuePaneTest, TheHoveredCardOfADownloadWithANoticeShowsTheNotice)
{
    DownloadJob failed = jobIn(JobState::failed, FormatSelection::bestVideo(), 1);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
    failed.errorDetail = u"Long raw detail."_s;
    DownloadJob noted = jobIn(JobState::completed, FormatSelection::bestVideo(), 2);
    noted.outputFiles = { u"/videos/first.mp4"_s };
    noted.notice = u"The chosen format wasn't offered, so Quillora downloaded the best available one."_s;
    ShownPane shown({ failed, noted });
    ASSERT_EQ(shown.model.jobAt(0).id, noted.id) << "newest first";

    shown.hover(1);
    JobRowOverlay& overlay = *shown.pane.overlay();
    ASSERT_EQ(overlay.jobId(), failed.id);
    EXPECT_EQ(overlay.errorLabel()->toolTip(), u"Long raw detail."_s);
    shown.hover(0);
    ASSERT_EQ(overlay.jobId(), noted.id);
    EXPECT_TRUE(overlay.errorLabel()->isVisible());
    EXPECT_EQ(overlay.errorLabel()->fullText(), *noted.notice);
    EXPECT_TRUE(overlay.errorLabel()->toolTip().isEmpty());
}

TEST(QueuePaneTest, TheHoveredCardGetsRealButtonsThatReachTheirReceiversWithItsJob)
{
    DownloadJob failed = jobIn(JobState::failed, FormatSelection::bestVideo(), 1);
    failed.outputFiles = { u"/videos/first.mp4"_s, u"/videos/second.srt"_s };
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
    failed.errorDetail = u"Long raw detail."_s;
    const DownloadJob running = jobIn(JobState::downloading, FormatSelection::bestVideo(), 2);
    ShownPane shown({ failed, running });
    ASSERT_EQ(shown.model.jobAt(0).id, running.id) << "newest first";

    shown.hover(1);
    JobRowOverlay& overlay = *shown.pane.overlay();
    ASSERT_EQ(overlay.jobId(), failed.id);
    EXPECT_EQ(tooltipsOf(overlay.buttons()),
        QStringList({ u"Retry"_s, u"Open"_s, u"Show in Folder"_s, u"Remove from list"_s }));
    EXPECT_TRUE(overlay.errorLabel()->isVisible());
    EXPECT_EQ(overlay.errorLabel()->fullText(), u"Video unavailable"_s);
    EXPECT_TRUE(overlay.errorLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(overlay.errorLabel()->toolTip(), u"Long raw detail."_s);

    QSignalSpy retried(&shown.pane, &QueuePane::retryRequested);
    QSignalSpy removed(&shown.pane, &QueuePane::removeRequested);
    for (IconButton* button : overlay.buttons())
        QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(retried.size(), 1);
    EXPECT_EQ(retried.at(0).at(0).toUuid(), failed.id);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toUuid(), failed.id);
    EXPECT_EQ(shown.files.opened, QStringList { u"/videos/first.mp4"_s });
    EXPECT_EQ(shown.files.revealed, QStringList { u"/videos/first.mp4"_s });

    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(failed);
    menuItem(*menu, u"Copy Error Details"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Long raw detail."_s);
    menuItem(*menu, u"Copy Link"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), failed.url);

    // The same overlay moves to the other card, with that card's buttons; its job's progress keeps them.
    shown.hover(0);
    ASSERT_EQ(overlay.jobId(), running.id);
    EXPECT_FALSE(overlay.errorLabel()->isVisible());
    const QList<IconButton*> before = overlay.buttons();
    DownloadJob progressed = running;
    progressed.progress.downloadedBytes = 1000;
    shown.model.apply({ { progressed }, {}, {} });
    EXPECT_EQ(overlay.buttons(), before);
    QSignalSpy cancelled(&shown.pane, &QueuePane::cancelRequested);
    const QList<IconButton*> buttons = overlay.buttons();
    const auto cancel = std::find_if(buttons.begin(), buttons.end(),
        [](const IconButton* button) { return button->objectName() == u"cancelButton"_s; });
    ASSERT_NE(cancel, buttons.end());
    QTest::mouseClick(*cancel, Qt::LeftButton);
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).toUuid(), running.id);

    // Open and reveal do nothing for a job without files.
    shown.pane.perform(JobCardDelegate::Action::open, running.id);
    shown.pane.perform(JobCardDelegate::Action::reveal, running.id);
    EXPECT_EQ(shown.files.opened.size(), 1);
    EXPECT_EQ(shown.files.revealed.size(), 1);
}

TEST(QueuePaneTest, AWaitingListIsDownloadedWholeByItsFirstFiftyOrByAChosenCount)
{
    DownloadJob list = jobIn(JobState::awaitingChoice);
    list.pendingItems.resize(60);
    list.metadata = MediaMetadata {};
    list.metadata->title = u"Конференция 2026"_s;
    ShownPane shown({ list });
    QSignalSpy chosen(&shown.pane, &QueuePane::listItemsChosen);

    shown.hover(0);
    for (IconButton* button : shown.pane.overlay()->buttons()) {
        if (button->objectName() == u"downloadAllButton"_s || button->objectName() == u"downloadFirstButton"_s)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.at(0).at(1).value<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(chosen.at(1).at(1).value<std::optional<int>>(), std::optional<int>(50));

    // The count is asked for, bounded by the list's length; cancelling the question chooses nothing.
    for (const bool accept : { false, true }) {
        const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(list);
        menuItem(*menu, u"Choose How Many…"_s)->trigger();
        auto* dialog = shown.pane.findChild<QInputDialog*>(u"listCountDialog"_s);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->labelText().contains(u"“Конференция 2026”"_s));
        EXPECT_EQ(dialog->intValue(), 50);
        EXPECT_EQ(dialog->intMaximum(), 60);
        EXPECT_EQ(dialog->intMinimum(), 1);
        dialog->setIntValue(7);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shown.pane.findChild<QInputDialog*>(u"listCountDialog"_s), nullptr) << "closed and gone";
    }
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_EQ(chosen.at(2).at(0).toUuid(), list.id);
    EXPECT_EQ(chosen.at(2).at(1).value<std::optional<int>>(), std::optional<int>(7));
}

TEST(QueuePaneTest, TheButtonsPaintedOnARowAtRestStandWhereTheRealOnesComeInBothDirections)
{
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        ShownPane shown({ jobIn(JobState::downloading, FormatSelection::bestVideo(), 1) });
        shown.pane.setLayoutDirection(direction);
        shown.hover(0);
        const QList<IconButton*> buttons = shown.pane.overlay()->buttons();
        ASSERT_EQ(buttons.size(), 3) << "pause, cancel, remove";
        const QPoint row = buttons.front()->parentWidget()->geometry().topLeft();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect painted
                = CardListView::buttonFaceRect(QPointF(row), i, buttons.size(), direction).toAlignedRect();
            EXPECT_EQ(buttons.at(i)->geometry().translated(row), painted)
                << buttons.at(i)->objectName().toStdString() << (direction == Qt::RightToLeft ? " mirrored" : "");
        }
    }
}

TEST(QueuePaneTest, TheKeyboardsRowGetsTheButtonsAndTheMenuKeyItsMenu)
{
    ShownPane shown({ jobIn(JobState::failed, FormatSelection::bestVideo(), 1),
        jobIn(JobState::completed, FormatSelection::bestVideo(), 2) });
    CardListView& list = *shown.pane.list();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.pane));
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(shown.pane.overlay()->jobId(), shown.model.jobAt(0).id);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(shown.pane.overlay()->jobId(), shown.model.jobAt(1).id);

    QModelIndex asked;
    QObject::connect(&list, &CardListView::contextMenuRequested, [&](const QModelIndex& index) { asked = index; });
    // The pane opens the menu; it is closed as soon as it shows.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(&list, &fromKeyboard);
    EXPECT_EQ(asked.row(), 1);

    // Shift+F10 does what the menu key does, for keyboards without one.
    asked = {};
    QTest::keyClick(&list, Qt::Key_Up);
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(asked.row(), 0);
}

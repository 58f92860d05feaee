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
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// The second goes into both the address and the timestamp, so jobs made with different seconds
// differ in both. The model lists the newest first, which means a job made with second 2 lands
// above one made with second 1; tests that name rows by number rely on this.
DownloadJob jobIn(JobState state, FormatSelection format = FormatSelection::bestVideo(), int second = 0)
{
    DownloadJob job = DownloadJob::create(u"https://www.youtube.com/watch?v="_s + QString::number(second), format,
        QDateTime::fromString(u"2024-03-05T10:00:00Z"_s, Qt::ISODate).addSecs(second));
    // The state is set directly on the finished job, so a test can begin in any state without
    // walking through the ones before it.
    job.state = state;
    return job;
}

// Only the mode and the audio format are set; the rest of the selection keeps its defaults.
FormatSelection audio(AudioFormat format)
{
    FormatSelection selection;
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

// Reads the tooltips of the button descriptions the delegate works out for a job. The overload
// below reads them from the overlay's widgets, so both can be held against plain lists of strings.
// The order is kept, since the order of the buttons is part of what is tested.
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

// Flattens a menu to its texts with "-" for a separator, so one comparison covers wording, order
// and grouping.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items.append(action->isSeparator() ? u"-"_s : action->text());
    return items;
}

// Finds the first item whose text matches exactly, including letter case, counts and the "…"
// character, and gives nullptr when there is none. A changed label in the menu therefore has to be
// changed in the tests that trigger it too.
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
        // The model is filled before the pane is shown, so the first layout already has the rows.
        // Waiting for the exposed window matters because the tests go on to use row rectangles,
        // visibility and mouse positions.
        model.reset(std::move(jobs));
        pane.resize(760, 500);
        pane.show();
        // A constructor can't use the ASSERT macros, which return from the function, so a window
        // that isn't exposed is reported here and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    // Moves the pointer over the card of `row`, so the overlay's real buttons lie on it.
    void hover(int row)
    {
        // The row's rectangle also holds the spacing between cards, so the pointer aims at the
        // middle of the card itself. Both the rectangle and the mouse event use the coordinates of
        // the viewport, which is the widget that gets an item view's mouse events.
        const QRect card = CardListView::cardRect(pane.list()->visualRect(model.index(row)));
        QTest::mouseMove(pane.list()->viewport(), card.center());
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the model and the file actions exist before the pane is given them and outlive
    // it.
    test::RecordingFileActions files;
    JobListModel model;
    QueuePane pane { model, files };
};

} // namespace

// Runs one table through the delegate's static functions and the pane's menu builder. A new look,
// button or menu item for a state is a change to its row in the table.
TEST(QueuePaneTest, EachStateHasItsLookButtonsAndMenu)
{
    // The rows are filled by position, so the two neighbouring bools are easily swapped: filled
    // comes first, then animates. The buttons are listed by tooltip, and the menu without the
    // ending that every row shares.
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
    // Tooltips are written in sentence case and menu items in title case ("Remove from list" but
    // "Remove from List"). The comparisons tell them apart, so each text is needed in both forms.
    const QString remove = u"Remove from list"_s;
    const QStringList retryButtons { u"Retry"_s, remove };
    const QStringList cancelButtons { u"Pause"_s, u"Cancel"_s, remove };
    const QStringList resumeButtons { u"Resume"_s, u"Cancel"_s, remove };
    const QStringList plainMenu { u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList cancelMenu { u"Pause"_s, u"Cancel"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList resumeMenu { u"Resume"_s, u"Cancel"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    DownloadJob list = jobIn(JobState::awaitingChoice);
    // Sixty items are more than fifty, so the row can offer both the whole list and its first 50,
    // and the 60 appears in the button's and the menu item's text.
    list.pendingItems.resize(60);
    const QStringList retryMenu { u"Retry"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };

    DownloadJob doneAudio = jobIn(JobState::completed, audio(AudioFormat::mp3));
    // With files the card offers Open and Show in Folder. The completed video further down has
    // none, so its only button is Remove from list.
    doneAudio.outputFiles = { u"/music/song.mp3"_s, u"/music/song.jpg"_s };
    DownloadJob failed = jobIn(JobState::failed);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
    DownloadJob cancelled = jobIn(JobState::cancelled);
    // The message is there to be ignored: a cancelled job's menu has no Copy Error Details, while
    // the failed job's menu has it.
    cancelled.errorMessage = u"A message left from an earlier failure."_s;
    DownloadJob halfway = jobIn(JobState::downloading);
    // Half of a known total gives a bar that can stand still between updates, so this case expects
    // no animation. The preparing, merging and converting jobs have no total set and are expected
    // to animate.
    halfway.progress.downloadedBytes = 1'500'000;
    halfway.progress.totalBytes = 3'000'000;

    // Two rows are less regular than the rest. A queued job has no Cancel button although its menu
    // has the item, and a recording can't be paused, only stopped, in both places.
    const Case cases[] = {
        { "inspecting", jobIn(JobState::inspecting), u"Checking"_s, u"magnifyingglass"_s, Theme::neutral(), false, true,
            cancelButtons, cancelMenu },
        { "queued", jobIn(JobState::queued), u"Queued"_s, u"clock"_s, Theme::neutral(), false, false,
            { u"Pause"_s, remove }, cancelMenu },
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

    // The model stays empty here: the menu is made from the job passed in, so the cases need no
    // rows and can share one pane.
    test::RecordingFileActions files;
    JobListModel model;
    QueuePane pane(model, files);
    for (const Case& c : cases) {
        // The checks don't stop the loop, so a failure needs the name of its case to be traced
        // back to a row of the table.
        SCOPED_TRACE(c.name);
        const JobCardDelegate::Look look = JobCardDelegate::lookOf(c.job);
        EXPECT_EQ(look.label, c.badge);
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(look.filled, c.filled);
        EXPECT_EQ(JobCardDelegate::animates(c.job), c.animates);
        EXPECT_EQ(tooltipsOf(JobCardDelegate::buttonsFor(c.job)), c.buttons);
        // The count is a function of its own beside the list of buttons, and the two must agree
        // for every state. The cast only avoids comparing a signed size with an unsigned one.
        EXPECT_EQ(JobCardDelegate::buttonCount(c.job), std::size_t(c.buttons.size()));
        // The menu belongs to the caller and goes away at the end of each pass.
        const std::unique_ptr<QMenu> menu = pane.makeContextMenu(c.job);
        EXPECT_EQ(menu->title(), u"Actions"_s);
        // Every row's menu ends with the whole queue's Clear Finished.
        const QStringList expected = c.menu + QStringList { u"-"_s, u"Clear Finished"_s };
        EXPECT_EQ(itemsOf(*menu), expected);
    }
}

// Checks the heights as sums of their parts, then the text in the box, then what a screen reader
// is told. The heights use the real font's line spacing, so they hold whatever font the machine
// has.
TEST(QueuePaneTest, CardsEndBelowTheirTileOrTheirFooterAndReadTitleStateAndProgress)
{
    ShownPane shown({});
    const JobCardDelegate& delegate = *shown.pane.delegate();
    QStyleOptionViewItem option;
    // Only the width is given, with a height of 0, so the height must come from the job's content.
    option.rect = QRect(0, 0, 760, 0);
    // Puts the job in the model as its only row and takes the row spacing off the hint, which
    // leaves the height of the card alone. Each call replaces the row of the call before.
    const auto heightOf = [&](const DownloadJob& job) {
        shown.model.reset({ job });
        return delegate.sizeHint(option, shown.model.index(0)).height() - CardListView::rowSpacing;
    };

    DownloadJob failed = jobIn(JobState::failed);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable (caused by HTTPError)"_s;
    // The copies differ from the failed job in one field each, so a difference in height can only
    // come from that field.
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
    // Without a box the card is 14 + 42 + 14 = 70 high. The box adds 10 + 7 + 7 = 24 and one line
    // of text, so a font with a line spacing of 15 gives 109.
    EXPECT_EQ(oneLine, 14 + 42 + 10 + 7 + QFontMetrics(JobCardDelegate::errorFont()).lineSpacing() + 7 + 14);
    EXPECT_EQ(heightOf(stopped), 14 + 42 + 14) << "a stopped job's leftover message shows no box";
    EXPECT_EQ(heightOf(failedWithoutMessage), 14 + 42 + 14);
    // A running job also ignores the leftover message. It gets a footer of 16 under a gap of 10
    // instead, which makes 96.
    EXPECT_EQ(heightOf(running), 14 + 42 + 10 + 16 + 14);
    EXPECT_EQ(heightOf(longFailure),
        14 + 42 + 10 + 7 + JobCardDelegate::errorLines * QFontMetrics(JobCardDelegate::errorFont()).lineSpacing() + 7
            + 14)
        << "at most three lines";
    // The shown text loses the "ERROR: [youtube] abc:" in front and the "(caused by HTTPError)"
    // behind. The message in the job is not touched by this.
    EXPECT_EQ(delegate.fittedError(failed, 600), u"Video unavailable"_s);
    // A finished download's notice has the same box; only a finished one shows it.
    EXPECT_EQ(heightOf(noted), oneLine);
    EXPECT_EQ(delegate.fittedError(noted, 600), u"Best available format."_s);
    // When a job has both texts, a failed one shows its error rather than its notice.
    EXPECT_EQ(delegate.fittedError(failedWithNotice, 600), u"Video unavailable"_s);
    // The same notice on a cancelled job adds nothing, and the height falls back to 70.
    noted.state = JobState::cancelled;
    EXPECT_EQ(heightOf(noted), 14 + 42 + 14);

    running.progress.downloadedBytes = 1'500'000;
    running.progress.totalBytes = 3'000'000;
    const JobCardDelegate::Layout layout = delegate.layoutFor(QRect(0, 0, 760, 100), running);
    EXPECT_EQ(layout.bar.height(), 6);
    shown.model.reset({ running });
    // Sizes are spoken in decimal units: 1,500,000 bytes is 1.5 MB here, where units of 1024 would
    // give 1.4.
    const QString spoken = running.displayTitle() + u", Downloading, 1.5 MB of 3.0 MB"_s;
    EXPECT_EQ(shown.model.index(0).data(Qt::AccessibleTextRole).toString(), spoken);
    // A screen reader finds the row in the list and hears that.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown.pane.list());
    // Has to stop the test, since the lines below use the pointer.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), u"Downloads"_s);
    bool heard = false;
    // Searches all the children, because a view may expose more than its rows and the row's
    // position among them is not what is tested. A child can be null, so that is checked before
    // its text is read.
    for (int i = 0; i < list->childCount(); ++i) {
        if (QAccessibleInterface* child = list->child(i); child != nullptr && child->text(QAccessible::Name) == spoken)
            heard = true;
    }
    EXPECT_TRUE(heard);
}

// The two views must swap on every change between no rows and some rows, so the test goes from
// empty to filled and back.
TEST(QueuePaneTest, WithoutJobsTheInvitationShowsInsteadOfTheList)
{
    ShownPane shown({});
    EXPECT_TRUE(shown.pane.emptyView()->isVisible());
    EXPECT_FALSE(shown.pane.list()->isVisible());

    // The first list passed to apply holds jobs that are new or changed, and the second the ids to
    // take out. A job the model doesn't know yet is added, as here; a known one is updated.
    shown.model.apply({ { jobIn(JobState::queued) }, {}, {} });
    EXPECT_FALSE(shown.pane.emptyView()->isVisible());
    EXPECT_TRUE(shown.pane.list()->isVisible());

    // The job was made inside the call above, so its id has to be read back from the model.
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
    // The hovers below name rows by number, so the order is checked before anything depends on it.
    ASSERT_EQ(shown.model.jobAt(0).id, noted.id) << "newest first";

    shown.hover(1);
    JobRowOverlay& overlay = *shown.pane.overlay();
    ASSERT_EQ(overlay.jobId(), failed.id);
    // Shows that the shared label really carried the detail. Without this step the empty tooltip
    // at the end would prove nothing about it being cleared.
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
    // A failed job can still have files, which brings all four buttons onto one card. The second
    // file is there to show that Open and Show in Folder take the first.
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

    QSignalSpy requested(&shown.pane, &QueuePane::actionRequested);
    // Four clicks give only two signals. Retry and Remove leave the pane as actionRequested, while
    // Open and Show in Folder go straight to the file actions, which record them.
    for (IconButton* button : overlay.buttons())
        QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested.at(0).at(0).value<JobAction>(), JobAction::retry);
    // The ids come as a list even for a single card, because the same signal also serves groups
    // and several chosen rows.
    EXPECT_EQ(requested.at(0).at(1).value<QList<QUuid>>(), QList<QUuid> { failed.id });
    EXPECT_EQ(requested.at(1).at(0).value<JobAction>(), JobAction::remove);
    EXPECT_EQ(requested.at(1).at(1).value<QList<QUuid>>(), QList<QUuid> { failed.id });
    EXPECT_EQ(shown.files.opened, QStringList { u"/videos/first.mp4"_s });
    EXPECT_EQ(shown.files.revealed, QStringList { u"/videos/first.mp4"_s });

    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(failed);
    // The clipboard gets the raw detail, not the short message that the card shows.
    menuItem(*menu, u"Copy Error Details"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Long raw detail."_s);
    menuItem(*menu, u"Copy Link"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), failed.url);

    // The same overlay moves to the other card, with that card's buttons; its job's progress keeps them.
    shown.hover(0);
    ASSERT_EQ(overlay.jobId(), running.id);
    EXPECT_FALSE(overlay.errorLabel()->isVisible());
    // The list holds pointers, so the comparison below fails if a progress update builds new
    // buttons, even when they look the same. Progress arrives while the user may be pressing a
    // button, and replacing it between press and release would lose the click.
    const QList<IconButton*> before = overlay.buttons();
    DownloadJob progressed = running;
    progressed.progress.downloadedBytes = 1000;
    shown.model.apply({ { progressed }, {}, {} });
    EXPECT_EQ(overlay.buttons(), before);
    // A second spy starts its count at zero, so the earlier Retry and Remove don't have to be
    // subtracted.
    QSignalSpy cancelled(&shown.pane, &QueuePane::actionRequested);
    const QList<IconButton*> buttons = overlay.buttons();
    // The button is looked up by object name, which doesn't depend on its position or its tooltip.
    const auto cancel = std::find_if(buttons.begin(), buttons.end(),
        [](const IconButton* button) { return button->objectName() == u"cancelButton"_s; });
    ASSERT_NE(cancel, buttons.end());
    QTest::mouseClick(*cancel, Qt::LeftButton);
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).value<JobAction>(), JobAction::cancel);
    EXPECT_EQ(cancelled.at(0).at(1).value<QList<QUuid>>(), QList<QUuid> { running.id });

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
    // A title outside ASCII must reach the dialog's text unharmed, inside its curly quotes.
    list.metadata->title = u"Конференция 2026"_s;
    ShownPane shown({ list });
    QSignalSpy chosen(&shown.pane, &QueuePane::listItemsChosen);

    shown.hover(0);
    // Only the two download buttons are clicked; Cancel and Remove on the same card are passed
    // over. The checks below count on Download all coming before Download the first 50.
    for (IconButton* button : shown.pane.overlay()->buttons()) {
        if (button->objectName() == u"downloadAllButton"_s || button->objectName() == u"downloadFirstButton"_s)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(chosen.size(), 2);
    // No number means the whole list, whatever its length, and a number means that many items from
    // its start.
    EXPECT_EQ(chosen.at(0).at(1).value<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(chosen.at(1).at(1).value<std::optional<int>>(), std::optional<int>(50));

    // The count is asked for, bounded by the list's length; cancelling the question chooses nothing.
    for (const bool accept : { false, true }) {
        const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(list);
        menuItem(*menu, u"Choose How Many…"_s)->trigger();
        // The trigger returns while the dialog is still open, so the test can reach it as a named
        // child of the pane and fill it in.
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
        // Deletions put off with deleteLater wait for an event loop, and the test doesn't run one
        // of its own, so they are sent by hand. Otherwise the next round could find the old dialog
        // under the same name.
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
        // The direction is set before the hover, so the overlay is laid out for it when it comes
        // to the card.
        shown.pane.setLayoutDirection(direction);
        shown.hover(0);
        const QList<IconButton*> buttons = shown.pane.overlay()->buttons();
        ASSERT_EQ(buttons.size(), 3) << "pause, cancel, remove";
        // A button's geometry is relative to its parent, while the painted rectangle starts from
        // the row's corner. Shifting by the parent's corner brings both into the same coordinates:
        // a button at (600, 5) in a parent at (0, 10) is compared at (600, 15).
        const QPoint row = buttons.front()->parentWidget()->geometry().topLeft();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // The painted face has fractional coordinates. It is widened to the smallest
            // whole-pixel rectangle around it before it is compared with a widget's geometry.
            const QRect painted
                = CardListView::buttonFaceRect(QPointF(row), i, buttons.size(), direction).toAlignedRect();
            EXPECT_EQ(buttons.at(i)->geometry().translated(row), painted)
                << buttons.at(i)->objectName().toStdString() << (direction == Qt::RightToLeft ? " mirrored" : "");
        }
    }
}

TEST(QueuePaneTest, TheKeyboardsRowGetsTheButtonsAndTheMenuKeyItsMenu)
{
    // The completed job is newer and takes row 0, so the failed one is in row 1.
    ShownPane shown({ jobIn(JobState::failed, FormatSelection::bestVideo(), 1),
        jobIn(JobState::completed, FormatSelection::bestVideo(), 2) });
    CardListView& list = *shown.pane.list();
    list.setFocus();
    // Focus set in a window that isn't active takes effect only once it is, so the keyboard checks
    // wait for that.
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
    // An event from the keyboard carries no useful position, so the row has to come from the
    // current index, which Key_Down left at 1.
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

// Nothing the window offers is refused: every button and menu item of a row, in every state, names an action the
// job allows, and the queue accepts exactly those (its own tests hold it to the same table).
TEST(QueuePaneTest, EveryActionARowOffersIsOneItsJobAllows)
{
    // Walks the states by number and takes the count from the table of names, so a state added
    // there is covered without a change here. This needs the enum's values to run from 0 without
    // gaps.
    for (std::size_t s = 0; s < RawValues<JobState>::names.size(); ++s) {
        for (const bool withFiles : { false, true }) {
            DownloadJob job = jobIn(JobState(s));
            // Each job gets an error message and waiting items whatever its state, so that offers
            // which depend on them are made and get checked.
            job.errorMessage = u"Something went wrong."_s;
            job.pendingItems.resize(60);
            if (withFiles)
                job.outputFiles = { u"/videos/clip.mp4"_s };
            SCOPED_TRACE(rawValue(JobState(s)).toStdString() + (withFiles ? " with files" : ""));
            // Buttons and menu items go into one list. An action offered in both places is simply
            // checked twice.
            std::vector<JobCardDelegate::Action> offered;
            for (const JobCardDelegate::Button& button : JobCardDelegate::buttonsFor(job))
                offered.push_back(button.action);
            for (const JobCardDelegate::MenuItem& item : JobCardDelegate::menuFor(job))
                offered.push_back(item.action);
            for (const JobCardDelegate::Action action : offered) {
                // Each offered action must have a counterpart in the queue, Open and Show in
                // Folder included. The assertion has to stop the test, since an empty optional
                // can't be read.
                const std::optional<JobAction> queueAction = JobCardDelegate::jobAction(action);
                ASSERT_TRUE(queueAction.has_value()) << int(action);
                EXPECT_TRUE(canPerform(*queueAction, job)) << int(action);
            }
            // A running job can always be taken off the list: it is stopped first.
            EXPECT_NE(std::find(offered.begin(), offered.end(), JobCardDelegate::Action::remove), offered.end());
        }
    }
}

// A list's items sit under a header in the list's order; the header sums them up, folds them away and acts on all.
TEST(QueuePaneTest, AListIsAGroupUnderAHeaderThatFoldsAndActsOnAllItsItems)
{
    const JobGroup group { QUuid::createUuid(), u"https://example.com/feed.xml"_s, u"Weekly Clips"_s };
    std::vector<DownloadJob> items;
    for (int i = 0; i < 3; ++i) {
        // All three items get the same second, so their times can't decide the order and it has to
        // come from the list. The states differ so that each action of the group fits only some of
        // them.
        DownloadJob item = jobIn(i == 0 ? JobState::downloading : i == 1 ? JobState::failed : JobState::queued, {}, 5);
        item.url = u"https://example.com/item"_s + QString::number(i + 1);
        item.metadata = MediaMetadata {};
        item.metadata->title = u"Item "_s + QString::number(i + 1);
        item.group = group;
        items.push_back(item);
    }
    // Second 1 is earlier than the items' 5, so this job stands below the whole group.
    const DownloadJob older = jobIn(JobState::completed, {}, 1);
    std::vector<DownloadJob> all = items;
    all.push_back(older);
    ShownPane shown(all);
    // One header, three items and the older job make five rows.
    ASSERT_EQ(shown.model.rowCount(), 5);
    EXPECT_TRUE(shown.model.isHeader(0));
    EXPECT_EQ(shown.model.index(0).data().toString(), u"Weekly Clips"_s);
    // The summary counts running and failed items separately. The queued one appears only in the
    // total of 3.
    EXPECT_EQ(shown.model.index(0).data(Qt::AccessibleTextRole).toString(),
        u"Weekly Clips, 3 items  ·  1 running  ·  1 failed"_s);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown.model.rowOf(items[std::size_t(i)].id), i + 1) << "item 1 first";
    EXPECT_EQ(shown.model.rowOf(older.id), 4);

    shown.hover(0);
    JobRowOverlay& overlay = *shown.pane.overlay();
    // On a header the overlay carries the group's id in place of a job's, and perform accepts that
    // id in the same way.
    EXPECT_EQ(overlay.jobId(), group.id);
    EXPECT_EQ(tooltipsOf(overlay.buttons()),
        QStringList({ u"Hide the items"_s, u"Pause All"_s, u"Stop All"_s, u"Retry Failed"_s, u"Remove All"_s }));

    QSignalSpy requested(&shown.pane, &QueuePane::actionRequested);
    // An action on the group reaches only the items it fits: Retry goes to the failed one, and
    // Pause to the downloading and the queued one, in the list's order.
    shown.pane.perform(JobCardDelegate::Action::retry, group.id);
    shown.pane.perform(JobCardDelegate::Action::pause, group.id);
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested.at(0).at(1).value<QList<QUuid>>(), QList<QUuid> { items[1].id }) << "the failed one only";
    EXPECT_EQ(requested.at(1).at(1).value<QList<QUuid>>(), (QList<QUuid> { items[0].id, items[2].id }));

    // An item's progress moves the combined bar, and only the bar is said to have changed on the header.
    QSignalSpy changed(&shown.model, &QAbstractItemModel::dataChanged);
    DownloadJob halfway = items[0];
    halfway.progress.totalBytes = 1000;
    halfway.progress.downloadedBytes = 500;
    shown.model.apply({ { halfway }, {}, {} });
    // The item's own row reports first and the header's second. Naming only the progress role lets
    // a listener leave the header's title and buttons alone.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(1).at(2).value<QList<int>>(), QList<int> { JobListModel::ProgressRole });
    // The group's progress is the mean over all its items: 500 of 1000 bytes is 0.5 for one, and
    // the failed and queued ones add 0, so it is 0.5 / 3, or about 0.17.
    EXPECT_DOUBLE_EQ(shown.model.group(group.id)->progress, 0.5 / 3);

    // Folding takes the items' rows out in one run; the header's jobs are still all three.
    QSignalSpy removed(&shown.model, &QAbstractItemModel::rowsRemoved);
    shown.pane.perform(JobCardDelegate::Action::toggleFold, group.id);
    ASSERT_EQ(removed.size(), 1);
    // The signal's arguments are the parent, the first row and the last row, both included, so 1
    // to 3 are the three items.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 3);
    EXPECT_EQ(shown.model.rowCount(), 2);
    // A folded item has no row, though the model still knows the job. Code that looks up a row
    // must be ready for -1.
    EXPECT_EQ(shown.model.rowOf(items[0].id), -1);
    EXPECT_EQ(shown.model.jobIdsOf({ shown.model.index(0) }), (QList<QUuid> { items[0].id, items[1].id, items[2].id }));
    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(shown.model.index(0));
    // The counts come from the hidden items: two can be paused or stopped, one can be retried and
    // three removed. The first entry now offers to show them.
    EXPECT_EQ(itemsOf(*menu),
        QStringList({ u"Show Items"_s, u"Pause 2 Items"_s, u"Stop 2 Items"_s, u"Retry 1 Failed Item"_s,
            u"Copy List Link"_s, u"-"_s, u"Remove All 3 Items"_s, u"-"_s, u"Clear Finished"_s }));
    // The keyboard unfolds it (Right, or Left when the window reads right to left).
    shown.pane.list()->setCurrentIndex(shown.model.index(0));
    QTest::keyClick(shown.pane.list(), Qt::Key_Right);
    EXPECT_EQ(shown.model.rowCount(), 5);

    // When every item is gone, so is the header.
    shown.model.apply({ {}, { items[0].id, items[1].id, items[2].id }, {} });
    EXPECT_EQ(shown.model.rowCount(), 1);
    EXPECT_EQ(shown.model.rowOfGroup(group.id), -1);
}

// Rows are chosen as in any desktop list; the menu of a chosen row acts on all of them with counts, and Delete asks
// once when more than one of them is running.
TEST(QueuePaneTest, ChosenRowsAreActedOnTogetherAndDeleteAsksBeforeStoppingSeveralDownloads)
{
    // The two failed jobs are the newer ones, so they fill rows 0 and 1 and the running ones rows
    // 2 and 3. The run of rows clicked further down depends on this.
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.push_back(jobIn(i < 2 ? JobState::downloading : JobState::failed, {}, i));
    ShownPane shown(jobs);
    CardListView* list = shown.pane.list();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(shown.pane.selectedJobIds().size(), 4);

    // Row 1 is among the chosen rows, so the menu speaks for all four. Each count covers only the
    // jobs an action fits, which is why Pause says 2 and Remove says 4.
    const std::unique_ptr<QMenu> menu = shown.pane.makeContextMenu(shown.model.index(1));
    EXPECT_EQ(itemsOf(*menu),
        QStringList({ u"Pause 2 Jobs"_s, u"Stop 2 Jobs"_s, u"Retry 2 Jobs"_s, u"-"_s, u"Copy 4 Links"_s, u"-"_s,
            u"Remove 4 Jobs"_s, u"-"_s, u"Clear Finished"_s }));
    menuItem(*menu, u"Copy 4 Links"_s)->trigger();
    // There is one link to a line and no line break at the end, which would make a fifth, empty
    // part.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n').size(), 4);
    {
        QSignalSpy paused(&shown.pane, &QueuePane::actionRequested);
        menuItem(*menu, u"Pause 2 Jobs"_s)->trigger(); // jobs without files among the chosen
        ASSERT_EQ(paused.size(), 1);
        EXPECT_EQ(paused.at(0).at(1).value<QList<QUuid>>().size(), 2);
    }

    // Begins after the Pause check, so the first request it can hold comes from a confirmed
    // Delete.
    QSignalSpy requested(&shown.pane, &QueuePane::actionRequested);
    QTest::keyClick(list, Qt::Key_Delete);
    // The question stays open after the key press returns, and the pane hands it out so the test
    // can answer it.
    QMessageBox* question = shown.pane.removeConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->defaultButton()->text(), u"Remove"_s);
    QTest::keyClick(question, Qt::Key_Escape);
    // Lets the closing of the question be handled before checking that nothing was requested.
    QCoreApplication::processEvents();
    EXPECT_TRUE(requested.isEmpty()) << "Escape keeps them";

    QTest::keyClick(list, Qt::Key_Delete);
    question = shown.pane.removeConfirmation();
    ASSERT_NE(question, nullptr);
    // Return presses the default button, which was checked above to be Remove.
    QTest::keyClick(question, Qt::Key_Return);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.at(0).at(0).value<JobAction>(), JobAction::remove);
    EXPECT_EQ(requested.at(0).at(1).value<QList<QUuid>>().size(), 4);

    // Shift+click chooses a run of rows; one running job among them is removed without a question.
    // On the titles: a failed card's error text below is a label of its own.
    const auto title = [&](int row) { return list->visualRect(shown.model.index(row)).topLeft() + QPoint(120, 20); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, title(0));
    // Rows 0 to 2 hold two failed jobs and one running one. The model still has all four rows,
    // because the confirmed request was only recorded by the spy.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, title(2));
    EXPECT_EQ(shown.pane.selectedJobIds().size(), 3);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(shown.pane.removeConfirmation(), nullptr);
    // The second request comes straight from the key press, with no answer given to any question.
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested.at(1).at(1).value<QList<QUuid>>().size(), 3);
}

// A card that grows or shrinks (an item finishing, a failure's explanation) moves the rows below it, so no card is
// drawn over another and no strip of an old card stays between them.
TEST(QueuePaneTest, RowsBelowACardThatChangedItsHeightMoveWithIt)
{
    std::vector<DownloadJob> jobs;
    for (int i = 0; i < 3; ++i)
        jobs.push_back(jobIn(i == 2 ? JobState::downloading : JobState::queued, {}, i)); // the running one on top
    ShownPane shown(jobs);
    CardListView* list = shown.pane.list();
    // Tells whether row 1 starts exactly where row 0 ends. The end is taken as top plus height
    // because QRect's bottom() is one pixel less: a row at 0 with a height of 104 must be followed
    // by one at 104.
    const auto follows = [&] {
        QTest::qWait(50); // the list lays itself out again after the event
        const QRect first = list->visualRect(shown.model.index(0));
        return list->visualRect(shown.model.index(1)).top() == first.top() + first.height();
    };
    // The rows must fit together before any change, or the later checks would say nothing about
    // the change.
    ASSERT_TRUE(follows());
    const int running = list->visualRect(shown.model.index(0)).height();

    DownloadJob done = jobs[2];
    // The finished job has neither a notice nor a progress footer, so its card drops from 96 to
    // 70.
    done.state = JobState::completed;
    shown.model.apply({ { done }, {}, {} });
    EXPECT_LT(list->visualRect(shown.model.index(0)).height(), running);
    EXPECT_TRUE(follows()) << "shrunk";

    DownloadJob failed = done;
    failed.state = JobState::failed;
    // Repeated four times, the message is long enough to wrap, so the box takes more room than the
    // footer of a running job.
    failed.errorMessage = u"The server couldn't find this video (error 404). "_s.repeated(4);
    shown.model.apply({ { failed }, {}, {} });
    // Compared with the running card rather than the shrunken one, so the row must have grown past
    // its first height as well.
    EXPECT_GT(list->visualRect(shown.model.index(0)).height(), running);
    EXPECT_TRUE(follows()) << "grown";
}

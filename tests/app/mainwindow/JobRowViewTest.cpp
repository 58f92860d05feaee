/*
 * Checks the card that shows one download: its badge, tile, buttons, menu, detail line, progress
 * bar and error box. Most tests build a DownloadJob by hand, give it to a JobRowView and read the
 * parts back; several then change the job and pass it to update(), since the row doesn't follow
 * later changes to the caller's job by itself. The text rules are tested as static functions, some
 * of them also through the label that shows them. File actions go to a recorder that notes the
 * paths, and what the user asks of a job leaves the row as a signal with the job's id.
 */
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/RecordingFileActions.h"

#include "controls/BadgeView.h"
#include "controls/CapsuleProgressView.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/LineLimitedLabel.h"
#include "controls/OneLineLabel.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/JobRowView.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>
#include <limits>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Sets the state directly, without the steps that lead there in a real run. Progress, files and
// messages are therefore still empty, and a test adds those it needs.
DownloadJob jobIn(JobState state, FormatSelection format = FormatSelection::bestVideo())
{
    DownloadJob job = DownloadJob::create(u"https://www.youtube.com/watch?v=abc"_s, format);
    job.state = state;
    return job;
}

// No format means that the sound is kept as it came, which the subtitle calls "Original".
FormatSelection audio(std::optional<AudioFormat> format)
{
    FormatSelection selection;
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

// The mode keeps its default, which is video, as the expected subtitles show. A height of 0 is
// passed on as it is, to check that it reads as no limit.
FormatSelection video(std::optional<int> height)
{
    FormatSelection selection;
    selection.maxVideoHeight = height;
    return selection;
}

// Keeps the order of the buttons, so a comparison with the result checks their order as well as
// their presence.
QStringList tooltipsOf(const QList<IconButton*>& buttons)
{
    QStringList tooltips;
    for (const IconButton* button : buttons) {
        tooltips.append(button->toolTip());
    }
    return tooltips;
}

// Separators appear as "-", so that their place in the menu is checked too; their own text would
// say nothing.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        items.append(action->isSeparator() ? u"-"_s : action->text());
    }
    return items;
}

// A part of the row that was never built counts as hidden.
bool shows(const QWidget* part, const QWidget* row)
{
    // isVisibleTo asks whether the part would be seen if the row were, so this also works for rows
    // that are never put on screen. A plain isVisible would be false for all of their parts.
    return part != nullptr && part->isVisibleTo(row);
}

// Matches the whole text, including its case. The callers use the result without a check, so the
// job must be in a state whose menu has the item.
QAction* menuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// One table covers each state's look, so a new state needs a line here with its badge, colour,
// symbol, buttons and menu.
TEST(JobRowViewTest, EachStateHasItsLookButtonsAndMenu)
{
    // The buttons are given by their tooltips and the menu by its item texts, with "-" for a
    // separator. The colour is shared by the badge and the tile.
    struct Case {
        const char* name;
        DownloadJob job;
        QString badge;
        QString symbol;
        ThemeColor color;
        bool filled;
        bool pulsing;
        QStringList buttons;
        QStringList menu;
    };
    // Tooltips and menu items differ in case: "Remove from list" on the button, "Remove from List"
    // in the menu. That is why the two kinds of list below don't share this text.
    const QString remove = u"Remove from list"_s;
    const QStringList retryButtons { u"Retry"_s, remove };
    const QStringList cancelButtons { u"Cancel"_s, remove };
    const QStringList plainMenu { u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList cancelMenu { u"Cancel"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };
    const QStringList retryMenu { u"Retry"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s };

    // Has files, unlike the completed video in the table, so it gets Open and Show in Folder.
    // Being audio, it also shows a note where the video has a check mark.
    DownloadJob doneAudio = jobIn(JobState::completed, audio(AudioFormat::mp3));
    doneAudio.outputFiles = { u"/music/song.mp3"_s, u"/music/song.jpg"_s };
    DownloadJob failed = jobIn(JobState::failed);
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable"_s;
    // A message can outlive the failure it came from. Neither the error box nor "Copy Error
    // Details" may appear for it once the state is no longer failed.
    DownloadJob cancelled = jobIn(JobState::cancelled);
    cancelled.errorMessage = u"A message left from an earlier failure."_s;

    const Case cases[] = {
        { "inspecting", jobIn(JobState::inspecting), u"Checking"_s, u"magnifyingglass"_s, Theme::neutral(), false,
            false, { remove }, plainMenu },
        { "queued", jobIn(JobState::queued), u"Queued"_s, u"clock"_s, Theme::neutral(), false, false, { remove },
            plainMenu },
        { "preparing", jobIn(JobState::preparing), u"Starting"_s, u"arrow.down"_s, Theme::info(), true, false,
            cancelButtons, cancelMenu },
        { "downloading", jobIn(JobState::downloading), u"Downloading"_s, u"arrow.down"_s, Theme::accent(), true, false,
            cancelButtons, cancelMenu },
        { "recording", jobIn(JobState::recording), u"Live"_s, u"dot.radiowaves.left.and.right"_s, Theme::danger(), true,
            true, { u"Stop recording"_s, remove },
            { u"Stop Recording"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s } },
        { "merging", jobIn(JobState::merging), u"Finishing"_s, u"sparkles"_s, Theme::info(), true, false, cancelButtons,
            cancelMenu },
        { "converting", jobIn(JobState::converting), u"Finishing"_s, u"sparkles"_s, Theme::info(), true, false,
            cancelButtons, cancelMenu },
        { "completed audio with files", doneAudio, u"Done"_s, u"music.note"_s, Theme::success(), false, false,
            { u"Open"_s, u"Show in Folder"_s, remove },
            { u"Open"_s, u"Show in Folder"_s, u"Copy Link"_s, u"-"_s, u"Remove from List"_s } },
        { "completed video without files", jobIn(JobState::completed), u"Done"_s, u"checkmark"_s, Theme::success(),
            false, false, { remove }, plainMenu },
        { "cancelled", cancelled, u"Stopped"_s, u"stop.fill"_s, Theme::neutral(), false, false, retryButtons,
            retryMenu },
        { "interrupted", jobIn(JobState::interrupted), u"Paused"_s, u"pause.fill"_s, Theme::warning(), false, false,
            retryButtons, retryMenu },
        { "failed", failed, u"Failed"_s, u"exclamationmark"_s, Theme::danger(), false, false, retryButtons,
            { u"Retry"_s, u"Copy Link"_s, u"Copy Error Details"_s, u"-"_s, u"Remove from List"_s } },
        { "skipped", jobIn(JobState::skipped), u"Skipped"_s, u"forward.fill"_s, Theme::neutral(), false, false,
            retryButtons, retryMenu },
    };

    test::RecordingFileActions files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobRowView row(c.job, files);
        EXPECT_EQ(row.badge()->text(), c.badge);
        EXPECT_EQ(row.badge()->color(), c.color);
        EXPECT_EQ(row.badge()->isPulsing(), c.pulsing);
        EXPECT_EQ(row.tile()->symbol(), c.symbol);
        EXPECT_EQ(row.tile()->color(), c.color);
        EXPECT_EQ(row.tile()->isFilled(), c.filled);
        EXPECT_EQ(tooltipsOf(row.actionButtons()), c.buttons);
        const std::unique_ptr<QMenu> menu = row.makeContextMenu();
        EXPECT_EQ(menu->title(), u"Actions"_s);
        EXPECT_EQ(itemsOf(*menu), c.menu);

        // The footer holds both the progress row and the error box, so it must show when either
        // does and vanish with them, or an empty strip would remain under the header.
        const bool active = isActive(c.job.state);
        EXPECT_EQ(shows(row.progressRow(), &row), active);
        EXPECT_EQ(shows(row.errorBox(), &row), c.job.state == JobState::failed);
        EXPECT_EQ(shows(row.footer(), &row), active || c.job.state == JobState::failed);
        EXPECT_EQ(row.titleLabel()->text(), c.job.displayTitle());
        EXPECT_EQ(row.accessibleName(), c.job.displayTitle() + u", "_s + c.badge);
        // Screen readers get the name and role from this interface, not from the widget, so both
        // are checked here as well. It can be null, hence the ASSERT before it is used.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&row);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Grouping);
        EXPECT_EQ(accessible->text(QAccessible::Name), row.accessibleName());
    }
}

// The line is put together from parts that are each left out when they are unknown or make no
// sense. States without a useful byte count get a fixed sentence instead.
TEST(JobRowViewTest, TheDetailLineSaysWhatTheJobIsBusyWith)
{
    const auto progressed = [](JobState state, std::int64_t bytes, std::optional<std::int64_t> total,
                                std::optional<double> speed, std::optional<std::int64_t> left) {
        DownloadJob job = jobIn(state);
        job.progress.downloadedBytes = bytes;
        job.progress.totalBytes = total;
        job.progress.speedBytesPerSecond = speed;
        job.progress.estimatedSecondsRemaining = left;
        return job;
    };
    // The speed has a fraction of a byte to show that it doesn't disturb the result, "250.0 kB/s".
    // The 65 seconds become the clock "1:05" at the front.
    DownloadJob live = progressed(JobState::recording, 2'000'000, std::nullopt, 250'000.9, std::nullopt);
    live.progress.elapsedSeconds = 65;
    // The state says downloading, but the flag alone makes it live. The total and the 30 seconds
    // left are then dropped, since a live stream has no known end, and a speed of zero is dropped
    // as well.
    DownloadJob liveFlagOnly = progressed(JobState::downloading, 2'000'000, 9'000'000, 0.0, 30);
    liveFlagOnly.progress.isLive = true;
    // All bytes are here and a second file step is running, so the flag has to win over the
    // numbers, which would otherwise read as a download one second from its end.
    DownloadJob processing = progressed(JobState::downloading, 3'000'000, 3'000'000, 1000.0, 1);
    processing.progress.processing = true;

    // Sizes count in thousands: 1'500'000 bytes are 1.5 MB. A speed that is not a number, infinite
    // or 1e300 doesn't fit a 64-bit byte count, and converting it would be undefined, so the part
    // is left out. An estimate of 0 is left out too. Before the first byte, and while preparing,
    // the line reads "Starting…" even if numbers from an earlier run are present.
    const struct {
        const char* name;
        DownloadJob job;
        QString detail;
    } cases[] = {
        { "downloading half", progressed(JobState::downloading, 1'500'000, 3'000'000, 500'000.0, 3),
            u"1.5 MB of 3.0 MB  ·  500.0 kB/s  ·  3s left"_s },
        { "no speed yet, no estimate", progressed(JobState::downloading, 1'500'000, 3'000'000, std::nullopt, 0),
            u"1.5 MB of 3.0 MB"_s },
        { "speed not a number", progressed(JobState::downloading, 1'500'000, std::nullopt, std::nan(""), 75),
            u"1.5 MB  ·  1 min left"_s },
        { "speed beyond a byte count",
            progressed(JobState::downloading, 1'500'000, std::nullopt, std::numeric_limits<double>::infinity(), 3725),
            u"1.5 MB  ·  1 h 2 min left"_s },
        { "speed far too large", progressed(JobState::downloading, 1'500'000, std::nullopt, 1e300, std::nullopt),
            u"1.5 MB"_s },
        { "live with elapsed time and speed", live, u"1:05  ·  2.0 MB  ·  250.0 kB/s"_s },
        { "live by its progress, no clock, no speed", liveFlagOnly, u"2.0 MB"_s },
        { "merging", progressed(JobState::merging, 3'000'000, 3'000'000, 1000.0, 1), u"Finishing up…"_s },
        { "converting", progressed(JobState::converting, 0, std::nullopt, std::nullopt, std::nullopt),
            u"Finishing up…"_s },
        { "post-processing while downloading", processing, u"Finishing up…"_s },
        { "preparing with bytes from an earlier run", progressed(JobState::preparing, 5000, 9000, 100.0, 4),
            u"Starting…"_s },
        { "downloading, nothing received yet", progressed(JobState::downloading, 0, 3'000'000, 100.0, 4),
            u"Starting…"_s },
    };

    test::RecordingFileActions files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The static function is checked first, then the label, so a failure tells whether the
        // text or its way into the row is wrong.
        EXPECT_EQ(JobRowView::detail(c.job), c.detail);
        const JobRowView row(c.job, files);
        EXPECT_EQ(row.detailLabel()->text(), c.detail);
    }
}

// The same row is taken from an ordinary download to a live one and on to a later tick, so what
// the first state left behind must not show in the next.
TEST(JobRowViewTest, TheBarIsHalfFullForHalfTheBytesAndSweepsWhileLive)
{
    test::RecordingFileActions files;
    DownloadJob job = jobIn(JobState::downloading);
    job.progress.downloadedBytes = 1'500'000;
    job.progress.totalBytes = 3'000'000;
    JobRowView row(job, files);
    row.resize(700, row.sizeHint().height());
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    // A fraction exists when the total is known. It is asserted first because reading an empty
    // optional is undefined.
    ASSERT_TRUE(row.progress()->fraction().has_value());
    EXPECT_DOUBLE_EQ(*row.progress()->fraction(), 0.5);
    EXPECT_FALSE(row.progress()->isSweeping());

    // The total of 3'000'000 is still set from before. The bar must ignore it: with an end that
    // can't be known it has no fraction and sweeps instead.
    job.state = JobState::recording;
    job.progress.isLive = true;
    job.progress.elapsedSeconds = 65;
    row.update(job);
    EXPECT_FALSE(row.progress()->fraction().has_value());
    EXPECT_TRUE(row.progress()->isSweeping());
    EXPECT_TRUE(row.badge()->isPulsing());
    EXPECT_TRUE(row.detailLabel()->text().startsWith(u"1:05"_s));

    // The next tick keeps the pulse going rather than starting it over.
    QVariantAnimation* pulse = row.badge()->findChild<QVariantAnimation*>();
    ASSERT_NE(pulse, nullptr);
    job.progress.elapsedSeconds = 66;
    job.progress.downloadedBytes += 50'000;
    row.update(job);
    // Comparing the whole list of children catches both ways to restart the pulse: replacing the
    // animation and adding a second one beside it. Either would make the badge jump at every
    // progress tick.
    EXPECT_EQ(row.badge()->findChildren<QVariantAnimation*>(), QList<QVariantAnimation*> { pulse });
    EXPECT_TRUE(row.badge()->isPulseRunning());
    EXPECT_TRUE(row.detailLabel()->text().startsWith(u"1:06"_s));
}

TEST(JobRowViewTest, ClockAndTimeLeftAtTheirBoundaries)
{
    // Hours appear from 3600 seconds on, and the minutes then get a leading zero: 3725 is 1 h, 2
    // min and 5 s, so "1:02:05". The hours themselves are not padded, and a negative time counts
    // as zero.
    const std::pair<std::int64_t, const char16_t*> clocks[] = { { 0, u"0:00" }, { 9, u"0:09" }, { 75, u"1:15" },
        { 3599, u"59:59" }, { 3600, u"1:00:00" }, { 3725, u"1:02:05" }, { 36'000 + 61, u"10:01:01" }, { -5, u"0:00" } };
    for (const auto& [seconds, text] : clocks) {
        EXPECT_EQ(JobRowView::clock(seconds), QString::fromUtf16(text)) << seconds;
    }
    // Rounded down, not to the nearest: 359 seconds are 5 min and 59 s and read "5 min left". From
    // an hour on the minutes stay even when they are 0, and hours don't turn into days, so 90'000
    // seconds are 25 h. Zero isn't listed, as the detail line leaves it out.
    const std::pair<std::int64_t, const char16_t*> left[]
        = { { 1, u"1s left" }, { 42, u"42s left" }, { 59, u"59s left" }, { 60, u"1 min left" }, { 300, u"5 min left" },
              { 359, u"5 min left" }, { 3599, u"59 min left" }, { 3600, u"1 h 0 min left" },
              { 3725, u"1 h 2 min left" }, { 90'000, u"25 h 0 min left" } };
    for (const auto& [seconds, text] : left) {
        EXPECT_EQ(JobRowView::remaining(seconds), QString::fromUtf16(text)) << seconds;
    }
}

TEST(JobRowViewTest, CleanErrorKeepsTheSentenceThatMatters)
{
    // The two sides of the length limit for a video's code: 39 characters before the colon are
    // taken for a code and removed, 40 are taken for part of the sentence.
    const QString code39 = QString(39, u'x');
    const QString code40 = QString(40, u'x');
    // Removed in front are "ERROR: " with its space, a closed [tag] and a code that ends in a
    // colon; at the end, a "(caused by …" with a small c. A code has no spaces, so "Unable to
    // download webpage:" stays although it is shorter than 40. Without a tag no code is looked
    // for, which keeps "no tag here:". If nothing would be left, as with "ERROR: [youtube] abc: ",
    // the trimmed original is kept, so the user doesn't face an empty box.
    const std::pair<QString, QString> cases[] = {
        { u"ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video is private"_s,
            u"Video unavailable. This video is private"_s },
        { u"ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404>)"_s,
            u"Unable to download webpage: HTTP Error 404: Not Found"_s },
        { u"[vimeo]   \t 12345:\tThis video needs a password  "_s, u"This video needs a password"_s },
        { u"ERROR: [youtube] Sign in to confirm your age"_s, u"Sign in to confirm your age"_s },
        { u"[x] "_s + code39 + u": short code goes"_s, u"short code goes"_s },
        { u"[x] "_s + code40 + u": long code stays"_s, code40 + u": long code stays"_s },
        { u"Quillora couldn't reach the site. Check your connection."_s,
            u"Quillora couldn't reach the site. Check your connection."_s },
        { u"ERROR:[youtube] abc: no space after the prefix"_s, u"ERROR:[youtube] abc: no space after the prefix"_s },
        { u"ERROR: no tag here: keeps its colon"_s, u"no tag here: keeps its colon"_s },
        { u"ERROR: [broken tag without end: text"_s, u"[broken tag without end: text"_s },
        { u"Timed out (Caused by the capital C)"_s, u"Timed out (Caused by the capital C)"_s },
        { u"ERROR: [youtube] abc: "_s, u"ERROR: [youtube] abc:"_s },
        { QString(), QString() },
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(JobRowView::cleanError(input), expected) << input.toStdString();
    }
}

TEST(JobRowViewTest, SubtitleNamesTheSiteWithoutWwwAndTheFormat)
{
    const struct {
        QString url;
        FormatSelection format;
        QString subtitle;
    } cases[] = {
        { u"https://www.youtube.com/watch?v=abc"_s, FormatSelection::bestVideo(),
            u"youtube.com  ·  Video · Best quality"_s },
        { u"https://www.media.www.example.org/clip"_s, video(1080), u"media.example.org  ·  Video · 1080p"_s },
        { u"https://vimeo.com/1"_s, video(0), u"vimeo.com  ·  Video · Best quality"_s },
        { u"https://a.test/x"_s, audio(std::nullopt), u"a.test  ·  Audio · Original"_s },
        { u"https://a.test/x"_s, audio(AudioFormat::opus), u"a.test  ·  Audio · Opus"_s },
        { u"https://a.test/x"_s, audio(AudioFormat::aiff), u"a.test  ·  Audio · AIFF"_s },
        { u"not a link at all"_s, audio(AudioFormat::flac), u"Audio · FLAC"_s },
    };
    test::RecordingFileActions files;
    for (const auto& c : cases) {
        DownloadJob job = jobIn(JobState::queued, c.format);
        job.url = c.url;
        EXPECT_EQ(JobRowView::subtitle(job), c.subtitle) << c.url.toStdString();
        // The temporary row lives to the end of the full expression, long enough for its label to
        // be read.
        EXPECT_EQ(JobRowView(job, files).subtitleLabel()->text(), c.subtitle);
    }
}

// One row goes through failed, stopped, failed without a message, retried and failed again. After
// each step its height must fit what is visible, with nothing left over from the step before.
TEST(JobRowViewTest, AFailedJobShowsTheCleanedErrorAndAStoppedOneEndsBelowItsTile)
{
    test::RecordingFileActions files;
    DownloadJob failed = jobIn(JobState::failed);
    // Prefix, tag, code and cause are all cut away, which leaves "Video unavailable" for the
    // label. The raw output goes to the tooltip untouched.
    failed.errorMessage = u"ERROR: [youtube] abc: Video unavailable (caused by HTTPError)"_s;
    failed.errorDetail = u"raw output of the downloader"_s;
    JobRowView row(failed, files);
    EXPECT_TRUE(shows(row.errorBox(), &row));
    EXPECT_EQ(row.errorLabel()->fullText(), u"Video unavailable"_s);
    EXPECT_EQ(row.errorBox()->toolTip(), u"raw output of the downloader"_s);
    const int withBox = row.sizeHint().height();

    // Message and detail are copied along, so it is the state alone that has to hide the box.
    DownloadJob stopped = failed;
    stopped.state = JobState::cancelled;
    row.update(stopped);
    EXPECT_FALSE(shows(row.errorBox(), &row));
    EXPECT_FALSE(shows(row.footer(), &row));
    // 70 in all, with no room kept for a footer that has nothing to show.
    EXPECT_EQ(row.sizeHint().height(), 14 + 42 + 14) << "the card shrinks to its header";
    EXPECT_GT(withBox, row.sizeHint().height());

    // A failure with nothing to say gets no box, so the state alone isn't enough to show one.
    DownloadJob failedWithoutMessage = jobIn(JobState::failed);
    row.update(failedWithoutMessage);
    EXPECT_FALSE(shows(row.errorBox(), &row));
    EXPECT_EQ(row.sizeHint().height(), 14 + 42 + 14);

    // Retried: the progress row appears above where the error box was, the card grows by it alone.
    DownloadJob retried = failed;
    retried.state = JobState::preparing;
    row.update(retried);
    EXPECT_TRUE(shows(row.progressRow(), &row));
    EXPECT_FALSE(shows(row.errorBox(), &row));
    // 96, which is 26 more than the bare header: 16 for the progress row and 10 to set it off.
    // Space kept for the hidden error box would show up here.
    EXPECT_EQ(row.sizeHint().height(), 14 + 42 + 10 + 16 + 14);
    retried.state = JobState::failed;
    row.update(retried);
    // Back to exactly the first height, so the progress row, now hidden, takes no space either.
    EXPECT_EQ(row.sizeHint().height(), withBox);
    // The row began as failed, so the error box was needed before the progress row was. The order
    // in the layout must not follow from that: progress comes first.
    EXPECT_EQ(row.footer()->layout()->indexOf(row.progressRow()), 0);
    EXPECT_EQ(row.footer()->layout()->indexOf(row.errorBox()), 1);
}

// A button replaced between press and release would lose the click, and progress can arrive many
// times a second. So the row may build new buttons when their set changes, but not on each update.
TEST(JobRowViewTest, ButtonsAreKeptWhileTheirSetStaysTheSame)
{
    test::RecordingFileActions files;
    DownloadJob job = jobIn(JobState::downloading);
    JobRowView row(job, files);
    // These are pointers, so the comparison below asks for the same objects and not just for equal
    // tooltips. They aren't used after the set has changed, when the old buttons may be gone.
    const QList<IconButton*> before = row.actionButtons();
    job.progress.downloadedBytes = 1000;
    row.update(job);
    job.state = JobState::merging;
    row.update(job);
    EXPECT_EQ(row.actionButtons(), before) << "progress ticks and active-to-active changes keep the buttons";

    // Still two buttons, but the first is now "Stop recording" instead of "Cancel". Comparing the
    // number of buttons would miss this change.
    job.state = JobState::recording;
    row.update(job);
    EXPECT_EQ(tooltipsOf(row.actionButtons()), QStringList({ u"Stop recording"_s, u"Remove from list"_s }));
}

TEST(JobRowViewTest, ActionsReachTheirReceivers)
{
    test::RecordingFileActions files;
    DownloadJob job = jobIn(JobState::failed);
    // A failed job can have files too, and then offers to open and show them. With two files, the
    // first is the one used for both.
    job.outputFiles = { u"/videos/first.mp4"_s, u"/videos/second.srt"_s };
    job.errorMessage = u"Short explanation."_s;
    job.errorDetail = u"Long raw detail."_s;
    JobRowView row(job, files);

    QSignalSpy retried(&row, &JobRowView::retryRequested);
    QSignalSpy removed(&row, &JobRowView::removeRequested);
    // Clicks every button once, Remove included. The row stays, because it just sends a signal and
    // the spy is all that listens here, so the list can be walked to its end.
    for (IconButton* button : row.actionButtons()) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(retried.size(), 1);
    // The signal carries the id and not the job, so a receiver can look up the job as it is by
    // then.
    EXPECT_EQ(retried.at(0).at(0).toUuid(), job.id);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toUuid(), job.id);
    EXPECT_EQ(files.opened, QStringList { u"/videos/first.mp4"_s });
    EXPECT_EQ(files.revealed, QStringList { u"/videos/first.mp4"_s });

    const std::unique_ptr<QMenu> menu = row.makeContextMenu();
    menuItem(*menu, u"Copy Error Details"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Long raw detail."_s);
    menuItem(*menu, u"Copy Link"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), job.url);

    job.errorDetail.reset();
    row.update(job);
    row.copyErrorClicked();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Short explanation."_s) << "the message stands in for the detail";

    job.state = JobState::downloading;
    row.update(job);
    QSignalSpy cancelled(&row, &JobRowView::cancelRequested);
    // The menu is a temporary that owns its items and lives until the end of this statement.
    // Keeping the item in a variable and triggering it in the next one would use a deleted action.
    menuItem(*row.makeContextMenu(), u"Cancel"_s)->trigger();
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).toUuid(), job.id);
}

// Without files the row has no buttons for these actions, so the handlers are called directly.
// They have to check for themselves that there is a first file to take.
TEST(JobRowViewTest, OpenAndRevealDoNothingWithoutFiles)
{
    test::RecordingFileActions files;
    JobRowView row(jobIn(JobState::completed), files);
    row.openClicked();
    row.revealClicked();
    EXPECT_TRUE(files.opened.isEmpty());
    EXPECT_TRUE(files.revealed.isEmpty());
}

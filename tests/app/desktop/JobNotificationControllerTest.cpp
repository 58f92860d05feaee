// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/JobNotificationController.h"
#include "desktop/Notifier.h"

#include "support/RecordingDesktopServices.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

using test::RecordingNotifier;

// Hands JobNotificationController lists of jobs built by hand and reads the result from a
// recording notifier, so no queue, window or bus takes part. The controller is given the complete
// list on each update and compares it with what it saw before, which is why the tests pass copies
// of the same jobs with changed states. Besides when a notification is due, the tests check its
// wording, its actions and what the handlers do when one is chosen.
DownloadJob jobAt(const QString& host, JobState state)
{
    DownloadJob job = DownloadJob::create(u"https://"_s + host + u"/watch"_s, FormatSelection::bestVideo());
    job.state = state;
    return job;
}

// Works on a copy that keeps the job's id, so the controller takes the result for the same job in
// a new state. Leaving out the message clears an earlier one.
DownloadJob in(DownloadJob job, JobState state, std::optional<QString> errorMessage = std::nullopt)
{
    job.state = state;
    job.errorMessage = std::move(errorMessage);
    return job;
}

TEST(JobNotificationControllerTest, AnnouncesCompletionsAndFailuresSeenHappeningWhileTheWindowIsInactive)
{
    const DownloadJob restoredDone = jobAt(u"old.example"_s, JobState::completed);
    const DownloadJob restoredFailed = jobAt(u"older.example"_s, JobState::failed);
    const DownloadJob a = jobAt(u"a.example"_s, JobState::queued);
    const DownloadJob b = jobAt(u"b.example"_s, JobState::downloading);
    const DownloadJob c = jobAt(u"c.example"_s, JobState::downloading);
    const DownloadJob late = jobAt(u"late.example"_s, JobState::completed);
    // Given to the failing job as its error message, and expected back unchanged as the body of
    // its notification.
    const QString advice = u"Quillora couldn't reach the site. Check your connection and try again."_s;

    struct Step {
        const char* what;
        bool windowActive;
        std::vector<DownloadJob> jobs;
        // Holds only what this step adds, not all that has been shown so far.
        QStringList newlyShown;
    };
    // The steps share one controller and depend on their order. Job b, for example, goes through
    // downloading, merging, failed, queued, preparing, cancelled and failed again, and is
    // announced at the two failures only. Job c completes while the window is active, and that
    // completion must stay used up afterwards.
    const Step steps[] = {
        { "jobs that finished before start-up stay quiet", false, { restoredDone, restoredFailed, a, b, c }, {} },
        { "progress is not news", false,
            { restoredDone, restoredFailed, in(a, JobState::downloading), in(b, JobState::merging), c }, {} },
        { "one completes and one fails in the same list", false,
            { restoredDone, restoredFailed, in(a, JobState::completed), in(b, JobState::failed, advice), c },
            { u"a.example | Download finished"_s, u"b.example | "_s + advice } },
        { "an unchanged list says nothing again", false,
            { restoredDone, restoredFailed, in(a, JobState::completed), in(b, JobState::failed, advice), c }, {} },
        { "the user is looking: the row says it", true,
            { in(a, JobState::completed), in(b, JobState::queued), in(c, JobState::completed) }, {} },
        { "looking away later does not replay it", false,
            { in(a, JobState::completed), in(b, JobState::preparing), in(c, JobState::completed) }, {} },
        { "a cancel is the user's own doing", false,
            { in(a, JobState::completed), in(b, JobState::cancelled), in(c, JobState::completed) }, {} },
        { "a job new to the list is not announced", false,
            { in(a, JobState::completed), in(b, JobState::cancelled), in(c, JobState::completed), late }, {} },
        { "a retried job that fails again is announced again, with a fallback text when it has no advice", false,
            { in(a, JobState::completed), in(b, JobState::failed), in(c, JobState::completed), late },
            { u"b.example | Quillora couldn't finish this download. Try again from the queue."_s } },
    };

    RecordingNotifier notifier;
    bool windowActive = false;
    // The lambda reads the variable on each call, so a step sets it before its update.
    JobNotificationController controller(notifier, [&] { return windowActive; });
    QStringList expected;
    for (const Step& step : steps) {
        windowActive = step.windowActive;
        controller.update(step.jobs);
        expected += step.newlyShown;
        // Compares the whole history: two entries after the third step and three after the last. A
        // repeated or late announcement would therefore fail at the step that caused it.
        EXPECT_EQ(notifier.shown, expected) << step.what;
    }
}

TEST(JobNotificationControllerTest, NotificationNamesTheJobByItsTitle)
{
    DownloadJob job = jobAt(u"Media.Example.com"_s, JobState::completed);
    // Without metadata the host serves as the title, with its capitals kept.
    EXPECT_EQ(JobNotificationController::notificationFor(job)->title, u"Media.Example.com"_s);

    job.metadata = MediaMetadata {};
    job.metadata->title = u"Sunset over the bay"_s;
    const auto notification = JobNotificationController::notificationFor(job);
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->title, u"Sunset over the bay"_s);
    EXPECT_EQ(notification->body, u"Download finished"_s);

    // These states yield no notification even though the job has a title by now; in() changes the
    // state and leaves the metadata alone.
    for (const JobState state :
        { JobState::queued, JobState::downloading, JobState::cancelled, JobState::interrupted, JobState::skipped })
        EXPECT_FALSE(JobNotificationController::notificationFor(in(job, state))) << rawValue(state).toStdString();
}

TEST(JobNotificationControllerTest, ClickingANotificationShowsItsJobAndShowInFolderRevealsTheFile)
{
    DownloadJob withFiles = jobAt(u"a.example"_s, JobState::downloading);
    DownloadJob withoutFiles = jobAt(u"b.example"_s, JobState::downloading);
    DownloadJob failing = jobAt(u"c.example"_s, JobState::downloading);
    QStringList done;
    // The callbacks write down what they were asked to do. The id is turned back into a letter,
    // because ids differ from run to run, and the files are joined with commas.
    JobNotificationController::Responses responses {
        .show =
            [&](const QUuid& id, const QStringList& files) {
                done << u"show "_s
                        + (id == withFiles.id           ? u"a"_s
                                : id == withoutFiles.id ? u"b"_s
                                                        : u"c"_s)
                        + u" "_s + files.join(u',');
            },
        .reveal = [&](const QString& file) { done << u"reveal "_s + file; },
    };
    RecordingNotifier notifier;
    JobNotificationController controller(
        notifier, [] { return false; }, responses);
    // Makes the jobs known as downloading. Without this first update they would be new to the list
    // in the second one, and nothing would be announced.
    controller.update({ withFiles, withoutFiles, failing });
    withFiles.state = JobState::completed;
    withFiles.outputFiles = { u"/videos/a.mp4"_s, u"/videos/a.srt"_s };
    // Completed, but with no output files, so there is nothing for a reveal action to point at.
    withoutFiles.state = JobState::completed;
    failing.state = JobState::failed;
    controller.update({ withFiles, withoutFiles, failing });

    // An ASSERT, because the lines below index into the lists.
    ASSERT_EQ(notifier.actions.size(), 3);
    EXPECT_EQ(notifier.actions[0], QStringList({ u"default: Show"_s, u"reveal: Show in Folder"_s }));
    EXPECT_EQ(notifier.actions[1], QStringList({ u"default: Show"_s }));
    EXPECT_EQ(notifier.actions[2], QStringList({ u"default: Show"_s }));

    // The job may have left the queue by the time the user clicks: the handlers keep what they need.
    controller.forget({ withFiles.id, withoutFiles.id, failing.id });
    // Reveal passes on the first output file only, the video and not the subtitles, while show
    // gets both.
    notifier.handlers[0](u"reveal"_s);
    notifier.handlers[0](u"default"_s);
    notifier.handlers[1](u"reveal"_s); // offered by no server for it: nothing to reveal
    notifier.handlers[2](u"default"_s);
    notifier.handlers[2](u"unknown-key"_s);
    // Five calls leave three entries: the reveal without a file and the unknown key do nothing.
    // "show c " ends in a blank because the failed job's list of files is empty.
    EXPECT_EQ(done, QStringList({ u"reveal /videos/a.mp4"_s, u"show a /videos/a.mp4,/videos/a.srt"_s, u"show c "_s }));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/KeepAwakeController.h"
#include "desktop/SleepInhibitor.h"

#include "support/RecordingDesktopServices.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

using test::RecordingInhibitor;

// Checks when KeepAwakeController takes and gives up its hold on an inhibitor, using a recorder
// that notes each hold and release. An update carries the settings and the full list of jobs, and
// the controller turns them into calls only when the answer changes. The helpers build the two
// arguments, a list with one job per state and settings with the switch on or off.
std::vector<DownloadJob> jobsIn(std::initializer_list<JobState> states)
{
    std::vector<DownloadJob> jobs;
    for (const JobState state : states) {
        DownloadJob job
            = DownloadJob::create(u"https://example.com/"_s + rawValue(state), FormatSelection::bestVideo());
        job.state = state;
        jobs.push_back(job);
    }
    return jobs;
}

AppSettings switchedTo(bool on)
{
    AppSettings settings;
    settings.preventSleep = on;
    return settings;
}

TEST(KeepAwakeControllerTest, HoldsWhileTheSwitchIsOnAndAJobIsActive)
{
    struct Step {
        const char* what;
        bool switchOn;
        std::vector<DownloadJob> jobs;
        bool holding;
        // The calls this step adds; holding is the state the controller must be in afterwards.
        QStringList newCalls;
    };
    // One controller goes through all the steps, so each starts from the hold the one before left
    // behind. By the end hold and release have alternated three times, six calls in all. The jobs
    // are created anew for each step, so the outcome has to follow from their states and not from
    // ids seen earlier.
    const Step steps[] = {
        { "no jobs", true, {}, false, {} },
        { "queued and finished jobs do not count", true,
            jobsIn({ JobState::queued, JobState::completed, JobState::failed, JobState::interrupted }), false, {} },
        { "a job starts", true, jobsIn({ JobState::preparing, JobState::queued }), true, { u"hold"_s } },
        { "more jobs become active: no second hold", true, jobsIn({ JobState::downloading, JobState::merging }), true,
            {} },
        { "each active state counts", true, jobsIn({ JobState::recording, JobState::converting }), true, {} },
        { "the switch goes off mid-download", false, jobsIn({ JobState::downloading }), false, { u"release"_s } },
        { "off stays off while jobs run", false, jobsIn({ JobState::downloading, JobState::preparing }), false, {} },
        { "the switch comes back on", true, jobsIn({ JobState::downloading }), true, { u"hold"_s } },
        { "the last job completes", true, jobsIn({ JobState::completed }), false, { u"release"_s } },
        { "a retry starts again", true, jobsIn({ JobState::completed, JobState::preparing }), true, { u"hold"_s } },
        { "it is cancelled", true, jobsIn({ JobState::completed, JobState::cancelled }), false, { u"release"_s } },
    };

    RecordingInhibitor inhibitor;
    KeepAwakeController controller(inhibitor);
    QStringList expectedCalls;
    for (const Step& step : steps) {
        controller.update(switchedTo(step.switchOn), step.jobs);
        expectedCalls += step.newCalls;
        // Both checks are needed: a second hold would leave isHolding() true and show up only in
        // the recorded calls.
        EXPECT_EQ(controller.isHolding(), step.holding) << step.what;
        EXPECT_EQ(inhibitor.calls, expectedCalls) << step.what;
    }
}

TEST(KeepAwakeControllerTest, ReleasesWhatItHoldsWhenItGoes)
{
    // Declared outside the block so that it outlives the controller and can record the release
    // made by the destructor.
    RecordingInhibitor inhibitor;
    {
        KeepAwakeController controller(inhibitor);
        controller.update(switchedTo(true), jobsIn({ JobState::downloading }));
    }
    EXPECT_EQ(inhibitor.calls, (QStringList { u"hold"_s, u"release"_s }));

    // The other half of the rule: with only a queued job nothing was held, so the destructor has
    // nothing to release and the recorder stays empty.
    RecordingInhibitor idle;
    {
        KeepAwakeController controller(idle);
        controller.update(switchedTo(true), jobsIn({ JobState::queued }));
    }
    EXPECT_TRUE(idle.calls.isEmpty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobAction.h"

namespace quillora {

// Decides from the job's state, and for some actions from what the job holds, whether an action is
// allowed. It changes nothing, so the answer holds only while the job stays as it is.
bool canPerform(JobAction action, const DownloadJob& job)
{
    const JobState state = job.state;
    switch (action) {
    case JobAction::pause:
        // A recording counts as active, so it has to be excluded by name.
        return state == JobState::queued || (isActive(state) && state != JobState::recording);
    case JobAction::resume:
        return state == JobState::paused || state == JobState::interrupted;
    case JobAction::cancel:
        return state == JobState::queued || isActive(state) || state == JobState::paused
            || state == JobState::interrupted || state == JobState::awaitingChoice;
    case JobAction::retry:
        // An interrupted job allows both resume and retry; a paused one only resume.
        return state == JobState::cancelled || state == JobState::failed || state == JobState::skipped
            || state == JobState::interrupted;
    case JobAction::remove:
    case JobAction::copyLink:
        return true;
    case JobAction::chooseItems:
        return state == JobState::awaitingChoice && !job.pendingItems.empty();
    case JobAction::open:
    case JobAction::reveal:
        return !job.outputFiles.isEmpty();
    case JobAction::copyError:
        return state == JobState::failed && (job.errorDetail || job.errorMessage);
    }
    // Every enumerator returns above; only a value outside the enumeration gets here.
    return false;
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"

namespace quillora {

// What the user can ask of a job. Whether a job allows it in its state is decided here alone: the queue accepts an
// action exactly when canPerform says so, and every button and menu item of the windows asks the same question, so
// nothing is offered that then does nothing.
enum class JobAction {
    // Holds a waiting or running job; a running one keeps what it has downloaded. Not a live recording: what it
    // missed meanwhile would be gone.
    pause,
    // Sends a paused or interrupted job back to the queue; its next run continues from its partial data.
    resume,
    // Stops a job for good (waiting, running, paused, interrupted, or a list waiting for the user's choice) and
    // deletes its unfinished data.
    cancel,
    // Tries a job that ended without its download, or was cut off, again from the start of the queue's line.
    retry,
    // Takes the job out of the queue; a running one is stopped first. Always possible.
    remove,
    // Makes jobs of a waiting list's items.
    chooseItems,
    open,
    reveal,
    copyLink,
    copyError,
};

[[nodiscard]] bool canPerform(JobAction action, const DownloadJob& job);

// The actions that change the queue's jobs (the others only read them).
[[nodiscard]] constexpr bool changesQueue(JobAction action)
{
    return action == JobAction::pause || action == JobAction::resume || action == JobAction::cancel
        || action == JobAction::retry || action == JobAction::remove || action == JobAction::chooseItems;
}

} // namespace quillora

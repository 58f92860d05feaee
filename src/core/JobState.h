// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RawValueEnum.h"

#include <array>
#include <string_view>

namespace quillora {

// Where a download job is in its life. Stored in jobs.json as the raw value of the case.
enum class JobState {
    inspecting,
    queued,
    preparing,
    downloading,
    recording,
    merging,
    converting,
    completed,
    cancelled,
    interrupted,
    failed,
    skipped,
    // Stopped by the user with its partial data kept; resumes where it stopped.
    paused,
    // A list of more items than the queue adds unasked: waits for the user to choose how many.
    awaitingChoice,
};

template <> struct RawValues<JobState> {
    static constexpr std::array<std::u16string_view, 14> names { u"inspecting", u"queued", u"preparing", u"downloading",
        u"recording", u"merging", u"converting", u"completed", u"cancelled", u"interrupted", u"failed", u"skipped",
        u"paused", u"awaitingChoice" };
};

// Holds a downloader process or is about to: these count against the concurrency limit. A job being inspected
// does too: the downloader that tells what the link is goes on to download it.
[[nodiscard]] constexpr bool isActive(JobState state)
{
    return state == JobState::inspecting || (state >= JobState::preparing && state <= JobState::converting);
}

// Has reached an end. `interrupted` is not one: it marks a job that was cut off by the application
// stopping, and can be resumed; nor are `paused` and `awaitingChoice`, which wait for the user.
[[nodiscard]] constexpr bool isTerminal(JobState state)
{
    return state == JobState::completed || state == JobState::cancelled || state == JobState::failed
        || state == JobState::skipped;
}

// Records a live stream.
[[nodiscard]] constexpr bool isLive(JobState state)
{
    return state == JobState::recording;
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobState.h"

namespace quillora {

// The state's table and predicates are constexpr and live in the header; the classification is pinned
// here so a reordering of the enumeration that breaks them fails to build.
static_assert(isActive(JobState::inspecting) && isActive(JobState::preparing) && isActive(JobState::converting)
    && !isActive(JobState::queued) && !isActive(JobState::completed) && !isActive(JobState::paused)
    && !isActive(JobState::awaitingChoice));
static_assert(!isTerminal(JobState::interrupted) && isTerminal(JobState::skipped) && !isTerminal(JobState::paused)
    && !isTerminal(JobState::awaitingChoice));
static_assert(RawValues<JobState>::names.size() == static_cast<std::size_t>(JobState::awaitingChoice) + 1);

} // namespace quillora

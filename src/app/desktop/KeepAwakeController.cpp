// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/KeepAwakeController.h"

#include "desktop/SleepInhibitor.h"

#include <algorithm>

namespace quillora {

KeepAwakeController::KeepAwakeController(SleepInhibitor& inhibitor)
    : m_inhibitor(inhibitor)
{ }

KeepAwakeController::~KeepAwakeController()
{
    if (m_holding)
        m_inhibitor.release();
}

void KeepAwakeController::update(const AppSettings& settings, const std::vector<DownloadJob>& jobs)
{
    // Queued jobs do not count: a queue held back by its limit of 0 downloads nothing and must not keep the
    // computer up.
    const bool wanted = settings.preventSleep
        && std::any_of(jobs.begin(), jobs.end(), [](const DownloadJob& job) { return isActive(job.state); });
    if (wanted == m_holding)
        return;
    m_holding = wanted;
    if (wanted)
        m_inhibitor.hold();
    else
        m_inhibitor.release();
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "DownloadJob.h"

#include <vector>

namespace quillora {

class SleepInhibitor;

// "Keep the computer awake while downloading": holds the sleep inhibitor while the switch is on and at least one job
// is active, and releases it as soon as neither is true any more, so the computer may sleep again once downloads
// end. It is told every change of jobs and settings; the inhibitor hears only the changes between held and released.
class KeepAwakeController final {
public:
    explicit KeepAwakeController(SleepInhibitor& inhibitor);
    ~KeepAwakeController();
    KeepAwakeController(const KeepAwakeController&) = delete;
    KeepAwakeController& operator=(const KeepAwakeController&) = delete;

    void update(const AppSettings& settings, const std::vector<DownloadJob>& jobs);

    [[nodiscard]] bool isHolding() const { return m_holding; }

private:
    SleepInhibitor& m_inhibitor;
    bool m_holding = false;
};

} // namespace quillora

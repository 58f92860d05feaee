// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillora {

// Keeps the computer from sleeping while downloads run. The keep-awake logic reaches the system only through this, so
// a test can stand in for it and see every call. Both calls may be repeated; only the change matters.
class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;

    virtual void hold() = 0;
    virtual void release() = 0;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace quillora::test {

// Whether a process has ended, waiting for it without polling (a pidfd becomes readable when its process exits) up to
// `patience`, a bound only a hung process reaches. A process already gone and reaped counts as ended.
inline bool hasEnded(pid_t pid, std::chrono::milliseconds patience = std::chrono::seconds(60))
{
    const int handle = int(::syscall(SYS_pidfd_open, pid, 0));
    if (handle < 0)
        return errno == ESRCH;
    pollfd ended { handle, POLLIN, 0 };
    const bool done = ::poll(&ended, 1, int(patience.count())) == 1;
    ::close(handle);
    return done;
}

} // namespace quillora::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes `count` lines at `perSecond` lines a second to standard output, each line starting with the CLOCK_MONOTONIC
// time (in nanoseconds) at which it was written, so a reader can measure how long a line took to reach it.
// Usage: line_ticker <count> <perSecond> [padding bytes per line]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const long perSecond = argc > 2 ? std::atol(argv[2]) : 1000;
    const std::string padding(argc > 3 ? static_cast<std::size_t>(std::atol(argv[3])) : 40, 'x');
    const long intervalNs = perSecond > 0 ? 1'000'000'000L / perSecond : 0;

    timespec next {};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (long i = 0; i < count; ++i) {
        if (intervalNs > 0) {
            next.tv_nsec += intervalNs;
            while (next.tv_nsec >= 1'000'000'000L) {
                next.tv_nsec -= 1'000'000'000L;
                ++next.tv_sec;
            }
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) != 0) { }
        }
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int head = std::snprintf(
            line, sizeof line, "%lld %ld ", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, i);
        // One write per line, unbuffered: the line is in the pipe the moment its time is taken.
        const std::string whole = std::string(line, static_cast<std::size_t>(head)) + padding + '\n';
        if (::write(STDOUT_FILENO, whole.data(), whole.size()) < 0)
            return 1;
    }
    return 0;
}

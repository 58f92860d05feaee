// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quillora {

// Runs one child process and hands every line it writes, on standard output and standard error, to a callback the
// moment the line is complete; then reports the exit status once. Reading happens on two threads of its own (one per
// stream) and the exit on a third, so nothing here needs an event loop.
//
// The child runs in a process group of its own, so stopping it reaches whatever it started (the ffmpeg the downloader
// runs), and it inherits no descriptor beyond its standard streams and the command's handed file. A command's time
// limit is enforced here: past it the group is stopped and timedOut() tells so. Every child of the process is known
// here too, so the end of the application can stop them all (shutDown()).
//
// Lifetime: runners are always shared (see create()). The reading threads and the exit watcher hold the runner only
// weakly, so an owner that drops its runner mid-run simply stops hearing from it; the child is still read to the
// end (it never sees a broken pipe) and reaped (it never stays a zombie).
//
// Calling order: create, set onOutput and onExit, start, optionally terminate.
class ProcessRunner final : public std::enable_shared_from_this<ProcessRunner> {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    struct Output {
        bool isStderr = false;
        QString line; // without its line feed; a carriage return before it is kept

        friend bool operator==(const Output&, const Output&) = default;
    };

    using OutputHandler = std::function<void(const Output&)>;
    using ExitHandler = std::function<void(std::int32_t status)>;

    struct LaunchError {
        int code = 0; // errno value
        QString description;
    };

    // How long the exit report waits for both streams to reach their end after the child has ended. Past it (a
    // grandchild may keep a pipe open for a long time) the exit is reported anyway.
    static constexpr int drainGraceMilliseconds = 5000;
    // How long a child that is being stopped (terminate(), its time limit, shutDown()) has to end after SIGTERM before
    // its process group gets SIGKILL.
    static constexpr int stopGraceMilliseconds = 3000;

    // Takes the environment of this moment for the child: the application's own, without TZ (so times are printed in
    // the zone of the machine, not one a launcher may have forced), with LC_ALL=C.UTF-8 (English messages, which the
    // failure advisor matches, and UTF-8 file names) and PATH set to the tool search path.
    [[nodiscard]] static std::shared_ptr<ProcessRunner> create(const Command& command);

    ProcessRunner(PrivateTag, const Command& command);
    ~ProcessRunner();
    Q_DISABLE_COPY_MOVE(ProcessRunner)

    // Receives every line, on the reading thread of its stream: lines of one stream arrive in order and one at a
    // time, lines of the two streams may arrive concurrently.
    [[nodiscard]] OutputHandler onOutput() const;
    void setOnOutput(OutputHandler handler);

    // Receives the exit code after a normal exit, or the number of the signal that ended the child (15 after an
    // uncaught SIGTERM); -1 when the status was lost because something else reaped the child. Called once, on a
    // background thread, after both streams have ended or the grace period has passed. Both callbacks are dropped
    // right after it has run, releasing whatever they hold.
    [[nodiscard]] ExitHandler onExit() const;
    void setOnExit(ExitHandler handler);

    // Launches the child and starts reading. On failure nothing runs and neither callback is ever called.
    [[nodiscard]] std::optional<LaunchError> start();

    // Stops the child: SIGTERM to its process group (the downloader and the ffmpeg it started) at once, SIGKILL to the
    // group when the child has not ended after stopGraceMilliseconds, and SIGKILL to whatever is left of the group as
    // soon as the child itself has ended, so nothing it started outlives it. Does nothing before start or after the
    // child has ended. Returns at once.
    void terminate();

    // Whether the child was stopped because it ran past its command's time limit. Settled before the exit report.
    [[nodiscard]] bool timedOut() const;

    // For the end of the process: stops every child still running (as terminate() does, with `grace` before SIGKILL)
    // and waits until all of them have been reaped; false when one was still there a moment after the grace (stuck
    // in the kernel). From then on start() refuses with ECANCELED, so a thread still at work cannot leave a child
    // behind.
    static bool shutDown(std::chrono::milliseconds grace = std::chrono::milliseconds(stopGraceMilliseconds));

private:
    struct ReadersGroup;
    struct Child;

    static void readStream(
        std::weak_ptr<ProcessRunner> weakRunner, int fd, bool isStderr, std::shared_ptr<ReadersGroup> readers);
    static void watchExit(
        std::weak_ptr<ProcessRunner> weakRunner, std::shared_ptr<Child> child, std::shared_ptr<ReadersGroup> readers);
    static void watchTime(std::shared_ptr<Child> child);
    static void deliver(const std::weak_ptr<ProcessRunner>& weakRunner, bool isStderr, QString line);
    // Both with the child's lock held.
    static void beginStop(const std::shared_ptr<Child>& child, std::chrono::milliseconds grace);
    static void ensureTimer(const std::shared_ptr<Child>& child);

    [[nodiscard]] std::shared_ptr<const OutputHandler> outputHandler() const;
    [[nodiscard]] std::shared_ptr<Child> child() const;

    const std::string m_executable;
    const std::vector<std::string> m_arguments; // including the program name in front
    const std::vector<std::string> m_environment;
    const std::optional<std::chrono::milliseconds> m_timeLimit;
    const std::shared_ptr<const FileSnapshot> m_handedFile;

    mutable std::mutex m_lock;
    // Kept behind shared pointers so a reading thread can take the handler under the lock and call it outside,
    // even while another thread replaces or clears it.
    std::shared_ptr<const OutputHandler> m_onOutput;
    std::shared_ptr<const ExitHandler> m_onExit;
    // The running child's state, shared with the threads that watch it and with the list of the process's children.
    std::shared_ptr<Child> m_child;
    bool m_started = false;
};

} // namespace quillora

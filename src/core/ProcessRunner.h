// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"

#include <QString>
#include <QtGlobal>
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

    // Sends SIGTERM to the child's process group (the downloader and the ffmpeg it started) while the child is still
    // running; does nothing before start or after the child has ended. Returns at once.
    void terminate();

private:
    struct ReadersGroup;

    static void readStream(
        std::weak_ptr<ProcessRunner> weakRunner, int fd, bool isStderr, std::shared_ptr<ReadersGroup> readers);
    static void watchExit(std::weak_ptr<ProcessRunner> weakRunner, pid_t pid, std::shared_ptr<ReadersGroup> readers);
    static void deliver(const std::weak_ptr<ProcessRunner>& weakRunner, bool isStderr, QString line);

    [[nodiscard]] std::shared_ptr<const OutputHandler> outputHandler() const;
    void markExited();

    const std::string m_executable;
    const std::vector<std::string> m_arguments; // including the program name in front
    const std::vector<std::string> m_environment;

    mutable std::mutex m_lock;
    // Kept behind shared pointers so a reading thread can take the handler under the lock and call it outside,
    // even while another thread replaces or clears it.
    std::shared_ptr<const OutputHandler> m_onOutput;
    std::shared_ptr<const ExitHandler> m_onExit;
    pid_t m_pid = 0;
    bool m_started = false;
    bool m_exited = false;
};

} // namespace quillora

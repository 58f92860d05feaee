// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessRunner.h"

#include "ToolLocator.h"

#include <QFile>
#include <QUtf8StringView>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace quillora {

// Counts the reading threads that have not reached the end of their stream, so the exit report can wait for the
// last line of both streams (up to the grace period). Shared by the three threads of a run; it outlives the runner.
struct ProcessRunner::ReadersGroup {
    std::mutex mutex;
    std::condition_variable allDone;
    int running = 2;

    void leave()
    {
        std::lock_guard guard(mutex);
        if (--running == 0)
            allDone.notify_all();
    }

    void waitAtMost(std::chrono::milliseconds limit)
    {
        std::unique_lock guard(mutex);
        allDone.wait_for(guard, limit, [this] { return running == 0; });
    }
};

namespace {

constexpr std::size_t readChunkBytes = 64 * 1024;

std::vector<std::string> argumentVector(const Command& command)
{
    std::vector<std::string> arguments;
    arguments.reserve(command.arguments.size() + 1);
    arguments.push_back(QFile::encodeName(command.executable).toStdString());
    for (const QString& argument : command.arguments)
        arguments.push_back(argument.toStdString());
    return arguments;
}

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable(*entry);
        if (variable.starts_with("TZ=") || variable.starts_with("LC_ALL=") || variable.starts_with("PATH="))
            continue;
        environment.emplace_back(variable);
    }
    environment.emplace_back("LC_ALL=C.UTF-8");
    environment.push_back("PATH=" + QFile::encodeName(ToolLocator::toolSearchPath()).toStdString());
    return environment;
}

std::vector<char*> pointers(const std::vector<std::string>& strings)
{
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (const std::string& string : strings)
        result.push_back(const_cast<char*>(string.c_str()));
    result.push_back(nullptr);
    return result;
}

ProcessRunner::LaunchError launchError(int code)
{
    return { code, QString::fromLocal8Bit(std::strerror(code)) };
}

void closeDescriptor(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void nameThisThread([[maybe_unused]] const char* name)
{
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name);
#endif
}

// Everything the posix_spawn call needs, released in one place whatever happens.
struct SpawnSetup {
    posix_spawn_file_actions_t actions {};
    posix_spawnattr_t attributes {};
    bool actionsReady = false;
    bool attributesReady = false;

    SpawnSetup() = default;
    Q_DISABLE_COPY_MOVE(SpawnSetup)
    ~SpawnSetup()
    {
        if (actionsReady)
            posix_spawn_file_actions_destroy(&actions);
        if (attributesReady)
            posix_spawnattr_destroy(&attributes);
    }

    int prepare(int stdoutWriter, int stderrWriter)
    {
        if (int error = posix_spawn_file_actions_init(&actions))
            return error;
        actionsReady = true;
        // Only the child's own ends become its fds 1 and 2; every pipe is close-on-exec, so no child ever holds
        // another run's pipe open (which would keep that run from seeing the end of its output).
        if (int error = posix_spawn_file_actions_adddup2(&actions, stdoutWriter, STDOUT_FILENO))
            return error;
        if (int error = posix_spawn_file_actions_adddup2(&actions, stderrWriter, STDERR_FILENO))
            return error;

        if (int error = posix_spawnattr_init(&attributes))
            return error;
        attributesReady = true;
        // Its own process group, so terminate() reaches the ffmpeg the downloader starts as well. Signal mask
        // and dispositions are reset, so a signal we block or ignore here cannot make the child immune to it.
        if (int error = posix_spawnattr_setflags(
                &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF))
            return error;
        if (int error = posix_spawnattr_setpgroup(&attributes, 0))
            return error;
        sigset_t signals;
        sigemptyset(&signals);
        if (int error = posix_spawnattr_setsigmask(&attributes, &signals))
            return error;
        sigfillset(&signals);
        sigdelset(&signals, SIGKILL);
        sigdelset(&signals, SIGSTOP);
        return posix_spawnattr_setsigdefault(&attributes, &signals);
    }
};

} // namespace

std::shared_ptr<ProcessRunner> ProcessRunner::create(const Command& command)
{
    return std::make_shared<ProcessRunner>(PrivateTag {}, command);
}

ProcessRunner::ProcessRunner(PrivateTag, const Command& command)
    : m_executable(QFile::encodeName(command.executable).toStdString())
    , m_arguments(argumentVector(command))
    , m_environment(childEnvironment())
{ }

// The threads of a run own their descriptors and hold this object weakly, so there is nothing to stop or join here:
// they finish on their own when the child's streams end.
ProcessRunner::~ProcessRunner() = default;

ProcessRunner::OutputHandler ProcessRunner::onOutput() const
{
    std::lock_guard guard(m_lock);
    return m_onOutput ? *m_onOutput : OutputHandler {};
}

void ProcessRunner::setOnOutput(OutputHandler handler)
{
    auto shared = handler ? std::make_shared<const OutputHandler>(std::move(handler)) : nullptr;
    std::lock_guard guard(m_lock);
    m_onOutput.swap(shared);
    // The previous handler (in `shared`) is released after the lock, in case its captures do work on destruction.
}

ProcessRunner::ExitHandler ProcessRunner::onExit() const
{
    std::lock_guard guard(m_lock);
    return m_onExit ? *m_onExit : ExitHandler {};
}

void ProcessRunner::setOnExit(ExitHandler handler)
{
    auto shared = handler ? std::make_shared<const ExitHandler>(std::move(handler)) : nullptr;
    std::lock_guard guard(m_lock);
    m_onExit.swap(shared);
}

std::shared_ptr<const ProcessRunner::OutputHandler> ProcessRunner::outputHandler() const
{
    std::lock_guard guard(m_lock);
    return m_onOutput;
}

std::optional<ProcessRunner::LaunchError> ProcessRunner::start()
{
    {
        std::lock_guard guard(m_lock);
        if (m_started)
            return launchError(EALREADY);
        m_started = true;
    }

    int stdoutPipe[2] = { -1, -1 };
    int stderrPipe[2] = { -1, -1 };
    const auto closeAll = [&] {
        for (int* fd : { &stdoutPipe[0], &stdoutPipe[1], &stderrPipe[0], &stderrPipe[1] })
            closeDescriptor(*fd);
    };
    // O_CLOEXEC at creation: another thread may be spawning a child at this very moment.
    if (::pipe2(stdoutPipe, O_CLOEXEC) != 0 || ::pipe2(stderrPipe, O_CLOEXEC) != 0) {
        const int error = errno;
        closeAll();
        return launchError(error);
    }

    pid_t pid = 0;
    {
        SpawnSetup setup;
        int error = setup.prepare(stdoutPipe[1], stderrPipe[1]);
        if (error == 0) {
            const std::vector<char*> argv = pointers(m_arguments);
            const std::vector<char*> envp = pointers(m_environment);
            // glibc reports a failed exec (missing file, no permission) here, not as an exit status of the child.
            error = ::posix_spawn(
                &pid, m_executable.c_str(), &setup.actions, &setup.attributes, argv.data(), envp.data());
        }
        if (error != 0) {
            closeAll();
            return launchError(error);
        }
    }
    // Our copies of the writing ends must go, or the streams would never reach their end.
    closeDescriptor(stdoutPipe[1]);
    closeDescriptor(stderrPipe[1]);

    {
        std::lock_guard guard(m_lock);
        m_pid = pid;
    }

    auto readers = std::make_shared<ReadersGroup>();
    const std::weak_ptr<ProcessRunner> self = weak_from_this();
    int started = 0;
    try {
        // Detached: each thread owns its descriptor and holds the runner weakly, so no owner ever has to wait for
        // a child that runs on; the exit watcher reaps the child in every case.
        std::thread(readStream, self, stdoutPipe[0], false, readers).detach();
        ++started;
        std::thread(readStream, self, stderrPipe[0], true, readers).detach();
        ++started;
        std::thread(watchExit, self, pid, readers).detach();
        ++started;
    } catch (const std::system_error& failure) {
        // Out of threads: undo the launch completely rather than leave a child nobody reads or reaps.
        if (started < 1)
            closeDescriptor(stdoutPipe[0]);
        if (started < 2)
            closeDescriptor(stderrPipe[0]);
        if (started < 3) {
            // A reader that did start must not deliver anything: a failed start calls no callback.
            std::shared_ptr<const OutputHandler> oldOutput;
            std::shared_ptr<const ExitHandler> oldExit;
            {
                std::lock_guard guard(m_lock);
                oldOutput.swap(m_onOutput);
                oldExit.swap(m_onExit);
            }
            ::kill(-pid, SIGKILL);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
            std::lock_guard guard(m_lock);
            m_exited = true;
        }
        return launchError(failure.code().value() ? failure.code().value() : EAGAIN);
    }
    return std::nullopt;
}

void ProcessRunner::terminate()
{
    std::lock_guard guard(m_lock);
    // While m_exited is false the child is at most an unreaped zombie, so its pid (and with it the process group id)
    // cannot have been handed to an unrelated process yet.
    if (m_pid <= 0 || m_exited)
        return;
    if (::kill(-m_pid, SIGTERM) != 0)
        ::kill(m_pid, SIGTERM);
}

void ProcessRunner::markExited()
{
    std::lock_guard guard(m_lock);
    m_exited = true;
}

void ProcessRunner::deliver(const std::weak_ptr<ProcessRunner>& weakRunner, bool isStderr, QString line)
{
    std::shared_ptr<const OutputHandler> handler;
    if (auto runner = weakRunner.lock())
        handler = runner->outputHandler();
    // The runner is released before the call: a handler never keeps its runner alive.
    if (handler && *handler)
        (*handler)(Output { isStderr, std::move(line) });
}

void ProcessRunner::readStream(
    std::weak_ptr<ProcessRunner> weakRunner, int fd, bool isStderr, std::shared_ptr<ReadersGroup> readers)
{
    nameThisThread(isStderr ? "runner.stderr" : "runner.stdout");
    std::string buffer;
    std::size_t searchFrom = 0; // everything before it is known to hold no line feed
    for (;;) {
        const std::size_t filled = buffer.size();
        buffer.resize(filled + readChunkBytes);
        const ssize_t count = ::read(fd, buffer.data() + filled, readChunkBytes);
        if (count < 0 && errno == EINTR) {
            buffer.resize(filled);
            continue;
        }
        // A read error ends the stream just like its end would.
        buffer.resize(filled + static_cast<std::size_t>(count > 0 ? count : 0));
        if (count <= 0)
            break;

        std::size_t lineStart = 0;
        for (std::size_t feed = buffer.find('\n', searchFrom); feed != std::string::npos;
             feed = buffer.find('\n', lineStart)) {
            // Inside a complete line a bad byte must not cost the whole line: it becomes U+FFFD.
            deliver(weakRunner, isStderr,
                QString::fromUtf8(buffer.data() + lineStart, static_cast<qsizetype>(feed - lineStart)));
            lineStart = feed + 1;
        }
        buffer.erase(0, lineStart);
        searchFrom = buffer.size();
    }
    ::close(fd);

    // An unterminated last piece may have been cut short; it is only worth passing on when it is whole UTF-8.
    if (!buffer.empty()) {
        const QUtf8StringView rest(buffer.data(), static_cast<qsizetype>(buffer.size()));
        if (rest.isValidUtf8())
            deliver(weakRunner, isStderr, rest.toString());
    }
    readers->leave();
}

void ProcessRunner::watchExit(std::weak_ptr<ProcessRunner> weakRunner, pid_t pid, std::shared_ptr<ReadersGroup> readers)
{
    nameThisThread("runner.exit");
    // First wait without reaping, then tell the runner, then reap: terminate() can never signal a pid that has
    // already been reused by another process.
    siginfo_t info {};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) { }
    if (auto runner = weakRunner.lock())
        runner->markExited();

    std::int32_t exitStatus = -1;
    int status = 0;
    pid_t reaped = -1;
    while ((reaped = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) { }
    if (reaped == pid) {
        if (WIFEXITED(status))
            exitStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            exitStatus = WTERMSIG(status);
    }

    readers->waitAtMost(std::chrono::milliseconds(drainGraceMilliseconds));

    std::shared_ptr<const ExitHandler> handler;
    if (auto runner = weakRunner.lock()) {
        std::lock_guard guard(runner->m_lock);
        handler = runner->m_onExit;
    } else {
        return;
    }
    if (handler && *handler)
        (*handler)(exitStatus);

    // Dropping the callbacks releases whatever they captured; lines that still come in from a lingering grandchild
    // are dropped from here on. Released outside the lock in case a capture's destructor takes locks of its own.
    std::shared_ptr<const ExitHandler> oldExit;
    std::shared_ptr<const OutputHandler> oldOutput;
    if (auto runner = weakRunner.lock()) {
        {
            std::lock_guard guard(runner->m_lock);
            oldExit.swap(runner->m_onExit);
        }
        {
            std::lock_guard guard(runner->m_lock);
            oldOutput.swap(runner->m_onOutput);
        }
    }
}

} // namespace quillora

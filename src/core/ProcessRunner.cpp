// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessRunner.h"

#include "FileSnapshot.h"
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

// What the runner, the threads that watch the child and the list of the process's children share about one child.
// Its lock guards every signal sent to the child's group: while `ended` is false the child is at most an unreaped
// zombie, so its pid (and with it the group id) cannot have been handed to an unrelated process yet.
struct ProcessRunner::Child {
    using Clock = std::chrono::steady_clock;

    explicit Child(pid_t pid)
        : pid(pid)
    { }
    Q_DISABLE_COPY_MOVE(Child)

    const pid_t pid;
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false; // the child has ended; it is reaped right after
    bool stopping = false; // SIGTERM was sent; SIGKILL follows at `killAt`, or as soon as the child has ended
    bool timedOut = false;
    bool timerRunning = false;
    std::optional<Clock::time_point> limitAt; // the end of the time limit, until it has passed
    std::optional<Clock::time_point> killAt;

    // The next moment the timer acts at.
    [[nodiscard]] std::optional<Clock::time_point> nextMoment() const { return killAt ? killAt : limitAt; }

    void signalGroup(int signal) const
    {
        if (::kill(-pid, signal) != 0)
            ::kill(pid, signal);
    }
};

namespace {

constexpr std::size_t readChunkBytes = 64 * 1024;
// After the grace, SIGKILL ends a child at once unless it is stuck in the kernel; this covers reaping it.
constexpr std::chrono::milliseconds reapAllowance(2000);

// Every child of this process that has not been reaped yet. Children belong to the process, not to one owner: when
// the application ends, all of them have to go, whoever started them. Never destroyed, so a watcher thread that
// outlives main() still finds it.
struct ChildList {
    std::mutex mutex;
    std::condition_variable emptied;
    std::vector<std::shared_ptr<void>> running; // ProcessRunner::Child, kept opaque here
    bool closed = false; // shutDown() has begun: no new child
};

ChildList& childList()
{
    static auto* const list = new ChildList;
    return *list;
}

void forgetChild(const std::shared_ptr<void>& child)
{
    ChildList& list = childList();
    std::lock_guard guard(list.mutex);
    std::erase(list.running, child);
    if (list.running.empty())
        list.emptied.notify_all();
}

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

    // `handed` is a descriptor for the child's fd 3, or -1.
    int prepare(int stdoutWriter, int stderrWriter, int handed)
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
        // A pipe that was fd 3 here has already been copied to 1 or 2 above, so it may be replaced now. A handed file
        // that is fd 3 already stays where it is, and glibc clears its close-on-exec flag.
        int keep = STDERR_FILENO;
        if (handed >= 0) {
            keep = FileSnapshot::childDescriptor;
            if (int error = posix_spawn_file_actions_adddup2(&actions, handed, keep))
                return error;
        }
        // Nothing else goes with the child, not even what the application inherited without close-on-exec from
        // whatever launched it. glibc closes with close_range() and, on a kernel without it, by walking
        // /proc/self/fd.
        if (int error = posix_spawn_file_actions_addclosefrom_np(&actions, keep + 1))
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
    , m_timeLimit(command.timeLimit)
    , m_handedFile(command.handedFile)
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

    {
        ChildList& list = childList();
        std::lock_guard guard(list.mutex);
        if (list.closed)
            return launchError(ECANCELED);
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
        int error = setup.prepare(stdoutPipe[1], stderrPipe[1], m_handedFile ? m_handedFile->descriptor() : -1);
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

    const auto child = std::make_shared<Child>(pid);
    {
        std::lock_guard guard(m_lock);
        m_child = child;
    }
    {
        ChildList& list = childList();
        std::lock_guard guard(list.mutex);
        list.running.push_back(child);
        // The process began to end while this child was being started: it goes at once.
        if (list.closed)
            child->signalGroup(SIGKILL);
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
        std::thread(watchExit, self, child, readers).detach();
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
            {
                std::lock_guard guard(child->mutex);
                child->signalGroup(SIGKILL);
                child->ended = true;
            }
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
            forgetChild(child);
        }
        return launchError(failure.code().value() ? failure.code().value() : EAGAIN);
    }

    if (m_timeLimit) {
        std::lock_guard guard(child->mutex);
        child->limitAt = Child::Clock::now() + *m_timeLimit;
        ensureTimer(child);
    }
    return std::nullopt;
}

std::shared_ptr<ProcessRunner::Child> ProcessRunner::child() const
{
    std::lock_guard guard(m_lock);
    return m_child;
}

void ProcessRunner::terminate()
{
    if (const std::shared_ptr<Child> running = child()) {
        std::lock_guard guard(running->mutex);
        beginStop(running, std::chrono::milliseconds(stopGraceMilliseconds));
    }
}

bool ProcessRunner::timedOut() const
{
    const std::shared_ptr<Child> running = child();
    if (!running)
        return false;
    std::lock_guard guard(running->mutex);
    return running->timedOut;
}

bool ProcessRunner::shutDown(std::chrono::milliseconds grace)
{
    ChildList& list = childList();
    std::vector<std::shared_ptr<void>> running;
    {
        std::lock_guard guard(list.mutex);
        list.closed = true;
        running = list.running;
    }
    for (const std::shared_ptr<void>& each : running) {
        const auto child = std::static_pointer_cast<Child>(each);
        std::lock_guard guard(child->mutex);
        beginStop(child, grace);
    }
    std::unique_lock guard(list.mutex);
    return list.emptied.wait_for(guard, grace + reapAllowance, [&] { return list.running.empty(); });
}

void ProcessRunner::beginStop(const std::shared_ptr<Child>& child, std::chrono::milliseconds grace)
{
    if (child->ended)
        return;
    const Child::Clock::time_point killAt = Child::Clock::now() + grace;
    if (child->stopping) {
        // Stopped already; a shorter grace (the end of the process) still counts.
        if (child->killAt && killAt < *child->killAt) {
            child->killAt = killAt;
            child->changed.notify_all();
        }
        return;
    }
    child->stopping = true;
    child->killAt = killAt;
    child->signalGroup(SIGTERM);
    ensureTimer(child);
}

void ProcessRunner::ensureTimer(const std::shared_ptr<Child>& child)
{
    if (child->timerRunning) {
        child->changed.notify_all(); // it looks at the next moment again
        return;
    }
    try {
        std::thread(watchTime, child).detach();
        child->timerRunning = true;
    } catch (const std::system_error&) {
        // Out of threads, so nothing can wait out a grace: a child being stopped goes at once, and a time limit is
        // enforced by stopping the child now rather than never.
        child->timedOut = !child->stopping;
        child->stopping = true;
        child->limitAt.reset();
        child->killAt.reset();
        child->signalGroup(SIGKILL);
    }
}

void ProcessRunner::watchTime(std::shared_ptr<Child> child)
{
    nameThisThread("runner.timer");
    std::unique_lock guard(child->mutex);
    while (!child->ended) {
        const std::optional<Child::Clock::time_point> next = child->nextMoment();
        if (!next)
            break;
        const bool woken
            = child->changed.wait_until(guard, *next, [&] { return child->ended || child->nextMoment() != next; });
        if (woken)
            continue; // ended, or the moment to act at moved
        if (child->killAt) {
            child->signalGroup(SIGKILL);
            child->killAt.reset();
            break; // the exit watcher takes it from here
        }
        child->limitAt.reset();
        child->timedOut = true;
        beginStop(child, std::chrono::milliseconds(stopGraceMilliseconds));
    }
    child->timerRunning = false;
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

void ProcessRunner::watchExit(
    std::weak_ptr<ProcessRunner> weakRunner, std::shared_ptr<Child> child, std::shared_ptr<ReadersGroup> readers)
{
    nameThisThread("runner.exit");
    const pid_t pid = child->pid;
    // First wait without reaping, then mark the child ended, then reap: nothing can ever signal a pid (or group) that
    // has already been reused by another process.
    siginfo_t info {};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) { }
    {
        std::lock_guard guard(child->mutex);
        // A child that was being stopped takes its group with it: an ffmpeg that outlived it, or ignored SIGTERM,
        // would otherwise go on working for nobody.
        if (child->stopping)
            child->signalGroup(SIGKILL);
        child->ended = true;
        child->changed.notify_all();
    }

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
    forgetChild(child);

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

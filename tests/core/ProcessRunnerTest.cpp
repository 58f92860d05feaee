// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessRunner.h"
#include "FileSnapshot.h"
#include "TestPaths.h"
#include "ToolLocator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace quillora;
using namespace Qt::StringLiterals;
using Output = ProcessRunner::Output;

// Readable failure messages for texts (gtest finds this through the argument's namespace).
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << (text.size() > 200 ? text.left(200) + u"…"_s : text).toStdString() << '"';
}

namespace {

// Generous upper bound for waiting on a child; only reached when the code under test hangs.
constexpr auto hangLimit = std::chrono::seconds(60);

// Collects what a runner reports. Shared with the callbacks (not referenced), so a misbehaving runner that calls
// late cannot touch a finished test's stack.
class Recorder {
public:
    // `alsoHeld` is captured by both callbacks as well, to observe when the runner lets go of them.
    static std::shared_ptr<Recorder> attach(ProcessRunner& runner, std::shared_ptr<void> alsoHeld = nullptr)
    {
        auto recorder = std::make_shared<Recorder>();
        runner.setOnOutput([recorder, alsoHeld](const Output& output) { recorder->addLine(output); });
        runner.setOnExit([recorder, alsoHeld](std::int32_t status) { recorder->addExit(status); });
        return recorder;
    }

    void addLine(const Output& output)
    {
        std::lock_guard guard(m_mutex);
        m_lines.push_back(output);
        m_changed.notify_all();
    }

    void addExit(std::int32_t status)
    {
        std::lock_guard guard(m_mutex);
        m_exits.push_back(status);
        m_changed.notify_all();
    }

    // The status of the one exit report; fails the test when none arrives.
    std::int32_t waitForExit()
    {
        std::unique_lock guard(m_mutex);
        EXPECT_TRUE(m_changed.wait_for(guard, hangLimit, [this] { return !m_exits.empty(); })) << "no exit reported";
        return m_exits.empty() ? -1000 : m_exits.front();
    }

    QStringList waitForLines(bool isStderr, int count)
    {
        std::unique_lock guard(m_mutex);
        EXPECT_TRUE(m_changed.wait_for(guard, hangLimit, [&] { return linesLocked(isStderr).size() >= count; }));
        return linesLocked(isStderr);
    }

    QStringList lines(bool isStderr)
    {
        std::lock_guard guard(m_mutex);
        return linesLocked(isStderr);
    }

    std::vector<std::int32_t> exits()
    {
        std::lock_guard guard(m_mutex);
        return m_exits;
    }

private:
    QStringList linesLocked(bool isStderr) const
    {
        QStringList result;
        for (const Output& output : m_lines) {
            if (output.isStderr == isStderr)
                result.append(output.line);
        }
        return result;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Output> m_lines;
    std::vector<std::int32_t> m_exits;
};

// Becomes ready when the last copy of its token is destroyed.
class ReleaseWatch {
public:
    ReleaseWatch()
        : m_released(std::make_shared<std::promise<void>>())
        , m_future(m_released->get_future())
    { }

    std::shared_ptr<void> token()
    {
        struct Token {
            explicit Token(std::shared_ptr<std::promise<void>> promise)
                : promise(std::move(promise))
            { }
            ~Token() { promise->set_value(); }
            std::shared_ptr<std::promise<void>> promise;
        };
        return std::make_shared<Token>(m_released);
    }

    bool waitForRelease() { return m_future.wait_for(hangLimit) == std::future_status::ready; }

private:
    std::shared_ptr<std::promise<void>> m_released;
    std::future<void> m_future;
};

Command shell(const QString& script, const QStringList& extra = {})
{
    return Command { u"/bin/sh"_s, QStringList { u"-c"_s, script } + extra };
}

struct StartedRun {
    std::shared_ptr<ProcessRunner> runner;
    std::shared_ptr<Recorder> recorder;
};

StartedRun startRun(const Command& command)
{
    StartedRun run { ProcessRunner::create(command), nullptr };
    run.recorder = Recorder::attach(*run.runner);
    const auto error = run.runner->start();
    EXPECT_FALSE(error.has_value()) << qPrintable(error ? error->description : QString());
    return run;
}

// "Z" for a zombie, "" when the process is gone entirely.
QString processState(pid_t pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(stat.readAll());
    // The state follows the parenthesised command name.
    return text.mid(text.lastIndexOf(u')') + 2, 1);
}

// A pidfd: lets a test wait for the end of a process that is not its own child.
int openProcessHandle(pid_t pid)
{
    return pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1;
}

bool waitForProcessEnd(int processHandle)
{
    pollfd ended { processHandle, POLLIN, 0 };
    return ::poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(hangLimit).count())) == 1;
}

QSet<QString> pipesOpenInThisProcess()
{
    QSet<QString> pipes;
    const QDir fds(u"/proc/self/fd"_s);
    for (const QString& name : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(name));
        if (target.contains(u"pipe:["_s))
            pipes.insert(target.mid(target.indexOf(u"pipe:["_s)));
    }
    return pipes;
}

struct LineCase {
    const char* name;
    QString script;
    QStringList expectedStdout;
    std::int32_t expectedStatus;
};

TEST(ProcessRunnerTest, SplitsOutputIntoLinesAndReportsTheExitStatus)
{
    const LineCase cases[] = {
        { "no final line feed", u"printf 'a\\nb'"_s, { u"a"_s, u"b"_s }, 0 },
        { "empty lines are lines", u"printf '\\n\\n'"_s, { u""_s, u""_s }, 0 },
        { "carriage return stays", u"printf 'x\\r\\n'"_s, { u"x\r"_s }, 0 },
        { "bad byte inside a line", u"printf 'ok\\377line\\n'"_s, { u"ok\uFFFDline"_s }, 0 },
        { "bad unterminated rest is dropped", u"printf 'done\\ntail\\377'"_s, { u"done"_s }, 0 },
        { "cut multi-byte rest is dropped", u"printf 'done\\nhalf\\303'"_s, { u"done"_s }, 0 },
        { "valid unterminated rest", u"printf 'caf\\303\\251'"_s, { u"caf\u00e9"_s }, 0 },
        { "silence", u"exit 0"_s, {}, 0 },
        { "exit code", u"echo failing; exit 3"_s, { u"failing"_s }, 3 },
        // 100,000 two-byte characters behind one ASCII byte: the line spans several reads and the read boundaries
        // split characters, which must not matter for a line that is decoded whole.
        { "long line",
            u"printf a; e=$(printf '\\303\\251'); yes \"$e\" | head -n 100000 | tr -d '\\n'; printf '\\nafter\\n'"_s,
            { u"a"_s + QString(100000, QChar(0xe9)), u"after"_s }, 0 },
        { "200,000-byte line", u"head -c 200000 /dev/zero | tr '\\0' x; echo"_s, { QString(200000, u'x') }, 0 },
    };
    for (const LineCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StartedRun run = startRun(shell(testCase.script));
        EXPECT_EQ(run.recorder->waitForExit(), testCase.expectedStatus);
        EXPECT_EQ(run.recorder->lines(false), testCase.expectedStdout);
        EXPECT_TRUE(run.recorder->lines(true).isEmpty());
    }
}

TEST(ProcessRunnerTest, KeepsEachStreamInOrderAndTagsItsLines)
{
    StartedRun run = startRun(
        shell(u"i=1; while [ $i -le 300 ]; do echo out$i; echo err$i >&2; i=$((i+1)); done; echo tail >&2; exit 1"_s));
    EXPECT_EQ(run.recorder->waitForExit(), 1);
    QStringList expectedOut;
    QStringList expectedErr;
    for (int i = 1; i <= 300; ++i) {
        expectedOut.append(u"out%1"_s.arg(i));
        expectedErr.append(u"err%1"_s.arg(i));
    }
    expectedErr.append(u"tail"_s);
    EXPECT_EQ(run.recorder->lines(false), expectedOut);
    EXPECT_EQ(run.recorder->lines(true), expectedErr);
}

TEST(ProcessRunnerTest, ExitIsReportedOnceAndThenBothCallbacksAreReleased)
{
    auto runner = ProcessRunner::create(shell(u"echo one; echo two >&2"_s));
    ReleaseWatch callbacks;
    auto recorder = Recorder::attach(*runner, callbacks.token());

    ASSERT_FALSE(runner->start().has_value());
    EXPECT_EQ(runner->start()->code, EALREADY) << "a runner runs one child only";
    EXPECT_EQ(recorder->waitForExit(), 0);
    ASSERT_TRUE(callbacks.waitForRelease());
    EXPECT_FALSE(runner->onOutput());
    EXPECT_FALSE(runner->onExit());
    EXPECT_EQ(recorder->exits(), std::vector<std::int32_t> { 0 });
    EXPECT_EQ(recorder->lines(false), QStringList { u"one"_s });
    EXPECT_EQ(recorder->lines(true), QStringList { u"two"_s });
}

// A background process that inherits the child's standard output keeps the stream open after the child has ended;
// the exit is reported after the grace period instead of never.
TEST(ProcessRunnerTest, ReportsTheExitAfterTheGracePeriodWhenAGrandchildHoldsTheOutputOpen)
{
    const auto begin = std::chrono::steady_clock::now();
    StartedRun run = startRun(shell(u"sleep 120 & echo $!"_s));
    const QStringList lines = run.recorder->waitForLines(false, 1);
    ASSERT_EQ(lines.size(), 1);
    const pid_t grandchild = lines.front().toInt();
    ASSERT_GT(grandchild, 0);

    EXPECT_EQ(run.recorder->waitForExit(), 0);
    const auto waited = std::chrono::steady_clock::now() - begin;
    // The report waited for the streams (they never ended) but not for the grandchild.
    EXPECT_GE(waited, std::chrono::milliseconds(ProcessRunner::drainGraceMilliseconds));
    EXPECT_EQ(processState(grandchild), u"S"_s);
    ::kill(grandchild, SIGKILL);
}

TEST(ProcessRunnerTest, TerminateEndsTheChildAndItsWholeProcessGroup)
{
    StartedRun run = startRun(shell(u"sleep 120 & echo $!; wait"_s));
    const QStringList lines = run.recorder->waitForLines(false, 1);
    ASSERT_EQ(lines.size(), 1);
    const int grandchild = openProcessHandle(lines.front().toInt());
    ASSERT_GE(grandchild, 0);

    run.runner->terminate();
    EXPECT_EQ(run.recorder->waitForExit(), SIGTERM);
    EXPECT_TRUE(waitForProcessEnd(grandchild)) << "the grandchild outlived the cancelled run";
    ::close(grandchild);

    run.runner->terminate(); // after the end: nothing to do, nothing to break
    EXPECT_EQ(run.recorder->exits(), std::vector<std::int32_t> { SIGTERM });
}

TEST(ProcessRunnerTest, TerminateBeforeStartDoesNothing)
{
    StartedRun run { ProcessRunner::create(shell(u"echo still here"_s)), nullptr };
    run.runner->terminate();
    run.recorder = Recorder::attach(*run.runner);
    ASSERT_FALSE(run.runner->start().has_value());
    EXPECT_EQ(run.recorder->waitForExit(), 0);
    EXPECT_EQ(run.recorder->lines(false), QStringList { u"still here"_s });
}

TEST(ProcessRunnerTest, LaunchFailureIsReturnedAndNoCallbackRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plainFile = folder.filePath(u"not-executable"_s);
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho hello\n");
    file.close();

    const std::pair<QString, int> cases[] = {
        { u"/nonexistent/quillora/yt-dlp"_s, ENOENT },
        { plainFile, EACCES },
        { folder.path(), EACCES },
    };
    for (const auto& [executable, expectedError] : cases) {
        SCOPED_TRACE(qPrintable(executable));
        auto runner = ProcessRunner::create(Command { executable, { u"--version"_s } });
        auto recorder = Recorder::attach(*runner);
        const auto error = runner->start();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, expectedError);
        EXPECT_FALSE(error->description.isEmpty());
        // No thread was started, so nothing can arrive later either.
        EXPECT_TRUE(recorder->lines(false).isEmpty());
        EXPECT_TRUE(recorder->exits().empty());
    }
}

TEST(ProcessRunnerTest, ChildGetsTheFixedEnvironmentTakenAtCreation)
{
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : { "TZ", "LC_ALL", "PATH", "QUILLORA_TEST_MARKER" })
        saved.emplace_back(name, qgetenv(name));
    qputenv("TZ", "Pacific/Auckland");
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("PATH", "/opt/elsewhere/bin");
    qputenv("QUILLORA_TEST_MARKER", "kept as is");
    const QString expectedPath = ToolLocator::toolSearchPath();
    auto runner = ProcessRunner::create(Command { u"/usr/bin/env"_s, {} });
    // Changes after creation do not reach the child.
    qputenv("QUILLORA_TEST_MARKER", "changed later");
    for (const auto& [name, value] : saved) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    auto recorder = Recorder::attach(*runner);
    ASSERT_FALSE(runner->start().has_value());
    ASSERT_EQ(recorder->waitForExit(), 0);
    const QStringList environment = recorder->lines(false);
    const auto valuesOf = [&](const QString& name) {
        QStringList values;
        for (const QString& entry : environment) {
            if (entry.startsWith(name + u'='))
                values.append(entry.mid(name.size() + 1));
        }
        return values;
    };
    EXPECT_TRUE(valuesOf(u"TZ"_s).isEmpty());
    EXPECT_EQ(valuesOf(u"LC_ALL"_s), QStringList { u"C.UTF-8"_s });
    EXPECT_EQ(valuesOf(u"PATH"_s), QStringList { expectedPath });
    EXPECT_EQ(valuesOf(u"QUILLORA_TEST_MARKER"_s), QStringList { u"kept as is"_s });
}

// Every pipe is close-on-exec: a child started while another run is under way holds none of that run's pipes (which
// would delay that run's end of output until this child ends) and no stray copy of its own.
TEST(ProcessRunnerTest, ChildInheritsNoOtherPipes)
{
    const QSet<QString> before = pipesOpenInThisProcess();
    StartedRun longRun = startRun(Command { u"/bin/sleep"_s, { u"120"_s } });
    const QSet<QString> longRunPipes = pipesOpenInThisProcess() - before;
    ASSERT_EQ(longRunPipes.size(), 2) << "the long run's two reading ends";

    StartedRun probe = startRun(Command { quillora::test::testProgramsDir() + u"/open_fds"_s, {} });
    ASSERT_EQ(probe.recorder->waitForExit(), 0);
    QMap<int, QString> inherited;
    for (const QString& line : probe.recorder->lines(false))
        inherited.insert(line.section(u' ', 0, 0).toInt(), line.section(u' ', 1));
    ASSERT_TRUE(inherited.contains(1) && inherited.contains(2));
    for (auto it = inherited.cbegin(); it != inherited.cend(); ++it) {
        if (it.key() <= 2)
            continue;
        EXPECT_FALSE(longRunPipes.contains(it.value())) << "inherited the other run's " << qPrintable(it.value());
        EXPECT_NE(it.value(), inherited.value(1)) << "stray copy of its own output pipe at fd " << it.key();
        EXPECT_NE(it.value(), inherited.value(2)) << "stray copy of its own error pipe at fd " << it.key();
    }

    longRun.runner->terminate();
    EXPECT_EQ(longRun.recorder->waitForExit(), SIGTERM);
}

// Whatever the application inherited without close-on-exec (a launcher's descriptors, say) stays with it: the child
// has its three standard streams and nothing else.
TEST(ProcessRunnerTest, ChildInheritsNoDescriptorBeyondItsStandardStreams)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = QFile::encodeName(folder.filePath(u"held"_s));
    const int opened = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(opened, 0);
    const int inheritable[] = { 10, 251 };
    for (const int fd : inheritable) {
        ASSERT_EQ(::dup2(opened, fd), fd); // dup2 leaves close-on-exec off
        ASSERT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    }
    ::close(opened);

    StartedRun probe = startRun(Command { quillora::test::testProgramsDir() + u"/open_fds"_s, {} });
    ASSERT_EQ(probe.recorder->waitForExit(), 0);
    QStringList descriptors;
    for (const QString& line : probe.recorder->lines(false))
        descriptors.append(line.section(u' ', 0, 0));
    for (const int fd : inheritable)
        ::close(fd);
    // Standard input is whatever the test runs with (it may be closed); output and error are the runner's pipes.
    descriptors.removeAll(u"0"_s);
    EXPECT_EQ(descriptors, (QStringList { u"1"_s, u"2"_s })) << qPrintable(probe.recorder->lines(false).join(u'\n'));
}

// A handed file is the child's descriptor 3, next to its standard streams and nothing else; it reads the file's
// bytes of the moment the snapshot was taken, and what it writes into it never reaches the file.
TEST(ProcessRunnerTest, AHandedFileIsTheChildsDescriptorThreeAndItsWritesStayThere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"cookies.txt"_s);
    const auto write = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    write("first line\nsecond line\n");
    Command command = shell(u"cat /dev/fd/3; echo rewritten > /dev/fd/3; cat /dev/fd/3; ls /proc/self/fd"_s);
    command.handedFile = FileSnapshot::of(path);
    ASSERT_TRUE(command.handedFile);
    write("changed after the snapshot\n");

    StartedRun run = startRun(command);
    ASSERT_EQ(run.recorder->waitForExit(), 0) << qPrintable(run.recorder->lines(true).join(u'\n'));
    QStringList lines = run.recorder->lines(false);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), (QStringList { u"first line"_s, u"second line"_s, u"rewritten"_s }));
    // ls lists 0 to 3 and its own descriptor of /proc/self/fd.
    QStringList descriptors = lines.mid(3);
    descriptors.removeLast();
    descriptors.removeAll(u"0"_s);
    EXPECT_EQ(descriptors, (QStringList { u"1"_s, u"2"_s, u"3"_s }));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "changed after the snapshot\n");

    for (const QString& unreadable : { folder.filePath(u"gone.txt"_s), folder.path() })
        EXPECT_EQ(FileSnapshot::of(unreadable), nullptr) << qPrintable(unreadable);
}

// A child past its time limit is stopped with its whole group: SIGTERM first, SIGKILL when it (or what it started)
// ignores that, and the run says it timed out. Each script starts a grandchild in its group, as the downloader
// starts ffmpeg, and prints both process ids.
TEST(ProcessRunnerTest, AChildPastItsTimeLimitIsStoppedWithEverythingItStarted)
{
    const struct {
        const char* name;
        QString script;
        std::int32_t expectedStatus;
        bool expectedTimedOut;
    } cases[] = {
        { "sleeps for ever", u"sleep 600 & echo $!; echo $$; wait"_s, SIGTERM, true },
        { "ignores SIGTERM, and so does its grandchild", u"trap '' TERM; sleep 600 & echo $!; echo $$; wait"_s, SIGKILL,
            true },
        { "ends in time", u"sleep 600 & echo $!; echo $$; kill $!"_s, 0, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Command command = shell(testCase.script);
        command.timeLimit = std::chrono::milliseconds(300);
        StartedRun run = startRun(command);
        const QStringList pids = run.recorder->waitForLines(false, 2);
        ASSERT_EQ(pids.size(), 2);
        const int grandchild = openProcessHandle(pids[0].toInt());
        EXPECT_EQ(run.recorder->waitForExit(), testCase.expectedStatus);
        EXPECT_EQ(run.runner->timedOut(), testCase.expectedTimedOut);
        // The child itself has been reaped; the grandchild must be gone too.
        EXPECT_TRUE(grandchild < 0 || waitForProcessEnd(grandchild)) << "the grandchild outlived the run";
        if (grandchild >= 0)
            ::close(grandchild);
    }
}

// terminate() does not stop at SIGTERM: a child that ignores it is killed after the grace, and a grandchild that
// outlives its parent is killed with the parent's end.
TEST(ProcessRunnerTest, TerminateKillsWhatIgnoresSigtermAndWhateverOutlivesTheChild)
{
    const struct {
        const char* name;
        QString script;
        std::int32_t expectedStatus;
    } cases[] = {
        { "both ignore SIGTERM", u"trap '' TERM; sleep 600 & echo $!; echo $$; wait"_s, SIGKILL },
        { "only the grandchild ignores it", u"(trap '' TERM; exec sleep 600) & echo $!; echo $$; wait"_s, SIGTERM },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        StartedRun run = startRun(shell(testCase.script));
        const QStringList pids = run.recorder->waitForLines(false, 2);
        ASSERT_EQ(pids.size(), 2);
        const int grandchild = openProcessHandle(pids[0].toInt());
        ASSERT_GE(grandchild, 0);

        run.runner->terminate();
        EXPECT_EQ(run.recorder->waitForExit(), testCase.expectedStatus);
        EXPECT_TRUE(waitForProcessEnd(grandchild)) << "the grandchild outlived the stopped run";
        ::close(grandchild);
        EXPECT_FALSE(run.runner->timedOut());
    }
}

// The owner may drop its runner while the child still runs: the callbacks go at once, nothing more is delivered,
// and the child runs on undisturbed (its output is still drained) until it ends by itself.
TEST(ProcessRunnerTest, DroppingTheRunnerMidRunReleasesTheCallbacksAndLetsTheChildFinish)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString gate = folder.filePath(u"gate"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);

    auto runner = ProcessRunner::create(
        shell(u"echo $$; read line < \"$0\"; i=0; while [ $i -lt 2000 ]; do echo more; i=$((i+1)); done"_s, { gate }));
    ReleaseWatch callbacks;
    const auto recorder = Recorder::attach(*runner, callbacks.token());
    ASSERT_FALSE(runner->start().has_value());
    const QStringList lines = recorder->waitForLines(false, 1);
    ASSERT_EQ(lines.size(), 1);
    const int childHandle = openProcessHandle(lines.front().toInt());
    ASSERT_GE(childHandle, 0);

    // The child is now blocked on the gate, so nothing but the owner's drop can release the callbacks.
    runner.reset();
    EXPECT_TRUE(callbacks.waitForRelease());

    // Let the child go on; it writes 2,000 more lines and ends by itself.
    {
        QFile gateFile(gate);
        ASSERT_TRUE(gateFile.open(QIODevice::WriteOnly));
        gateFile.write("go\n");
    }
    EXPECT_TRUE(waitForProcessEnd(childHandle));
    ::close(childHandle);
    EXPECT_EQ(recorder->lines(false), lines);
    EXPECT_TRUE(recorder->exits().empty());
}

// The end of the process: every child goes, whoever started it and whether it ignores SIGTERM or not, and no new one
// can start. (Last in this file: it closes the process to children. CTest runs each test in a process of its own.)
TEST(ProcessRunnerTest, ShutDownStopsEveryChildAndRefusesNewOnes)
{
    std::vector<StartedRun> runs;
    std::vector<int> handles;
    for (const QString& script :
        { u"sleep 600 & echo $!; echo $$; wait"_s, u"trap '' TERM; sleep 600 & echo $!; echo $$; wait"_s }) {
        runs.push_back(startRun(shell(script)));
        const QStringList pids = runs.back().recorder->waitForLines(false, 2);
        ASSERT_EQ(pids.size(), 2);
        for (const QString& pid : pids) {
            handles.push_back(openProcessHandle(pid.toInt()));
            ASSERT_GE(handles.back(), 0);
        }
    }

    EXPECT_TRUE(ProcessRunner::shutDown(std::chrono::milliseconds(500)));
    for (const int handle : handles) {
        EXPECT_TRUE(waitForProcessEnd(handle));
        ::close(handle);
    }
    EXPECT_EQ(runs[0].recorder->waitForExit(), SIGTERM);
    EXPECT_EQ(runs[1].recorder->waitForExit(), SIGKILL);

    auto late = ProcessRunner::create(shell(u"echo too late"_s));
    const auto refused = late->start();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code, ECANCELED);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"
#include "TestPaths.h"
#include "ToolRun.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillora;
using namespace Qt::StringLiterals;

// Readable failure messages for texts (gtest finds this through the argument's namespace).
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

// Upper bound for a probe to say something; only reached when the code under test hangs.
constexpr int hangLimitMs = 30'000;

QString probePath()
{
    return test::testProgramsDir() + u"/single_instance_probe"_s;
}

// One launch of the probe program, running in the background while the test talks to others.
class Launch {
public:
    explicit Launch(const QString& folder, const QStringList& extra = {})
    {
        m_process.setProgram(probePath());
        m_process.setArguments(QStringList { folder } + extra);
        m_process.start();
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(hangLimitMs);
        }
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
        }
    }
    Q_DISABLE_COPY_MOVE(Launch)

    // The next line the probe prints, without its line feed; empty when it ends or hangs first.
    QString nextLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(hangLimitMs)) {
                return {};
            }
        }
        QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (line.startsWith(u"child "_s)) {
            m_child = pid_t(line.mid(6).toInt());
            return nextLine();
        }
        return line;
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    void waitForEnd() { m_process.waitForFinished(hangLimitMs); }

private:
    QProcess m_process;
    pid_t m_child = 0;
};

// A launch that is expected to end on its own, with what it printed.
test::ToolRun launchAndWait(const QString& folder, const QStringList& extra = {})
{
    return test::runTool(probePath(), QStringList { folder } + extra, hangLimitMs);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    QString folder() const { return runtime.path(); }
};

TEST_F(SingleInstanceTest, laterLaunchesHandTheirRequestToTheRunningInstanceAndGetItsAnswer)
{
    Launch first(folder());
    ASSERT_EQ(first.nextLine(), u"primary"_s);

    const QString withLinks
        = uR"({"links":["https://a.example/1","https://b.example/ü"],"format":"mp3","folder":"/tmp/x y","paste":true})"_s;
    const std::pair<QStringList, QString> launches[] = {
        { {}, uR"({"links":[]})"_s },
        { { u"--request"_s, withLinks }, withLinks },
    };
    for (const auto& [extra, request] : launches) {
        const test::ToolRun second = launchAndWait(folder(), extra);
        EXPECT_FALSE(second.crashed) << second.transcript();
        EXPECT_EQ(second.exitCode, 0) << second.transcript();
        const QString heard = first.nextLine();
        ASSERT_TRUE(heard.startsWith(u"request "_s)) << heard.toStdString();
        const LaunchRequest sent = *LaunchRequest::decode(request.toUtf8());
        EXPECT_EQ(LaunchRequest::decode(heard.mid(8).toUtf8()), sent);
        EXPECT_EQ(second.outputLines,
            QStringList {
                u"answer "_s + QString::fromUtf8(LaunchAnswer { int(sent.links.size()), 0, {} }.encode()).trimmed() })
            << second.transcript();
    }
}

TEST_F(SingleInstanceTest, nothingAPeerSendsStopsTheInstanceFromServingTheNextLaunch)
{
    Launch first(folder(), { u"--time-limit-ms"_s, u"400"_s });
    ASSERT_EQ(first.nextLine(), u"primary"_s);
    const QString path = SingleInstance(folder()).socketPath();

    // Each connection either gets an answer or is closed by the instance; none is left hanging.
    struct Case {
        const char* name;
        QByteArray sent;
        bool answered;
    };
    const Case cases[] = {
        { "not JSON", "hello\n", true },
        { "JSON of the wrong shape",
            R"({"links":"https://a.example"})"
            "\n",
            true },
        { "a relative folder",
            R"({"links":[],"folder":"tmp"})"
            "\n",
            true },
        { "too long, never a line", QByteArray(SingleInstance::longestRequest + 10, 'a'), false },
        { "nothing at all", QByteArray(), false },
        { "half a request", R"({"links":[)", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(hangLimitMs));
        socket.write(c.sent);
        QByteArray answer;
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(hangLimitMs))
            answer += socket.readAll();
        answer += socket.readAll();
        if (c.answered) {
            const std::optional<LaunchAnswer> decoded = LaunchAnswer::decode(answer);
            ASSERT_TRUE(decoded) << answer.toStdString();
            EXPECT_EQ(decoded->added, 0);
            EXPECT_TRUE(decoded->error);
        } else {
            EXPECT_TRUE(answer.isEmpty()) << answer.toStdString();
        }
    }

    // Two requests in one connection: only the first is carried out.
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(hangLimitMs));
        socket.write(R"({"links":["https://a.example/1"]})"
                     "\n"
                     R"({"links":["https://b.example/2"]})"
                     "\n");
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(hangLimitMs)) { }
        EXPECT_EQ(first.nextLine(), uR"(request {"links":["https://a.example/1"]})"_s);
    }

    // Many silent connections at once take no more than their share, and go at the time limit.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < SingleInstance::mostConnections + 8; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(path);
        silent.back()->waitForConnected(hangLimitMs);
    }
    for (const auto& socket : silent) {
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->waitForDisconnected(hangLimitMs);
        EXPECT_NE(socket->state(), QLocalSocket::ConnectedState);
    }

    const test::ToolRun later = launchAndWait(folder(), { u"--request"_s, uR"({"links":["https://c.example/3"]})"_s });
    EXPECT_EQ(later.exitCode, 0) << later.transcript();
    EXPECT_EQ(first.nextLine(), uR"(request {"links":["https://c.example/3"]})"_s);
}

TEST_F(SingleInstanceTest, anotherUsersProcessGetsNothing)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root, to become another user";
    Launch first(folder());
    ASSERT_EQ(first.nextLine(), u"primary"_s);
    const QByteArray path = QFile::encodeName(SingleInstance(folder()).socketPath());
    // Opened up on purpose: the check of the peer must hold even where the file's mode would not.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-signal-safe calls in the child.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(
            address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(11);
        const char request[] = "{\"links\":[\"https://a.example/1\"]}\n";
        // The instance may have closed the connection already, and then the write fails: that is fine too.
        [[maybe_unused]] const ssize_t written = ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
        char answer[64];
        const ssize_t got = ::read(fd, answer, sizeof answer);
        ::_exit(got > 0 ? 13 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10, 11: the child could not try; 13: it got an answer";

    // The instance heard nothing of it and still serves its own user.
    const test::ToolRun later = launchAndWait(folder(), { u"--request"_s, uR"({"links":["https://c.example/3"]})"_s });
    EXPECT_EQ(later.exitCode, 0) << later.transcript();
    EXPECT_EQ(first.nextLine(), uR"(request {"links":["https://c.example/3"]})"_s);
}

TEST_F(SingleInstanceTest, aCrashedInstanceNeverBlocksTheNextLaunch)
{
    // The crashed instance had started a download that outlives it.
    Launch crashed(folder(), { u"--spawn-child"_s });
    ASSERT_EQ(crashed.nextLine(), u"primary"_s);
    crashed.signal(SIGKILL);
    crashed.waitForEnd();
    ASSERT_TRUE(QFileInfo::exists(SingleInstance(folder()).socketPath())) << "the crash should leave its socket behind";

    Launch next(folder());
    EXPECT_EQ(next.nextLine(), u"primary"_s);
    // And it serves later launches on the socket it took over.
    const test::ToolRun later = launchAndWait(folder());
    EXPECT_EQ(later.exitCode, 0) << later.transcript();
    EXPECT_EQ(next.nextLine(), uR"(request {"links":[]})"_s);
}

TEST_F(SingleInstanceTest, aLaunchNeverBecomesASecondOwnerWhileTheRunningOneIsUnresponsive)
{
    Launch first(folder());
    ASSERT_EQ(first.nextLine(), u"primary"_s);
    first.signal(SIGSTOP);

    const test::ToolRun second = launchAndWait(folder(), { u"--patience-ms"_s, u"300"_s });
    EXPECT_EQ(second.exitCode, 1) << second.transcript();
    EXPECT_EQ(second.outputLines, QStringList { u"no answer"_s }) << second.transcript();
}

TEST_F(SingleInstanceTest, aFolderThatCannotHoldTheLockStillLetsTheApplicationRun)
{
    QFile blocker(folder() + u"/file"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A "folder" below a plain file can never be created.
    SingleInstance instance(blocker.fileName() + u"/runtime"_s);
    EXPECT_EQ(instance.claim(), SingleInstance::Role::primary);
}

TEST_F(SingleInstanceTest, aCleanExitLeavesNoSocketBehind)
{
    QString socketPath;
    {
        SingleInstance instance(folder());
        ASSERT_EQ(instance.claim(), SingleInstance::Role::primary);
        instance.listen({});
        socketPath = instance.socketPath();
        EXPECT_TRUE(QFileInfo::exists(socketPath));
    }
    EXPECT_FALSE(QFileInfo::exists(socketPath));
}

} // namespace

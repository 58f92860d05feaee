#include "SingleInstance.h"
#include "TestPaths.h"
#include "ToolRun.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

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

TEST_F(SingleInstanceTest, laterLaunchesHandOverToTheRunningInstanceAndExit)
{
    Launch first(folder());
    ASSERT_EQ(first.nextLine(), u"primary"_s);

    for (int launch = 0; launch < 2; ++launch) {
        const test::ToolRun second = launchAndWait(folder());
        EXPECT_FALSE(second.crashed) << second.transcript();
        EXPECT_EQ(second.exitCode, 0) << second.transcript();
        EXPECT_EQ(second.outputLines, QStringList { u"handed over"_s }) << second.transcript();
        EXPECT_EQ(first.nextLine(), u"activated"_s);
    }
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
    EXPECT_EQ(later.outputLines, QStringList { u"handed over"_s }) << later.transcript();
    EXPECT_EQ(next.nextLine(), u"activated"_s);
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
        socketPath = instance.socketPath();
        EXPECT_TRUE(QFileInfo::exists(socketPath));
    }
    EXPECT_FALSE(QFileInfo::exists(socketPath));
}

} // namespace

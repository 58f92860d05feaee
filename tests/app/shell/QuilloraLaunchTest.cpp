// The real program, launched as the desktop would launch it (in folders of its own, without a display): one
// instance per user, the launch's update line, and recovery from a crashed instance.
#include "TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

// Upper bound for a launch to get going or to end; only reached when the program hangs.
constexpr int hangLimitMs = 60'000;

QString programPath()
{
    return QDir::cleanPath(quillora::test::testProgramsDir() + u"/../../src/app/quillora"_s);
}

class QuilloraLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programPath()).isExecutable()) << "build the quillora program first";
        environment = QProcessEnvironment::systemEnvironment();
        const QString home = folder.path();
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        environment.insert(u"XDG_STATE_HOME"_s, home + u"/state"_s);
        // The runtime folder must be private to the user, or Qt picks another one.
        ASSERT_TRUE(QDir(home).mkdir(u"runtime"_s));
        ASSERT_TRUE(
            QFile::setPermissions(home + u"/runtime"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/runtime"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }

    // Starts the program and waits for its launch to complete, which its update line marks; returns that line.
    QString startRunning(QProcess& process)
    {
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        process.start(programPath(), {});
        for (;;) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line.startsWith(u"yt-dlp update check: "_s)) {
                    return line;
                }
            }
            if (!process.waitForReadyRead(hangLimitMs)) {
                return {};
            }
        }
    }

    struct Ended {
        int exitCode = -1;
        QString errorOutput;
    };

    // A launch that is expected to end by itself.
    Ended launchAndWait()
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(programPath(), {});
        if (!process.waitForFinished(hangLimitMs) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardError()) };
    }

    static void stop(QProcess& process)
    {
        process.kill();
        process.waitForFinished(hangLimitMs);
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
};

TEST_F(QuilloraLaunchTest, aSecondLaunchHandsOverToTheRunningOneAndEnds)
{
    QProcess first;
    // No managed downloader exists in these folders, so the check has nothing to keep current.
    EXPECT_EQ(startRunning(first), u"yt-dlp update check: notApplicable"_s);

    const Ended second = launchAndWait();
    EXPECT_EQ(second.exitCode, 0) << second.errorOutput.toStdString();
    EXPECT_FALSE(second.errorOutput.contains(u"yt-dlp update check"_s)) << "the second launch must not start up";
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

TEST_F(QuilloraLaunchTest, aCrashedInstanceLeavesNothingThatBlocksTheNextLaunch)
{
    {
        QProcess crashed;
        ASSERT_FALSE(startRunning(crashed).isEmpty());
        stop(crashed);
    }
    ASSERT_FALSE(QDir(folder.path() + u"/runtime"_s).entryList({ u"*.socket"_s }, QDir::System).isEmpty())
        << "the crash should leave its socket behind";

    QProcess next;
    EXPECT_EQ(startRunning(next), u"yt-dlp update check: notApplicable"_s);
    const Ended later = launchAndWait();
    EXPECT_EQ(later.exitCode, 0) << later.errorOutput.toStdString();
    EXPECT_FALSE(later.errorOutput.contains(u"yt-dlp update check"_s));
    stop(next);
}

} // namespace

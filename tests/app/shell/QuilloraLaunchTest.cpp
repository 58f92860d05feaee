// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, launched as the desktop or a terminal would launch it (in folders of its own): options answered
// without a display, one instance per user that takes the links of later launches, the launch's update line, and
// recovery from a crashed instance.
#include "JobStore.h"
#include "ProcessEnd.h"
#include "SettingsStore.h"
#include "TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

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
        QString output;
    };

    // A launch that is expected to end by itself.
    Ended launchAndWait(const QStringList& arguments = {}, const QProcessEnvironment& in = {})
    {
        QProcess process;
        process.setProcessEnvironment(in.isEmpty() ? environment : in);
        process.start(programPath(), arguments);
        if (!process.waitForFinished(hangLimitMs) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput()) };
    }

    [[nodiscard]] QString supportDirectory() const { return folder.path() + u"/data/Quillora"_s; }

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
    // No copy of its own and no release service here: the first check says it could not fetch one.
    EXPECT_TRUE(startRunning(first).startsWith(u"yt-dlp update check: failed(\"Couldn't reach 127.0.0.1"_s));

    const Ended second = launchAndWait();
    EXPECT_EQ(second.exitCode, 0) << second.errorOutput.toStdString();
    EXPECT_FALSE(second.errorOutput.contains(u"yt-dlp update check"_s)) << "the second launch must not start up";
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

TEST_F(QuilloraLaunchTest, aCrashedInstanceLeavesNothingThatBlocksTheNextLaunch)
{
    const auto sockets = [&] { return QDir(folder.path() + u"/runtime"_s).entryList({ u"*.socket"_s }, QDir::System); };
    {
        QProcess crashed;
        ASSERT_FALSE(startRunning(crashed).isEmpty());
        // It listens once its window is up, which on a busy machine may come a moment after the first line.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sockets().isEmpty(); }, hangLimitMs));
        stop(crashed);
    }
    ASSERT_FALSE(sockets().isEmpty()) << "the crash should leave its socket behind";

    QProcess next;
    EXPECT_TRUE(startRunning(next).startsWith(u"yt-dlp update check: failed("_s));
    const Ended later = launchAndWait();
    EXPECT_EQ(later.exitCode, 0) << later.errorOutput.toStdString();
    EXPECT_FALSE(later.errorOutput.contains(u"yt-dlp update check"_s));
    stop(next);
}

TEST_F(QuilloraLaunchTest, helpVersionAndMistakesAreAnsweredWithoutADisplay)
{
    QProcessEnvironment bare = environment;
    for (const QString& name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
        bare.remove(name);

    const Ended version = launchAndWait({ u"--version"_s }, bare);
    EXPECT_EQ(version.exitCode, 0) << version.errorOutput.toStdString();
    EXPECT_EQ(version.output, u"Quillora "_s + QStringLiteral(QUILLORA_VERSION) + u'\n');

    const Ended help = launchAndWait({ u"--help"_s }, bare);
    EXPECT_EQ(help.exitCode, 0) << help.errorOutput.toStdString();
    EXPECT_TRUE(help.output.startsWith(u"Usage: quillora [options] [links…]"_s)) << help.output.toStdString();
    EXPECT_TRUE(help.errorOutput.isEmpty()) << help.errorOutput.toStdString();

    const Ended wrong = launchAndWait({ u"--format"_s, u"mp5"_s, u"https://a.test/1"_s }, bare);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.errorOutput.startsWith(u"quillora: “mp5” is not a format."_s)) << wrong.errorOutput.toStdString();

    const Ended useless = launchAndWait({ u"ftp://a.test/1"_s }, bare);
    EXPECT_EQ(useless.exitCode, 1);
    EXPECT_TRUE(useless.errorOutput.contains(u"nothing was added"_s)) << useless.errorOutput.toStdString();

    EXPECT_FALSE(QFileInfo::exists(supportDirectory())) << "none of these opened the stores";
}

// An X server of the test's own, on a free display number; without Xvfb, the program draws off screen.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        const QString server = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (server.isEmpty())
            return;
        m_process.start(
            server, { u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"1280x900x24"_s });
        if (m_process.waitForReadyRead(10'000))
            m_name = u":"_s + QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~VirtualDisplay()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

    [[nodiscard]] QString name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};

bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > hangLimitMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

QStringList sortedUrls(const std::vector<quillora::DownloadJob>& jobs)
{
    QStringList urls;
    for (const quillora::DownloadJob& job : jobs)
        urls.append(job.url);
    urls.sort();
    return urls;
}

TEST_F(QuilloraLaunchTest, linksOfALaterLaunchBecomeJobsOfTheRunningWindowAndTheFirstLaunchKeepsItsOwn)
{
    const VirtualDisplay display;
    if (!display.name().isEmpty()) {
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.insert(u"DISPLAY"_s, display.name());
    }
    {
        ASSERT_TRUE(QDir().mkpath(supportDirectory()));
        quillora::SettingsStore settings(supportDirectory());
        quillora::AppSettings waiting;
        waiting.maxConcurrentDownloads = 0; // the jobs wait: nothing is downloaded
        waiting.outputDirectory = folder.path();
        ASSERT_TRUE(settings.save(waiting));
    }
    const auto jobs = [this] { return quillora::JobStore(supportDirectory()).load(); };
    const QString first = u"https://first.test/video"_s, a = u"https://a.test/1"_s, b = u"https://b.test/2"_s;

    // A cold start with a link: the window opens and adds it once the saved jobs are loaded.
    QProcess running;
    running.setProcessEnvironment(environment);
    running.start(programPath(), { first });
    ASSERT_TRUE(running.waitForStarted(hangLimitMs));
    ASSERT_TRUE(waitUntil([&] { return sortedUrls(jobs()) == QStringList { first }; }))
        << running.readAllStandardError().toStdString();

    const Ended handed = launchAndWait({ u"--format"_s, u"mp3"_s, a, b });
    EXPECT_EQ(handed.exitCode, 0) << handed.errorOutput.toStdString();
    EXPECT_EQ(handed.output, u"Added 2 links to Quillora.\n"_s);
    EXPECT_TRUE(waitUntil([&] { return sortedUrls(jobs()) == QStringList({ a, b, first }); }));

    const Ended again = launchAndWait({ a, u"ftp://c.test/3"_s });
    EXPECT_EQ(again.exitCode, 0) << again.errorOutput.toStdString();
    EXPECT_EQ(again.output, u"Added 0 links to Quillora.\nSkipped 1 link already in the queue or not usable.\n"_s);
    EXPECT_EQ(again.errorOutput, u"quillora: “ftp://c.test/3”: Only web links (http or https) can be downloaded.\n"_s);

    const Ended raise = launchAndWait();
    EXPECT_EQ(raise.exitCode, 0) << raise.errorOutput.toStdString();
    EXPECT_TRUE(raise.output.isEmpty()) << raise.output.toStdString();
    EXPECT_EQ(running.state(), QProcess::Running);
    stop(running);

    for (const quillora::DownloadJob& job : jobs()) {
        SCOPED_TRACE(job.url.toStdString());
        EXPECT_EQ(job.state, quillora::JobState::queued);
        const bool audio = job.url != first;
        EXPECT_EQ(job.format.mode == quillora::FormatSelection::Mode::audio, audio);
        if (audio) {
            EXPECT_EQ(job.format.audioFormat, quillora::AudioFormat::mp3);
        }
    }
}

// Told to end (SIGTERM, as a session ending or a service manager tells it) while a download runs, the program ends
// as Quit ends it, without asking: the downloader and what it started are stopped, and the job is saved as
// interrupted, to be resumed next time.
TEST_F(QuilloraLaunchTest, toldToEndItStopsItsDownloadsAndSavesThemForNextTime)
{
    const QString pidFile = folder.path() + u"/pids"_s;
    const QString downloader = folder.path() + u"/yt-dlp"_s;
    {
        QFile script(downloader);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n[ \"$1\" = --version ] && { echo 2024.01.01; exit 0; }\nsleep 600 &\necho $! >> '"
            + QFile::encodeName(pidFile) + "'\necho $$ >> '" + QFile::encodeName(pidFile) + "'\necho started\nwait\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ASSERT_TRUE(QDir().mkpath(supportDirectory()));
        quillora::AppSettings settings;
        settings.outputDirectory = folder.path();
        settings.tools.ytDlp = downloader;
        ASSERT_TRUE(quillora::SettingsStore(supportDirectory()).save(settings));
    }
    const QString link = u"https://example.com/watch?v=long"_s;

    QProcess running;
    running.setProcessEnvironment(environment);
    running.start(programPath(), { link });
    ASSERT_TRUE(running.waitForStarted(hangLimitMs));
    const auto started = [&] {
        QFile pids(pidFile);
        return pids.open(QIODevice::ReadOnly) ? pids.readAll().trimmed().split('\n') : QList<QByteArray> {};
    };
    ASSERT_TRUE(waitUntil([&] { return started().size() == 2; })) << running.readAllStandardError().toStdString();

    ::kill(pid_t(running.processId()), SIGTERM);
    ASSERT_TRUE(running.waitForFinished(hangLimitMs));
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit) << "the signal ended the program on the spot";
    EXPECT_EQ(running.exitCode(), 0);
    for (const QByteArray& pid : started()) {
        EXPECT_TRUE(quillora::test::hasEnded(pid.toInt(), std::chrono::milliseconds(hangLimitMs)))
            << "process " << pid.toStdString() << " outlived the program";
    }
    const std::vector<quillora::DownloadJob> saved = quillora::JobStore(supportDirectory()).load();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].url, link);
    EXPECT_EQ(saved[0].state, quillora::JobState::interrupted);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A store file must hold one complete value whenever the process writing it dies, however abruptly. A helper
// program rewrites jobs.json in a tight loop and is killed with SIGKILL at random moments, again and again.
#include "JSONFile.h"
#include "JobStore.h"
#include "StorePaths.h"
#include "TempHome.h"
#include "TestPaths.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace quillora;
using namespace quillora::test;

namespace {

// Starts the rewriter and returns once it has saved its first list (or has died trying).
pid_t startRewriter(const QString& folder, unsigned seed)
{
    const QByteArray program = QFile::encodeName(testProgramsDir() + u"/store_rewriter");
    const QByteArray folderArgument = QFile::encodeName(folder);
    const QByteArray seedArgument = QByteArray::number(seed);
    char* const argv[] = { const_cast<char*>(program.constData()), const_cast<char*>(folderArgument.constData()),
        const_cast<char*>(seedArgument.constData()), nullptr };
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    char line[16] = {};
    // A blocking read: it returns with the first line, or with nothing when the child ends.
    const ssize_t got = spawned == 0 ? ::read(channel[0], line, sizeof line - 1) : -1;
    ::close(channel[0]);
    if (spawned != 0)
        return -1;
    if (got <= 0 || std::string_view(line, static_cast<std::size_t>(got)) != "saved\n")
        ADD_FAILURE() << "the rewriter did not report its first save";
    return pid;
}

// The rewriter's lists describe themselves: n jobs, each with retryCount n and a link of one generation.
::testing::AssertionResult isOneCompleteList(const std::vector<DownloadJob>& jobs)
{
    if (jobs.empty())
        return ::testing::AssertionSuccess();
    const QString generation = jobs.front().url.section(u'/', 3, 3);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const DownloadJob& job = jobs[i];
        if (job.retryCount != static_cast<int>(jobs.size()) || job.url.section(u'/', 3, 3) != generation
            || job.url.section(u'/', 4, 4) != QString::number(i)) {
            return ::testing::AssertionFailure() << "job " << i << " of " << jobs.size() << " is "
                                                 << job.url.toStdString() << " with retryCount " << job.retryCount;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(StoreCrashSafetyTest, AKilledWriterLeavesTheOldOrTheNewListNeverAMixture)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    const QString path = folder + u'/' + QString::fromUtf16(JobStore::fileName);
    ASSERT_TRUE(JSONFile::writeEncodable(std::vector<DownloadJob> {}, path));

    std::mt19937 random(20261217);
    // The delays only spread the kills over every phase of a write (encoding, writing, renaming); nothing
    // is asserted about time.
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    constexpr int kills = 200;
    int changes = 0;
    QByteArray previous = readFile(path).value_or(QByteArray());
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        const pid_t pid = startRewriter(folder, static_cast<unsigned>(round));
        ASSERT_GT(pid, 0) << "couldn't start the store_rewriter helper";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the rewriter stopped by itself with status " << status;

        const std::optional<std::vector<DownloadJob>> jobs = JSONFile::read<std::vector<DownloadJob>>(path);
        ASSERT_TRUE(jobs.has_value()) << "jobs.json does not decode after a kill";
        ASSERT_TRUE(isOneCompleteList(*jobs));
        const QByteArray current = readFile(path).value_or(QByteArray());
        changes += current != previous;
        previous = current;
    }
    // Half-written temporary files may be left behind; the store only ever reads jobs.json, and the next start
    // removes them.
    std::cout << "jobs.json changed between " << changes << " of " << kills << " kills; "
              << folderEntries(folder).filter(u".tmp-").size() << " temporary files were left behind\n";
    // Every rewriter replaced the file at least once before it was killed, so every kill hit a live writer.
    EXPECT_EQ(changes, kills);

    StorePaths::removeUnfinishedSaves(folder);
    EXPECT_EQ(folderEntries(folder), QStringList { QString::fromUtf16(JobStore::fileName) });
    EXPECT_EQ(readFile(path), previous) << "the start removes leftovers, never the list";
}

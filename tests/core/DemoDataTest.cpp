// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "TestPaths.h"
#include "ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace quillora;

// scripts/demo-data writes its JSON by hand; the stores must read every file of it, or the pictures and the
// hand tests built on it would silently show an empty application.
TEST(DemoDataTest, TheStoresReadTheDemoFolderWithEveryJobStateAndItsFiles)
{
    QTemporaryDir dir;
    const QString support = dir.filePath(QStringLiteral("Quillora"));
    const test::ToolRun run
        = test::runTool(test::projectSourceDir() + QStringLiteral("/scripts/demo-data"), { support });
    ASSERT_EQ(run.exitCode, 0) << run.transcript();

    JobStore jobStore(support);
    const std::vector<DownloadJob> jobs = jobStore.load();
    std::set<JobState> states;
    for (const DownloadJob& job : jobs) {
        states.insert(job.state);
        for (const QString& file : job.outputFiles)
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    }
    EXPECT_EQ(states.size(), 12) << "one job in each state";
    EXPECT_GE(jobs.size(), 12u);

    HistoryStore historyStore(support);
    const std::vector<HistoryEntry> history = historyStore.load();
    EXPECT_GE(history.size(), 12u);
    for (const HistoryEntry& entry : history) {
        if (entry.primaryFile) {
            EXPECT_TRUE(QFileInfo(*entry.primaryFile).isFile()) << entry.primaryFile->toStdString();
        }
    }

    SettingsStore settingsStore(support);
    EXPECT_EQ(settingsStore.load().outputDirectory, QDir(support).filePath(QStringLiteral("Downloads")));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "model/AppModel.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace quillora::test {

// A support folder of its own for every test, with the three stores, a real DownloadQueue and an AppModel on it.
// Tests write the files they need first, then create the queue and the model, as the application does at start.
class AppTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("Downloads"));
        m_settingsStore = std::make_unique<SettingsStore>(m_dir.path());
        m_jobStore = std::make_unique<JobStore>(m_dir.path());
        m_historyStore = std::make_unique<HistoryStore>(m_dir.path());
    }

    void TearDown() override
    {
        destroyModel();
        destroyQueue();
    }

    [[nodiscard]] QString supportDirectory() const { return m_dir.path(); }
    [[nodiscard]] QString downloadsDirectory() const { return m_dir.filePath(QStringLiteral("Downloads")); }

    // Settings whose downloads go into this test's folder; a limit of 0 keeps every job queued, so no
    // downloader runs.
    void writeSettingsWithLimit(int maxConcurrentDownloads)
    {
        AppSettings settings;
        settings.outputDirectory = downloadsDirectory();
        settings.maxConcurrentDownloads = maxConcurrentDownloads;
        ASSERT_TRUE(m_settingsStore->save(settings));
    }

    void writeJobs(const std::vector<DownloadJob>& jobs) { ASSERT_TRUE(m_jobStore->save(jobs)); }

    void writeHistory(int count)
    {
        for (int i = 0; i < count; ++i) {
            HistoryEntry entry;
            entry.id = QUuid::createUuid();
            entry.url = QStringLiteral("https://example.com/watch/%1").arg(i);
            entry.displayTitle = QStringLiteral("Finished %1").arg(i);
            entry.format = FormatSelection::bestVideo();
            entry.completedAt = QDateTime::currentDateTimeUtc().addSecs(-60 * (i + 1));
            m_historyStore->add(entry);
        }
    }

    void writeHistoryEntry(const HistoryEntry& entry) { m_historyStore->add(entry); }

    // Makes every later write of the store file fail: a folder with content stands where the file would go.
    void blockStoreFile(const QString& name)
    {
        QDir support(m_dir.path());
        support.remove(name);
        ASSERT_TRUE(support.mkpath(name + QStringLiteral("/blocker")));
    }

    void createQueueAndModel()
    {
        m_queue = std::make_unique<DownloadQueue>(DownloadQueue::Dependencies {
            m_settingsStore.get(), m_jobStore.get(), m_historyStore.get(), m_dir.filePath(QStringLiteral("partial")) });
        m_model = std::make_unique<AppModel>(
            AppModel::Dependencies { m_queue.get(), m_settingsStore.get(), m_historyStore.get() });
        m_firstChange = std::make_unique<QSignalSpy>(m_model.get(), &AppModel::didChange);
    }

    // Waits for the refresh that creation brings about, unless it has already come (while a window was shown).
    [[nodiscard]] bool waitForFirstRefresh() { return !m_firstChange->isEmpty() || m_firstChange->wait(30000); }

    void destroyModel()
    {
        m_firstChange.reset();
        m_model.reset();
    }
    void destroyQueue() { m_queue.reset(); }

    // Waits for the model's next didChange().
    [[nodiscard]] bool waitForChange(int timeoutMs = 30000)
    {
        QSignalSpy changes(m_model.get(), &AppModel::didChange);
        return changes.wait(timeoutMs);
    }

    // Waits through the model's changes until `reached` holds (refreshes asked for earlier may arrive first).
    template <typename Predicate> [[nodiscard]] bool waitForModel(Predicate reached, int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        QSignalSpy changes(m_model.get(), &AppModel::didChange);
        while (!reached()) {
            if (deadline.hasExpired() || !changes.wait(int(deadline.remainingTime())))
                return false;
        }
        return true;
    }

    [[nodiscard]] AppModel& model() { return *m_model; }
    [[nodiscard]] DownloadQueue& queue() { return *m_queue; }
    [[nodiscard]] SettingsStore& settingsStore() { return *m_settingsStore; }
    [[nodiscard]] HistoryStore& historyStore() { return *m_historyStore; }
    [[nodiscard]] JobStore& jobStore() { return *m_jobStore; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settingsStore;
    std::unique_ptr<JobStore> m_jobStore;
    std::unique_ptr<HistoryStore> m_historyStore;
    std::unique_ptr<DownloadQueue> m_queue;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<QSignalSpy> m_firstChange;
};

} // namespace quillora::test

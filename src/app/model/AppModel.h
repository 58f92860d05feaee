// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "DownloadJob.h"
#include "FormatSelection.h"
#include "HistoryEntry.h"
#include "JobAction.h"
#include "QueueChange.h"
#include "model/DownloaderHealth.h"
#include "model/HistoryListModel.h"
#include "model/JobListModel.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillora {

class DownloadQueue;
class HistoryStore;
class SettingsStore;

// The one model between the windows and the download queue, confined to the GUI thread. It holds the queue's jobs and
// the history as list models for the views, the settings, and the last status message; forwards every user action to
// the queue or the stores; and follows the queue by applying what each change names, never by reloading everything.
// Every queue call is asynchronous: answers and changes come back to the GUI thread as queued calls (changes that
// arrive faster than the GUI thread takes them are merged into one), so the GUI thread never waits for the queue.
class AppModel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModel)

public:
    struct Dependencies {
        DownloadQueue* queue; // non-owning; all three outlive the model
        SettingsStore* settings;
        HistoryStore* history;
    };

    // Loads the settings at once (the settings store's notice about them, if any, becomes the status message), installs
    // the queue's update handler and has the queue re-read its settings; jobs and history are read on the queue's
    // thread and come with the first refresh (and the first didChange).
    explicit AppModel(Dependencies deps, QObject* parent = nullptr);
    ~AppModel() override;

    // The queue's jobs, oldest first.
    [[nodiscard]] const std::vector<DownloadJob>& jobs() const { return m_jobList.jobs(); }
    [[nodiscard]] const AppSettings& settings() const { return m_settings; }
    // Finished downloads, most recently finished first.
    [[nodiscard]] const std::vector<HistoryEntry>& history() const { return m_historyList.entries(); }
    [[nodiscard]] JobListModel& jobList() { return m_jobList; }
    [[nodiscard]] HistoryListModel& historyList() { return m_historyList; }
    // How the downloads' tools stand (which yt-dlp, how old, the last check, the JavaScript runtime, ffmpeg).
    [[nodiscard]] DownloaderHealth& downloaderHealth() { return m_downloaderHealth; }
    [[nodiscard]] const std::optional<QString>& statusMessage() const { return m_statusMessage; }
    // Counts the status messages posted, so a view can tell a new message from one it has shown (the text of two
    // messages may be the same).
    [[nodiscard]] quint64 statusSerial() const { return m_statusSerial; }

    // Jobs holding or about to hold a downloader process (inspecting ones too); queued ones do not count.
    [[nodiscard]] int activeJobCount() const;

    // Keeps the texts that are usable links, asks the queue to enqueue them and sets the status message. The files
    // go to `folder` when there is one. The new jobs come back as a change of the queue; `done`, on the GUI thread,
    // learns how many were added and how many skipped (refused, or already waiting or running).
    void add(const QStringList& urls, const FormatSelection& format, const std::optional<QString>& folder = {},
        std::function<void(int added, int skipped)> done = {});
    void cancel(const QUuid& id);
    void retry(const QUuid& id);
    void pause(const QUuid& id);
    void resume(const QUuid& id);
    void chooseListItems(const QUuid& id, std::optional<int> count);
    void remove(const QUuid& id);
    // Carries out a queue action on every job of `ids` that allows it, in one step of the queue.
    void perform(JobAction action, const QList<QUuid>& ids);
    // Takes the completed jobs out of the queue (the history keeps them) and says how many went.
    void clearFinished();
    // Jobs that wait or run: everything in the queue that has not reached an end.
    [[nodiscard]] int unfinishedJobCount() const;

    // Stores the settings and adopts them at once; the queue is told to re-read them. On failure the held
    // settings stay and the status message says so.
    void saveSettings(const AppSettings& settings);
    void clearHistory();

    // Replaces jobs and history with a snapshot the queue takes, then emits didChange(). Asynchronous.
    void refresh();

    // The second half of refresh(), once the queue's snapshot is here: adopts jobs and history and emits
    // didChange(). Tools that show prepared lists call it directly.
    void adoptSnapshot(QueueSnapshot snapshot);
    // Applies one change of the queue: the rows it names change, then queueChanged() and didChange() follow.
    void applyChange(const QueueChange& change);

Q_SIGNALS:
    // Something shown changed: jobs, history or the status message.
    void didChange();
    // The jobs and history were replaced by a snapshot; what listeners kept of the jobs before is void.
    void snapshotAdopted();
    // The jobs and history entries named in `change` were applied (after a snapshot: only changes after it).
    void queueChanged(const quillora::QueueChange& change);
    // The held settings were replaced by saveSettings(); comes at once, before the queue has re-read them.
    void settingsChanged();

private:
    class Relay;

    Dependencies m_deps;
    std::shared_ptr<Relay> m_relay;
    JobListModel m_jobList;
    HistoryListModel m_historyList;
    DownloaderHealth m_downloaderHealth;
    AppSettings m_settings;
    void postStatus(const QString& message);

    std::optional<QString> m_statusMessage;
    quint64 m_statusSerial = 0;
};

} // namespace quillora

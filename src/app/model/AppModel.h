#pragma once

#include "AppSettings.h"
#include "DownloadJob.h"
#include "FormatSelection.h"
#include "HistoryEntry.h"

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

// The one model between the windows and the download queue, confined to the GUI thread. It holds copies of the
// queue's jobs, the settings and the history for the views, carries the last status message, forwards every user
// action to the queue or the stores, and emits didChange() after each refresh. Every queue call is asynchronous:
// the answer comes back to the GUI thread as a queued call, so the GUI thread never waits for the queue.
class AppModel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModel)

public:
    struct Dependencies {
        DownloadQueue* queue; // non-owning; all three outlive the model
        SettingsStore* settings;
        HistoryStore* history;
    };

    // Loads settings and history at once, then installs the queue's update handler and has the queue re-read
    // its settings; the first refresh (and the first didChange) follows when the queue has answered.
    explicit AppModel(Dependencies deps, QObject* parent = nullptr);
    ~AppModel() override;

    // The application's model, bound to the shared queue and stores; created on first use, kept until exit.
    [[nodiscard]] static AppModel& shared();

    // The queue's last snapshot, oldest first.
    [[nodiscard]] const std::vector<DownloadJob>& jobs() const { return m_jobs; }
    [[nodiscard]] const AppSettings& settings() const { return m_settings; }
    [[nodiscard]] const std::vector<HistoryEntry>& history() const { return m_history; }
    [[nodiscard]] const std::optional<QString>& statusMessage() const { return m_statusMessage; }

    // Jobs holding or about to hold a downloader process; queued and inspecting jobs do not count.
    [[nodiscard]] int activeJobCount() const;

    // Keeps the texts that parse as http or https links, asks the queue to enqueue them and sets the status
    // message. Refreshes once the queue has taken them.
    void add(const QStringList& urls, const FormatSelection& format);
    void cancel(const QUuid& id);
    void retry(const QUuid& id);
    void remove(const QUuid& id);

    // Stores the settings and adopts them at once; the queue is told to re-read them. On failure the held
    // settings stay and the status message says so.
    void saveSettings(const AppSettings& settings);
    void clearHistory();

    // Replaces jobs (from a queue snapshot), history and settings, then emits didChange(). Asynchronous.
    void refresh();

    // The second half of refresh(), once the queue's snapshot is here: adopts the jobs, reloads history and
    // settings from the stores and emits didChange(). Tools that show prepared job lists call it directly.
    void adoptSnapshot(std::vector<DownloadJob> jobs);

Q_SIGNALS:
    void didChange();
    // The held settings were replaced by saveSettings(); comes at once, before the queue has re-read them.
    void settingsChanged();

private:
    class Relay;

    // Runs `work` on the GUI thread later, unless the model is gone by then. Safe to call from any thread.
    [[nodiscard]] std::function<void()> onGuiThread(std::function<void(AppModel&)> work) const;

    Dependencies m_deps;
    std::shared_ptr<Relay> m_relay;
    std::vector<DownloadJob> m_jobs;
    AppSettings m_settings;
    std::vector<HistoryEntry> m_history;
    std::optional<QString> m_statusMessage;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "DownloaderStatus.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace quillora {

// What the windows know of the downloads' tools (DownloaderStatus), kept on the GUI thread. Finding it out, checking
// for a newer yt-dlp and going back to the previous one all block on child processes and the network, so each runs on
// a thread of its own and its result comes back as a queued call; a result that a newer request has overtaken is
// dropped. The object waits for its look-ups when it goes (they take seconds at most); a check or a switch still
// running then finishes on its own and is not heard of, like the launch's check.
class DownloaderHealth final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloaderHealth)

public:
    // How the work is done; the defaults are the real tools, tests put in their own.
    struct Work {
        std::function<DownloaderStatus(const AppSettings&)> inspect;
        std::function<YtDlpUpdater::Outcome(const AppSettings&)> checkNow;
        std::function<std::optional<QString>()> usePrevious; // a failure's sentence, or nothing
    };

    explicit DownloaderHealth(QObject* parent = nullptr);
    DownloaderHealth(Work work, QObject* parent = nullptr);
    ~DownloaderHealth() override;

    // The last status found; absent until the first refresh has come back.
    [[nodiscard]] const std::optional<DownloaderStatus>& status() const { return m_status; }
    // Whether a check or a switch to the previous version is under way.
    [[nodiscard]] bool isBusy() const { return m_busy > 0; }
    // The sentence of the last failed switch to the previous version; cleared by the next request.
    [[nodiscard]] const QString& problem() const { return m_problem; }

    // Finds out afresh how the tools stand for `settings`.
    void refresh(const AppSettings& settings);
    // Checks for a newer yt-dlp now (whatever the day's rule says), then refreshes.
    void checkNow(const AppSettings& settings);
    // Puts the previous yt-dlp back, then refreshes.
    void usePrevious(const AppSettings& settings);
    // Shows `status` as found, over any look-up still under way (for tools that show a prepared state).
    void show(DownloaderStatus status);

Q_SIGNALS:
    // The status, the busy state or the problem changed.
    void changed();

private:
    struct Alive;
    void runThen(std::function<void()> work, const AppSettings& settings);

    Work m_work;
    std::shared_ptr<Alive> m_alive;
    std::vector<std::thread> m_lookUps;
    std::optional<DownloaderStatus> m_status;
    quint64 m_generation = 0;
    int m_busy = 0;
    QString m_problem;
};

} // namespace quillora

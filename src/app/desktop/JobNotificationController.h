// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "desktop/Notifier.h"

#include <QHash>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

namespace quillora {

class Notifier;

// Tells the user when a download completes or fails while they are looking elsewhere: told every new job list, it
// notifies for each job that has become completed or failed since the list before, unless the main window is the
// active window (the user then sees the row change). Jobs new to a list are never announced, so jobs restored at
// start-up that finished long ago stay quiet.
class JobNotificationController final {
public:
    // What the notifications' actions do: clicking one shows its job (with the files it had, in case the job has
    // left the queue for the history), and "Show in Folder" reveals the finished download's file.
    struct Responses {
        std::function<void(const QUuid& job, const QStringList& files)> show;
        std::function<void(const QString& file)> reveal;
    };

    JobNotificationController(Notifier& notifier, std::function<bool()> windowIsActive, Responses responses = {});

    // Told the jobs that changed (or every job): notifies for those that became completed or failed since they were
    // last told. Jobs not named keep what was learnt of them.
    void update(const std::vector<DownloadJob>& jobs);
    // Jobs that are gone: nothing more is kept of them.
    void forget(const std::vector<QUuid>& ids);

    struct Notification {
        QString title;
        QString body;
        QList<Notifier::Action> actions; // clicking it, and "Show in Folder" for a download with files
        bool operator==(const Notification&) const = default;
    };

    // What the notification for `job` says: its title, and "Download finished" or the failure message. Nothing for
    // a job in any other state.
    [[nodiscard]] static std::optional<Notification> notificationFor(const DownloadJob& job);

private:
    Notifier& m_notifier;
    std::function<bool()> m_windowIsActive;
    Responses m_responses;
    QHash<QUuid, JobState> m_states;
};

} // namespace quillora

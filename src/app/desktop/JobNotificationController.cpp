#include "desktop/JobNotificationController.h"

#include "desktop/Notifier.h"

#include <QCoreApplication>

namespace quillora {

JobNotificationController::JobNotificationController(Notifier& notifier, std::function<bool()> windowIsActive)
    : m_notifier(notifier)
    , m_windowIsActive(std::move(windowIsActive))
{ }

void JobNotificationController::update(const std::vector<DownloadJob>& jobs)
{
    QHash<QUuid, JobState> states;
    states.reserve(qsizetype(jobs.size()));
    std::vector<Notification> due;
    for (const DownloadJob& job : jobs) {
        states.insert(job.id, job.state);
        // Only a change seen happening counts. A job the last list did not have may be one restored at start-up
        // that finished long ago (the model's first lists can be empty while the queue loads).
        const auto before = m_states.constFind(job.id);
        if (before != m_states.cend() && *before != job.state)
            if (auto notification = notificationFor(job))
                due.push_back(*notification);
    }
    m_states = std::move(states);

    if (due.empty() || m_windowIsActive())
        return;
    for (const Notification& notification : due)
        m_notifier.notify(notification.title, notification.body);
}

std::optional<JobNotificationController::Notification> JobNotificationController::notificationFor(
    const DownloadJob& job)
{
    switch (job.state) {
    case JobState::completed:
        return Notification { job.displayTitle(),
            QCoreApplication::translate("JobNotificationController", "Download finished") };
    case JobState::failed:
        return Notification { job.displayTitle(),
            job.errorMessage.value_or(QCoreApplication::translate(
                "JobNotificationController", "Quillora couldn't finish this download. Try again from the queue.")) };
    default:
        return std::nullopt;
    }
}

} // namespace quillora

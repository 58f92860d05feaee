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
    std::vector<Notification> due;
    for (const DownloadJob& job : jobs) {
        // Only a change seen happening counts. A job not seen before may be one restored at start-up that finished
        // long ago (the model's first lists can be empty while the queue loads).
        const auto before = m_states.find(job.id);
        if (before == m_states.end()) {
            m_states.insert(job.id, job.state);
            continue;
        }
        if (*before != job.state) {
            *before = job.state;
            if (auto notification = notificationFor(job))
                due.push_back(*notification);
        }
    }

    if (due.empty() || m_windowIsActive())
        return;
    for (const Notification& notification : due)
        m_notifier.notify(notification.title, notification.body);
}

void JobNotificationController::forget(const std::vector<QUuid>& ids)
{
    for (const QUuid& id : ids)
        m_states.remove(id);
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

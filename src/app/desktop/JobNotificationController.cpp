// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/JobNotificationController.h"

#include "desktop/Notifier.h"

#include <QCoreApplication>

namespace quillora {

namespace {

constexpr char16_t revealAction[] = u"reveal";

} // namespace

JobNotificationController::JobNotificationController(
    Notifier& notifier, std::function<bool()> windowIsActive, Responses responses)
    : m_notifier(notifier)
    , m_windowIsActive(std::move(windowIsActive))
    , m_responses(std::move(responses))
{ }

void JobNotificationController::update(const std::vector<DownloadJob>& jobs)
{
    std::vector<std::pair<Notification, const DownloadJob*>> due;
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
                due.emplace_back(std::move(*notification), &job);
        }
    }

    if (due.empty() || m_windowIsActive())
        return;
    for (const auto& [notification, job] : due) {
        // The handler keeps what it needs by value: the job may be gone from the queue by the time it is clicked.
        Notifier::ActionHandler onAction
            = [responses = m_responses, id = job->id, files = job->outputFiles](const QString& key) {
                  if (key == QStringView(Notifier::defaultAction) && responses.show)
                      responses.show(id, files);
                  else if (key == QStringView(revealAction) && responses.reveal && !files.isEmpty())
                      responses.reveal(files.first());
              };
        m_notifier.notify(notification.title, notification.body, notification.actions, std::move(onAction));
    }
}

void JobNotificationController::forget(const std::vector<QUuid>& ids)
{
    for (const QUuid& id : ids)
        m_states.remove(id);
}

std::optional<JobNotificationController::Notification> JobNotificationController::notificationFor(
    const DownloadJob& job)
{
    // Clicking the notification; servers that show actions as buttons show its label too.
    const Notifier::Action show { QString::fromUtf16(Notifier::defaultAction),
        QCoreApplication::translate("JobNotificationController", "Show") };
    switch (job.state) {
    case JobState::completed: {
        QList<Notifier::Action> actions { show };
        if (!job.outputFiles.isEmpty())
            actions.append({ QString::fromUtf16(revealAction),
                QCoreApplication::translate("JobNotificationController", "Show in Folder") });
        return Notification { job.displayTitle(),
            QCoreApplication::translate("JobNotificationController", "Download finished"), actions };
    }
    case JobState::failed:
        return Notification { job.displayTitle(),
            job.errorMessage.value_or(QCoreApplication::translate(
                "JobNotificationController", "Quillora couldn't finish this download. Try again from the queue.")),
            { show } };
    default:
        return std::nullopt;
    }
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopIntegration.h"

#include "desktop/FreedesktopNotifier.h"
#include "desktop/LogindSleepInhibitor.h"
#include "model/AppModel.h"

#include <QDBusConnection>

namespace quillora {

// Routes signals from the model and the colour-scheme portal into three controllers, for keeping
// awake, notifications and appearance. A new snapshot refreshes all three through follow(), a
// queue change reaches the first two, a settings change skips notifications, and a preference
// change touches appearance alone. The constructor dereferences the inhibitor and notifier, so
// neither may be null, and it ends with follow() to apply the model's present state before any
// signal comes.
DesktopIntegration::DesktopIntegration(AppModel& model, QWidget* mainWindow, std::unique_ptr<SleepInhibitor> inhibitor,
    std::unique_ptr<Notifier> notifier, std::unique_ptr<ColorSchemePortal> colorScheme,
    JobNotificationController::Responses responses, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_mainWindow(mainWindow)
    , m_inhibitor(std::move(inhibitor))
    , m_notifier(std::move(notifier))
    , m_colorScheme(std::move(colorScheme))
    , m_keepAwake(*m_inhibitor)
    , m_notifications(
          *m_notifier, [this] { return m_mainWindow && m_mainWindow->isActiveWindow(); }, std::move(responses))
{
    // Notifications follow the jobs a change names; a snapshot only teaches them the states jobs have now.
    connect(&model, &AppModel::snapshotAdopted, this, &DesktopIntegration::follow);
    connect(&model, &AppModel::queueChanged, this, [this](const QueueChange& change) {
        // Needs the whole job list, not change.jobs: one download finishing must not release the
        // inhibitor while another is still active.
        m_keepAwake.update(m_model.settings(), m_model.jobs());
        m_notifications.update(change.jobs);
        // Comes after update(), which would otherwise store a state again for an id named in both
        // lists.
        m_notifications.forget(change.removed);
    });
    // A switch flipped in the settings counts at once, not only with the next change of a job.
    connect(&model, &AppModel::settingsChanged, this, [this] {
        m_keepAwake.update(m_model.settings(), m_model.jobs());
        updateAppearance();
    });
    connect(m_colorScheme.get(), &ColorSchemePortal::preferenceChanged, this, &DesktopIntegration::updateAppearance);
    follow();
}

// Defaulted here because the header only forward-declares SleepInhibitor, and unique_ptr needs the
// complete type to delete it.
DesktopIntegration::~DesktopIntegration() = default;

DesktopIntegration* DesktopIntegration::attachTo(
    QWidget* mainWindow, AppModel& model, JobNotificationController::Responses responses)
{
    return new DesktopIntegration(model, mainWindow,
        std::make_unique<LogindSleepInhibitor>(QDBusConnection::systemBus()),
        std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus()),
        std::make_unique<ColorSchemePortal>(QDBusConnection::sessionBus()), std::move(responses), mainWindow);
}

void DesktopIntegration::follow()
{
    m_keepAwake.update(m_model.settings(), m_model.jobs());
    m_notifications.update(m_model.jobs());
    updateAppearance();
}

void DesktopIntegration::updateAppearance()
{
    m_appearance.update(m_model.settings().appearance, m_colorScheme->preference());
}

} // namespace quillora

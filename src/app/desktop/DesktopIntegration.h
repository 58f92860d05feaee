// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/AppearanceController.h"
#include "desktop/ColorSchemePortal.h"
#include "desktop/JobNotificationController.h"
#include "desktop/KeepAwakeController.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace quillora {

class AppModel;
class Notifier;
class SleepInhibitor;

// Quillora's part in the desktop session beyond its windows: it keeps the computer awake while downloads run (when
// the user wants that), announces finished and failed downloads while the main window is in the background, and
// shows the application light or dark as the appearance setting and the desktop's colour-scheme preference say. It
// follows the model (every change of the job list and every saved setting) and the desktop's preference.
class DesktopIntegration final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopIntegration)

public:
    DesktopIntegration(AppModel& model, QWidget* mainWindow, std::unique_ptr<SleepInhibitor> inhibitor,
        std::unique_ptr<Notifier> notifier, std::unique_ptr<ColorSchemePortal> colorScheme,
        JobNotificationController::Responses responses = {}, QObject* parent = nullptr);
    ~DesktopIntegration() override;

    // With the desktop's own services (logind on the system bus, the notification server and the settings portal on
    // the session bus), for as long as `mainWindow` exists: the window owns it. `responses` carry out the
    // notifications' actions.
    static DesktopIntegration* attachTo(
        QWidget* mainWindow, AppModel& model, JobNotificationController::Responses responses = {});

    [[nodiscard]] const AppearanceController& appearance() const { return m_appearance; }

private:
    void follow();
    void updateAppearance();

    AppModel& m_model;
    QPointer<QWidget> m_mainWindow;
    // Declared before the controllers that use them, so they are destroyed after them.
    std::unique_ptr<SleepInhibitor> m_inhibitor;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<ColorSchemePortal> m_colorScheme;
    KeepAwakeController m_keepAwake;
    JobNotificationController m_notifications;
    AppearanceController m_appearance;
};

} // namespace quillora

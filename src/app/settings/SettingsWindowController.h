#pragma once

#include "settings/SettingsViewController.h"

#include <QWidget>

namespace quillora {

class AppModel;

// The settings window: titled "Settings", 620 × 680 and not resizable, its content a SettingsViewController.
// Built once and kept: closing only hides it, and showing it again reloads its controls from the model.
class SettingsWindowController final : public QWidget {
    Q_OBJECT

public:
    explicit SettingsWindowController(AppModel& model, QWidget* parent = nullptr);
    SettingsWindowController(AppModel& model, SettingsViewController::Desktop desktop, QWidget* parent = nullptr);

    // The application's settings window on the shared model, created (centred on the screen) the first time it is
    // asked for and kept until the process ends.
    [[nodiscard]] static SettingsWindowController& shared();

    [[nodiscard]] SettingsViewController* settingsView() const { return m_view; }

    // Shows the window (reloaded from the model) in front of the others, or brings it forward when it is open.
    void showWindow();

private:
    SettingsViewController* m_view;
};

} // namespace quillora

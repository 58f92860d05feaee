// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsContent.h"

#include <QWidget>

namespace quillora {

class AppModel;

// The settings window: titled "Settings", 620 × 680 and not resizable, its content a SettingsContent.
// Built once and kept: closing only hides it, and showing it again reloads its controls from the model.
class SettingsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SettingsWindow(AppModel& model, QWidget* parent = nullptr);
    SettingsWindow(AppModel& model, SettingsContent::Desktop desktop, QWidget* parent = nullptr);

    [[nodiscard]] SettingsContent* content() const { return m_content; }

    // Shows the window (reloaded from the model) in front of the others, or brings it forward when it is open.
    void showWindow();

private:
    SettingsContent* m_content;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Appearance.h"
#include "desktop/ColorSchemePortal.h"

#include <QObject>
#include <QPalette>

#include <optional>

namespace quillora {

// Makes the application light or dark through its palette, which every window, control and painted row already
// follows (Theme resolves its colours in it when they are drawn, and a change of it reaches every widget as a
// palette change). What counts is the user's setting; on `system`, the desktop's colour-scheme preference; without
// one, the desktop's palette as it is. When the appearance to show is the one of the desktop's palette, that palette
// stays, with its own shades; otherwise Theme's palette of that appearance stands in for it, and the desktop's comes
// back as soon as it fits again, or when the controller goes. A palette the desktop (or anyone else) sets later is
// taken as the desktop's new one and judged the same way.
class AppearanceController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppearanceController)

public:
    // Starts on `system` with no preference, which leaves the palette as it is.
    explicit AppearanceController(QObject* parent = nullptr);
    ~AppearanceController() override;

    void update(Appearance setting, ColorSchemePortal::Preference preference);

    // Dark or light as the setting and the preference ask; nothing when the desktop's palette decides.
    [[nodiscard]] static std::optional<bool> wantsDark(Appearance setting, ColorSchemePortal::Preference preference);

    // Whether Theme's palette stands in for the desktop's now.
    [[nodiscard]] bool isOverriding() const { return m_desktopPalette.has_value(); }

protected:
    // QObject
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void setApplicationPalette(const QPalette& palette);

    Appearance m_setting = Appearance::system;
    ColorSchemePortal::Preference m_preference = ColorSchemePortal::Preference::none;
    // The desktop's palette, kept while Theme's stands in for it.
    std::optional<QPalette> m_desktopPalette;
    bool m_applying = false;
};

} // namespace quillora

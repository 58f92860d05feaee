// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/AppearanceController.h"

#include "theme/Theme.h"

#include <QApplication>
#include <QEvent>

#include <utility>

namespace quillora {

AppearanceController::AppearanceController(QObject* parent)
    : QObject(parent)
{
    // The application object hears of every change of the application palette, ours and the desktop's.
    qApp->installEventFilter(this);
}

AppearanceController::~AppearanceController()
{
    if (qApp == nullptr)
        return;
    qApp->removeEventFilter(this);
    if (m_desktopPalette)
        setApplicationPalette(*m_desktopPalette);
}

std::optional<bool> AppearanceController::wantsDark(Appearance setting, ColorSchemePortal::Preference preference)
{
    switch (setting) {
    case Appearance::light:
        return false;
    case Appearance::dark:
        return true;
    case Appearance::system:
        break;
    }
    switch (preference) {
    case ColorSchemePortal::Preference::dark:
        return true;
    case ColorSchemePortal::Preference::light:
        return false;
    case ColorSchemePortal::Preference::none:
        break;
    }
    return std::nullopt;
}

void AppearanceController::update(Appearance setting, ColorSchemePortal::Preference preference)
{
    m_setting = setting;
    m_preference = preference;
    apply();
}

void AppearanceController::apply()
{
    const std::optional<bool> dark = wantsDark(m_setting, m_preference);
    if (m_desktopPalette) {
        const QPalette desktop = *std::exchange(m_desktopPalette, std::nullopt);
        if (dark && Theme::isDark(desktop) != *dark) {
            m_desktopPalette = desktop;
            setApplicationPalette(Theme::palette(*dark));
            return;
        }
        // Back to the desktop's palette. One that followed the desktop's theme comes back in the theme's present
        // colours, which are judged below like any other.
        setApplicationPalette(desktop);
    }
    if (dark && Theme::isDark(QApplication::palette()) != *dark) {
        m_desktopPalette = QApplication::palette();
        setApplicationPalette(Theme::palette(*dark));
    }
}

void AppearanceController::setApplicationPalette(const QPalette& palette)
{
    m_applying = true;
    QApplication::setPalette(palette);
    m_applying = false;
}

// QObject -------------------------------------------------------------------------------------------------------

bool AppearanceController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp && !m_applying) {
        // Not ours: the desktop's palette changed (or someone set one). It is the desktop's palette from now on.
        m_desktopPalette.reset();
        apply();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillora

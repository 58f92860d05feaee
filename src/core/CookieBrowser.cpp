// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookieBrowser.h"

namespace quillora {

// Gives the texts for a browser and tells whether it can be used here: names for people are
// spelled out in the switch, while the downloader gets the enum's raw value.
QString displayName(CookieBrowser browser)
{
    switch (browser) {
    case CookieBrowser::safari:
        return QStringLiteral("Safari");
    case CookieBrowser::chrome:
        return QStringLiteral("Google Chrome");
    case CookieBrowser::firefox:
        return QStringLiteral("Firefox");
    case CookieBrowser::brave:
        return QStringLiteral("Brave");
    case CookieBrowser::edge:
        return QStringLiteral("Microsoft Edge");
    case CookieBrowser::chromium:
        return QStringLiteral("Chromium");
    case CookieBrowser::opera:
        return QStringLiteral("Opera");
    case CookieBrowser::vivaldi:
        return QStringLiteral("Vivaldi");
    }
    // The switch has no default, so compilers can warn about a browser added without a name.
    return rawValue(browser);
}

QString ytdlpValue(CookieBrowser browser)
{
    return rawValue(browser);
}

bool readableOnThisSystem(CookieBrowser browser)
{
#if defined(Q_OS_MACOS)
    Q_UNUSED(browser)
    return true;
#else
    return browser != CookieBrowser::safari;
#endif
}

} // namespace quillora

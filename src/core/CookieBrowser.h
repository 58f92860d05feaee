// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RawValueEnum.h"

#include <QString>
#include <array>
#include <string_view>

namespace quillora {

// A browser whose cookies the downloader may read, in the order the settings window lists them.
enum class CookieBrowser { safari, chrome, firefox, brave, edge, chromium, opera, vivaldi };

template <> struct RawValues<CookieBrowser> {
    static constexpr std::array<std::u16string_view, 8> names { u"safari", u"chrome", u"firefox", u"brave", u"edge",
        u"chromium", u"opera", u"vivaldi" };
};

// The browser's name as the user knows it ("Google Chrome").
[[nodiscard]] QString displayName(CookieBrowser browser);
// The name the downloader's cookies-from-browser option takes ("chrome").
[[nodiscard]] QString ytdlpValue(CookieBrowser browser);
// Whether the downloader can read the browser's cookies on the system Quillora runs on: Safari keeps its cookies
// only on macOS, so a settings file copied from a Mac may name a browser that exists nowhere here.
[[nodiscard]] bool readableOnThisSystem(CookieBrowser browser);

} // namespace quillora

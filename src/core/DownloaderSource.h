// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RawValueEnum.h"

#include <array>
#include <string_view>

namespace quillora {

// Which yt-dlp the downloads run, unless the user chose a file of their own (that path wins): Quillora's own copy,
// fetched and kept current in the support folder, or the one installed on this system. In the order the settings
// window lists them.
enum class DownloaderSource { managed, system };

template <> struct RawValues<DownloaderSource> {
    static constexpr std::array<std::u16string_view, 2> names { u"managed", u"system" };
};

// Which releases keep Quillora's own yt-dlp current: the stable ones, or the nightly builds that yt-dlp recommends to
// regular users who want site fixes the day they are made.
enum class ReleaseChannel { stable, nightly };

template <> struct RawValues<ReleaseChannel> {
    static constexpr std::array<std::u16string_view, 2> names { u"stable", u"nightly" };
};

} // namespace quillora

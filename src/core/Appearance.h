// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RawValueEnum.h"

#include <array>
#include <string_view>

namespace quillora {

// How the windows look: as the desktop prefers (its colour-scheme preference, else its palette), or always light, or
// always dark. In the order the settings window lists them.
enum class Appearance { system, light, dark };

template <> struct RawValues<Appearance> {
    static constexpr std::array<std::u16string_view, 3> names { u"system", u"light", u"dark" };
};

} // namespace quillora

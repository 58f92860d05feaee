// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace quillora {

// Byte counts as people read them in a file manager: decimal units (1 kB = 1,000 bytes), one decimal.
// Records and rows share this one formatter so a size reads the same everywhere.
namespace ByteCountFormatter {

[[nodiscard]] QString format(std::int64_t bytes);

} // namespace ByteCountFormatter

} // namespace quillora

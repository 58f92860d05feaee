// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParsedProgress.h"

#include <QStringView>
#include <optional>

namespace quillora {

// Reads the progress lines that the downloader prints through our progress template:
//     BRPROG|<status>|<downloaded bytes>|<total bytes>|<speed>|<seconds remaining>[|<file name>...]
namespace ProgressParser {

// The figures of `line`, or nothing when the line is not a progress line (then it is ordinary output). White space
// and line breaks around the line are ignored; empty fields are dropped, and fewer than five fields is no progress.
[[nodiscard]] std::optional<ParsedProgress> parse(QStringView line);

} // namespace ProgressParser

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillora {

// What a launch of Quillora asks of the instance that runs: links to add, with the format and the folder for
// them, or the links on the clipboard; with none of these, only to come to the front. A second launch sends it
// over the single-instance socket as one line of JSON; a first launch hands it to its own window.
struct LaunchRequest {
    QStringList links;
    std::optional<QString> format; // a name FormatSelection::fromName() takes; the window's format when absent
    std::optional<QString> folder; // an absolute path; the download folder when absent
    bool paste = false;

    // One line, ending in a line break.
    [[nodiscard]] QByteArray encode() const;
    // Nothing when `line` is not a request: not JSON, wrong types, an unknown format, a relative folder.
    [[nodiscard]] static std::optional<LaunchRequest> decode(QByteArrayView line);

    bool operator==(const LaunchRequest&) const = default;
};

// The running instance's answer to a LaunchRequest.
struct LaunchAnswer {
    int added = 0; // new jobs
    int skipped = 0; // links that already had a job waiting or running, or that were refused
    std::optional<QString> error; // why nothing was done, as a complete sentence

    [[nodiscard]] QByteArray encode() const;
    [[nodiscard]] static std::optional<LaunchAnswer> decode(QByteArrayView line);

    bool operator==(const LaunchAnswer&) const = default;
};

} // namespace quillora

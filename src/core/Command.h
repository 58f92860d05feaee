// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace quillora {

class FileSnapshot;

// One child process to start: the executable and its arguments, exactly as they are handed over (the program name is
// not repeated in the arguments). Built by the downloader's command builder and run by a ProcessRunner.
struct Command {
    QString executable;
    QStringList arguments;
    // How long the child may run before it is stopped, with everything it started, and the run reports that it ran
    // out of time; absent: as long as it takes. Whoever builds the command picks what suits the kind of run.
    std::optional<std::chrono::milliseconds> timeLimit {};
    // A file the child reads as its descriptor 3 (FileSnapshot::childPath in its arguments); absent: the child gets
    // nothing beyond its standard streams.
    std::shared_ptr<const FileSnapshot> handedFile {};

    friend bool operator==(const Command&, const Command&) = default;
};

} // namespace quillora

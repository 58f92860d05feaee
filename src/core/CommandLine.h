// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchRequest.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace quillora {

// What `quillora [--format NAME] [--folder DIR] [--paste] [URL…]`, `--help` or `--version` asks for. Read before the
// application object exists, so help, version and mistakes are answered without a display.
struct CommandLine {
    enum class Outcome {
        start, // go on: open the window, or hand `request` to the instance that runs
        exit, // print `output` and `errors` and end with `exitCode`
    };
    static constexpr int usageError = 2;
    static constexpr int nothingToDo = 1;

    Outcome outcome = Outcome::start;
    int exitCode = 0;
    QString output; // for standard output
    QString errors; // for standard error; also when starting, for links that were refused
    LaunchRequest request;

    // `arguments` as the process got them, the program first. A relative folder is taken from `workingDirectory`,
    // the launching process's own, before it goes anywhere else.
    [[nodiscard]] static CommandLine parse(
        const QStringList& arguments, const QString& version, const QString& workingDirectory = QDir::currentPath());
};

} // namespace quillora

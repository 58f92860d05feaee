// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace quillora::test {

// The outcome of one finished run of an outside program.
struct ToolRun {
    bool started = false;
    bool crashed = false; // ended by a signal
    int exitCode = -1; // for runCommand: the runner's status, i.e. the exit code or the number of the ending signal
    QStringList outputLines; // standard output split at line feeds, without them
    QString errorOutput; // standard error as one text

    // Everything the run said, for assertion messages.
    [[nodiscard]] std::string transcript() const;
};

// The environment a download child gets: the test's own, with TZ removed and LC_ALL "C.UTF-8", so the downloader's
// messages are in English and its file names UTF-8.
[[nodiscard]] QProcessEnvironment childEnvironment();

// Runs `program` with `arguments` in childEnvironment() and waits for it to end (at most `limitMs`; a run that takes
// longer is killed and reported as crashed, which keeps a hung downloader from hanging the test).
[[nodiscard]] ToolRun runTool(const QString& program, const QStringList& arguments, int limitMs = 120'000);

// Runs `command` through the application's own ProcessRunner (its environment, its line splitting) and waits for the
// exit report; past `limitMs` the child is terminated. `started` is false when the launch failed.
[[nodiscard]] ToolRun runCommand(const Command& command, int limitMs = 120'000);

} // namespace quillora::test

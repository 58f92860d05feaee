// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace quillora {

// Asks an outside program what it is ("--version" and the like) and remembers the answer for as long as the file stays
// the same (same path, size and modification time), so the downloads and the settings window can ask for every run
// and only the first question of a program costs a start of it. Blocks while the program runs; safe from any thread.
namespace ToolProbe {

// One run of `program arguments`, waited for, never remembered: whether it started, ran out of time (it is then
// stopped with whatever it started), how it exited, and what it printed.
struct Run {
    bool started = false;
    bool timedOut = false;
    int exitStatus = -1;
    QString standardOutput;
    QString everything; // standard output and standard error, line by line as they came
};
[[nodiscard]] Run run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit);

// Standard output and standard error of `program arguments`, run with a time limit (a program that has not answered
// by then is stopped with whatever it started); absent when it could not start, ran out of time, or, unless
// `anyExitStatus`, exited with a failure.
[[nodiscard]] std::optional<QString> output(const QString& program, const QStringList& arguments,
    bool anyExitStatus = false, std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

// yt-dlp's version ("2025.11.12"), as its "--version" prints it.
[[nodiscard]] std::optional<QString> ytDlpVersion(const QString& program);

// ffmpeg's version ("5.1.6-0+deb12u1"), from the first line of "-version".
[[nodiscard]] std::optional<QString> ffmpegVersion(const QString& program);

// How old a yt-dlp release is, from the date its version is made of ("2023.03.04" → the 4th of March 2023); absent
// for a version that is not a date.
[[nodiscard]] std::optional<qint64> ageInDays(const QString& ytDlpVersion, const QDate& today);

// Forgets every remembered answer (for tests that rewrite a program in place within one second).
void forget();

} // namespace ToolProbe

} // namespace quillora

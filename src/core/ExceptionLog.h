// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace quillora {

// The crash log: every exception that nobody handled is written to standard error and appended to
// $XDG_STATE_HOME/Quillora/exceptions.log (never truncated), one record per exception:
//
//     === 2024-05-01T12:34:56Z std::runtime_error
//     Reason: the disk is full
//     <one line per stack frame>
//     <empty line>
//
// Everything here may run while the process is in a bad state (inside a terminate handler), so it only formats text
// and makes plain file calls; no failure of the log itself is ever reported or thrown.
namespace ExceptionLog {

// What is known about one exception.
struct Report {
    QString name; // the exception's type, demangled
    std::optional<QString> reason; // its what() text; absent when it carries none
    QStringList stack; // one symbol line per frame, innermost first

    bool operator==(const Report&) const = default;
};

// The record for `report`, taken at `time` (written in UTC with whole seconds).
[[nodiscard]] QString recordText(const QDateTime& time, const Report& report);

// $XDG_STATE_HOME/Quillora/exceptions.log, with $XDG_STATE_HOME defaulting to ~/.local/state.
[[nodiscard]] QString logPath();

// Writes the record of `report` to standard error, then appends it to the log at `path` (creating its folders).
void record(const Report& report, const QString& path = logPath());

// Describes the exception held by `exception`: a std::exception gives its type and what(); anything else gives its
// type and no reason. A null pointer describes a terminate call that had no exception at all.
[[nodiscard]] Report describe(const std::exception_ptr& exception);

// The calling thread's stack as symbol lines.
[[nodiscard]] QStringList currentStack();

// The "CrashOnExceptions" setting of the application's QSettings: whether an exception that reached the event loop
// ends the process. Its registered default is true; the application never writes it, the user may set it to false.
[[nodiscard]] bool crashOnExceptions();

inline constexpr bool crashOnExceptionsDefault = true;

// Makes std::terminate record the exception that caused it (with the stack where it was thrown, which is still
// intact there) before the process aborts.
void installTerminateHandler();

} // namespace ExceptionLog

} // namespace quillora

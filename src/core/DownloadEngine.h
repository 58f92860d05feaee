// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Command.h"
#include "EngineEventStream.h"
#include "ExtractedInfo.h"
#include "ProcessRunner.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace quillora {

// Runs the downloader once for one job and turns everything it says into one ordered stream of events: progress
// figures from its progress lines, its other output lines as status text, and one end: `finished` with the files
// it reported, or `failed` with its error output (or why it could not run at all). The error output leaves out the
// downloader's warnings, which come with the failure on their own: most say nothing about why a run failed, and
// would crowd out the lines that do.
//
// Engines are shared (see create()): the runner's callbacks hold the engine only weakly, so a dropped engine simply
// stops reporting, and its stream then ends without a final event.
class DownloadEngine final : public std::enable_shared_from_this<DownloadEngine> {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    // The longest failure text, in user-perceived characters; longer error output keeps its beginning and its end.
    static constexpr int failureTextLimit = 500;
    // The most warnings a failure carries: the first ones, which are about the link and the tools, not the download.
    static constexpr int warningLimit = 20;

    [[nodiscard]] static std::shared_ptr<DownloadEngine> create(Command command);

    DownloadEngine(PrivateTag, Command command);
    Q_DISABLE_COPY_MOVE(DownloadEngine)

    [[nodiscard]] const Command& command() const { return m_command; }

    // Starts the run and returns its events. Never fails: a missing downloader or a failed launch arrives as a
    // `failed` event on the stream. Called once.
    [[nodiscard]] std::shared_ptr<EngineEventStream> start();

    // Asks the downloader, and whatever it started (ffmpeg), to stop; the run then ends through its exit like any
    // other, normally with `failed`. Does nothing before start() or after the end.
    void cancel();

    // The failure text for `errorOutput` (the trimmed standard-error lines): the whole text up to failureTextLimit
    // characters; beyond that its first 200 and its last 297 characters around a line with "…", because the
    // downloader's last line (after a long traceback, say) is the one that tells what went wrong. Without error
    // output: "engine exited with status " and the status ("?" when unknown).
    [[nodiscard]] static QString failureText(const QStringList& errorOutput, std::optional<std::int32_t> exitStatus);

private:
    struct Producer;

    void handleOutput(const ProcessRunner::Output& output, EngineEventStream& stream);
    void handleExit(std::int32_t status, EngineEventStream& stream);
    // Reads a line about what the link is; false when `line` is no such line.
    bool handleInfoLine(const QString& line, EngineEventStream& stream);
    // Hands on the item being read, if any.
    void flushPendingItem(EngineEventStream& stream);

    const Command m_command;

    mutable std::mutex m_lock; // never held while an event is produced or the runner is called
    std::shared_ptr<ProcessRunner> m_runner;
    QStringList m_stderrBuffer;
    QStringList m_warnings;
    QStringList m_outputFiles;
    std::optional<std::int32_t> m_exitStatus;
    // The item whose lines are being read: its formats and subtitle languages follow its first line.
    std::optional<ExtractedItem> m_pendingItem;
};

} // namespace quillora

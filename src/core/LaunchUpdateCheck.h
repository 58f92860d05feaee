// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "YtDlpUpdater.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace quillora {

// The check of the managed downloader that runs once per launch. It runs on a thread of its own at low priority,
// because the updater blocks on the network and on child processes, and its outcome is written as one line to
// standard error and has no other effect:
//
//     yt-dlp update check: updated(from: "2024.08.06", to: "2024.10.22")
class LaunchUpdateCheck final {
public:
    using Check = std::function<YtDlpUpdater::Outcome()>;
    using Sink = std::function<void(const QByteArray&)>;

    LaunchUpdateCheck();
    // A check still running when its owner goes is left to finish on its own (or to end with the process): waiting
    // for a download of the downloader would hold up quitting for minutes.
    ~LaunchUpdateCheck();
    Q_DISABLE_COPY_MOVE(LaunchUpdateCheck)

    // Runs `check` on a new thread and hands its line, with a line feed, to `sink`, then calls `ended` (on that
    // thread). Called once.
    void start(Check check, Sink sink = writeToStandardError, std::function<void()> ended = {});

    [[nodiscard]] bool isRunning() const;
    // Waits until the check has written its line; false when `deadline` came first.
    bool wait(QDeadlineTimer deadline = QDeadlineTimer::Forever);

    // The outcome as the line shows it (without the line feed): the case name, then the values it carries in
    // parentheses, labelled except for the failure's message, texts quoted so the line stays one line whatever
    // they hold.
    [[nodiscard]] static QString line(const YtDlpUpdater::Outcome& outcome);

    static void writeToStandardError(const QByteArray& bytes);

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
// How long a single-video link takes from Download to its first progress line, and how many downloader processes
// one such job starts. The queue runs the real yt-dlp and ffmpeg against the test media server's JSON-LD page (a
// titled page naming a 2-second clip and its thumbnail), one job at a time, through a wrapper that counts each
// start of the downloader. Figures: median, minimum and maximum over the rounds; processes per job.
//
//     FirstProgressBench [--rounds 15]
#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "LocalMediaServer.h"
#include "SettingsStore.h"
#include "TempHome.h"
#include "ToolLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Reads the first field of /proc/loadavg, the one-minute average, so the printed figures can be
// judged against how busy the machine was. Gives -1 if the file cannot be opened.
double loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 15;
    const QStringList arguments = app.arguments();
    // A trailing --rounds without a value leaves the default of 15. A value that is not a number
    // converts to 0 and is raised to 1, so the later division by rounds is never by zero.
    if (const qsizetype at = arguments.indexOf(u"--rounds"_s); at >= 0 && at + 1 < arguments.size())
        rounds = std::max(1, arguments[at + 1].toInt());

    test::TempHome home;
    test::LocalMediaServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "the media server did not start: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const std::optional<QString> ytDlp = ToolLocator::locate(u"yt-dlp"_s, std::nullopt);
    if (!ytDlp) {
        std::fprintf(stderr, "yt-dlp not found\n");
        return 1;
    }
    QTemporaryDir work;
    const QDir workDir(work.path());
    const QString counter = workDir.filePath(u"starts"_s);
    const QString wrapper = workDir.filePath(u"yt-dlp"_s);
    {
        // The inner scope closes the script before the queue runs it: its text is then on disk,
        // and Linux refuses to execute a file still open for writing.
        QFile script(wrapper);
        if (!script.open(QIODevice::WriteOnly))
            return 1;
        // Each start appends one line to the counter file. exec then replaces the shell with the
        // real downloader in the same process, and "$@" passes the arguments on unchanged.
        script.write(("#!/bin/sh\necho start >> '" + counter.toUtf8() + "'\nexec '" + ytDlp->toUtf8() + "' \"$@\"\n"));
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    workDir.mkpath(u"stores"_s);
    workDir.mkpath(u"out"_s);
    SettingsStore settingsStore(workDir.filePath(u"stores"_s));
    JobStore jobStore(workDir.filePath(u"stores"_s));
    HistoryStore historyStore(workDir.filePath(u"stores"_s));
    AppSettings settings;
    settings.outputDirectory = workDir.filePath(u"out"_s);
    settings.tools.ytDlp = wrapper;
    settings.maxConcurrentDownloads = 1;
    if (!settingsStore.save(settings))
        return 1;

    DownloadQueue queue({ &settingsStore, &jobStore, &historyStore });
    // Guards firstProgress, ended and current. The main thread blocks below without running an
    // event loop, so the handler has to be called from another thread.
    std::mutex mutex;
    std::condition_variable changed;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> firstProgress;
    bool ended = false;
    QString current;
    queue.setUpdateHandler([&](QueueChange change) {
        std::lock_guard lock(mutex);
        for (const DownloadJob& job : change.jobs) {
            // Skips jobs of other rounds, such as a late update from one that timed out.
            if (job.url != current)
                continue;
            // Only the first positive byte count is timed; later updates leave the time point
            // alone.
            if (!firstProgress && job.progress.downloadedBytes > 0)
                firstProgress = Clock::now();
            if (isTerminal(job.state))
                ended = true;
        }
        changed.notify_all();
    });

    std::vector<double> millis;
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round starts from an empty download folder, so no run finds its file already there.
        QDir(settings.outputDirectory).removeRecursively();
        QDir().mkpath(settings.outputDirectory);
        // The round number makes each link distinct, which is what lets the handler tell this
        // round's job from earlier ones.
        const QString link = server.videoPageUrl() + u"?round="_s + QString::number(round);
        {
            // Done before enqueue, so that even the earliest update finds the new link and cleared
            // flags.
            std::lock_guard lock(mutex);
            firstProgress.reset();
            ended = false;
            current = link;
        }
        const Clock::time_point start = Clock::now();
        queue.enqueue({ link }, FormatSelection::bestVideo());
        std::unique_lock lock(mutex);
        // Waits for the job to end, not just for its first progress, so rounds do not overlap. A
        // round fails after 60 seconds, or if its job ended without reporting a positive byte
        // count, and then adds no sample.
        if (!changed.wait_for(lock, std::chrono::seconds(60), [&] { return ended; }) || !firstProgress) {
            ++failures;
            continue;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(*firstProgress - start).count());
    }
    std::mutex doneMutex;
    std::condition_variable done;
    bool have = false;
    std::vector<DownloadJob> jobs;
    // The result arrives through a callback that writes to these locals, so main must wait for
    // have before reading jobs.
    queue.snapshot([&](std::vector<DownloadJob> all) {
        std::lock_guard lock(doneMutex);
        jobs = std::move(all);
        have = true;
        done.notify_all();
    });
    {
        std::unique_lock lock(doneMutex);
        done.wait(lock, [&] { return have; });
    }
    const long completed = std::count_if(
        jobs.begin(), jobs.end(), [](const DownloadJob& job) { return job.state == JobState::completed; });

    QFile starts(counter);
    // One newline is one start; if the wrapper never ran, there is no file and the count is 0.
    const int processes = starts.open(QIODevice::ReadOnly) ? int(starts.readAll().count('\n')) : 0;
    std::sort(millis.begin(), millis.end());
    std::printf("load average %.1f, %d rounds, %ld completed, %d without progress\n", loadAverage(), rounds, completed,
        failures);
    if (!millis.empty()) {
        std::printf("Download to first progress line: median %.0f ms, min %.0f ms, max %.0f ms\n",
            millis[millis.size() / 2], millis.front(), millis.back());
    }
    // Divides by all rounds, failed ones included: 30 starts over 15 rounds print 2.00.
    std::printf("yt-dlp processes per job: %.2f (%d for %d jobs)\n", double(processes) / rounds, processes, rounds);
    return failures == 0 ? 0 : 1;
}

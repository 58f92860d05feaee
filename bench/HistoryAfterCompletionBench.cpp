// SPDX-License-Identifier: GPL-3.0-or-later
// How long a finished download waits for its history entry when the job list is large. A queue is started on a
// jobs.json of about `--megabytes` MB (completed jobs with full metadata), one download is run by a stand-in
// downloader that prints progress lines for `--seconds` seconds and then ends, and the figure is the time from the
// downloader's last act (it stamps the time just before it exits) until history.json on disk holds the entry, with
// the bytes the process wrote meanwhile (/proc/self/io "wchar": what stood between the end and the entry, whatever
// the disk's speed). The queue is then destroyed, and how long that took is printed too (it saves what it held back).
//
//     HistoryAfterCompletionBench [--megabytes 50] [--seconds 4] [--rounds 3] [--add-at-end]
//
// With --add-at-end another link is added a moment before the download ends, as a user adding a link does, so the
// queue changes its list (a whole new version of the file) just as the download finishes. (That link's download
// fails at once.)
//
// Figures are printed, never asserted. The disk is polled every millisecond while waiting: a benchmark may poll.
#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "JSONFile.h"
#include "JobStore.h"
#include "RecordSamples.h"
#include "SettingsStore.h"
#include "YtDlpCommandBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <time.h>

using namespace quillora;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::int64_t realtimeNanoseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Completed jobs as a long-used queue holds them, until their encoding reaches `megabytes`.
std::vector<DownloadJob> jobsOfAbout(int megabytes)
{
    std::vector<DownloadJob> sample;
    for (int i = 0; i < 200; ++i) {
        DownloadJob job = test::fullJob(i);
        job.state = JobState::completed;
        sample.push_back(std::move(job));
    }
    const qint64 sampleBytes = JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(sample))->size();
    const qint64 count = qint64(megabytes) * 1'000'000 * qint64(sample.size()) / sampleBytes;
    std::vector<DownloadJob> jobs;
    jobs.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        DownloadJob job = test::fullJob(int(i));
        job.state = JobState::completed;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

QString writeDownloader(const QString& folder, int seconds)
{
    const QString path = folder + u"/yt-dlp"_s;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    const QString progress = YtDlpCommandBuilder::progressPrefix.toString();
    const QString finished = YtDlpCommandBuilder::finishedFilePrefix.toString();
    // Twenty progress lines a second, as a fast download prints them, then a note that the end is near, the file
    // and the end stamp. The added link fails at once.
    file.write(QStringLiteral("#!/bin/sh\n"
                              "case \"$*\" in *added*) exit 3;; esac\n"
                              "dir=; previous=\n"
                              "for a in \"$@\"; do [ \"$previous\" = -P ] && dir=$a; previous=$a; done\n"
                              "cd \"$dir\" || exit 9\n"
                              "i=0\n"
                              "while [ $i -lt %1 ]; do echo \"%2downloading|$((i*1000))|%3|50000.0|3\"; "
                              "sleep 0.05; i=$((i+1)); done\n"
                              "touch '%5/ending'; sleep 0.2\n"
                              "printf video > media.mp4\n"
                              "echo \"%4$dir/media.mp4\"\n"
                              "date +%s%N > '%5/ended'\n")
                   .arg(seconds * 20)
                   .arg(progress)
                   .arg(seconds * 20 * 1000)
                   .arg(finished, folder)
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Bytes this process has handed to write() and its kin so far.
qint64 bytesWritten()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

struct Round {
    double loadMs = -1;
    double enqueueMs = -1;
    double entryAfterEndMs = -1;
    double megabytesWrittenBeforeEntry = -1;
    double queueTeardownMs = -1;
};

Round runOnce(const std::vector<DownloadJob>& jobs, int seconds, bool addAtEnd)
{
    QTemporaryDir store;
    QTemporaryDir scratch;
    QTemporaryDir output;
    SettingsStore settingsStore(store.path());
    AppSettings settings;
    settings.outputDirectory = output.path();
    settings.tools.ytDlp = writeDownloader(scratch.path(), seconds);
    (void)settingsStore.save(settings);
    if (!JobStore(store.path()).save(jobs))
        std::fprintf(stderr, "could not write the job list\n");

    JobStore jobStore(store.path());
    HistoryStore historyStore(store.path());
    Round round;
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    auto start = std::chrono::steady_clock::now();
    auto queue = std::make_unique<DownloadQueue>(
        DownloadQueue::Dependencies { &settingsStore, &jobStore, &historyStore, scratch.path() + u"/work"_s });
    std::promise<void> loaded;
    queue->snapshot([&](std::vector<DownloadJob>) { loaded.set_value(); });
    loaded.get_future().wait();
    round.loadMs = since(start);
    start = std::chrono::steady_clock::now();
    std::promise<void> enqueued;
    queue->enqueue({ u"https://example.com/clip"_s }, FormatSelection::bestVideo(), [&] { enqueued.set_value(); });
    enqueued.get_future().wait();
    round.enqueueMs = since(start);

    const QString ended = scratch.path() + u"/ended"_s;
    const QString history = QDir(store.path()).filePath(u"history.json"_s);
    qint64 writtenAtEnd = -1;
    bool added = false;
    for (const auto limit = std::chrono::steady_clock::now() + 600s; std::chrono::steady_clock::now() < limit;) {
        if (addAtEnd && !added && QFileInfo::exists(scratch.path() + u"/ending"_s)) {
            queue->enqueue({ u"https://example.com/added"_s }, FormatSelection::bestVideo());
            added = true;
        }
        if (writtenAtEnd < 0 && QFileInfo::exists(ended))
            writtenAtEnd = bytesWritten();
        const std::optional<std::vector<HistoryEntry>> entries = JSONFile::read<std::vector<HistoryEntry>>(history);
        if (entries && !entries->empty()) {
            const std::int64_t seen = realtimeNanoseconds();
            round.megabytesWrittenBeforeEntry = double(bytesWritten() - writtenAtEnd) / 1e6;
            QFile stamp(ended);
            if (stamp.open(QIODevice::ReadOnly))
                round.entryAfterEndMs = double(seen - stamp.readAll().trimmed().toLongLong()) / 1e6;
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    start = std::chrono::steady_clock::now();
    queue.reset();
    round.queueTeardownMs = since(start);
    return round;
}

int option(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).section(u' ', 0, 2) : u"?"_s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int megabytes = option(arguments, u"--megabytes"_s, 50);
    const int seconds = option(arguments, u"--seconds"_s, 4);
    const int rounds = option(arguments, u"--rounds"_s, 3);
    const bool addAtEnd = arguments.contains(u"--add-at-end"_s);

    const std::vector<DownloadJob> jobs = jobsOfAbout(megabytes);
    std::printf("history entry after a download, %zu jobs (about %d MB of jobs.json)%s, load average %s\n", jobs.size(),
        megabytes, addAtEnd ? ", a link added as it ends" : "", qPrintable(loadAverage()));
    for (int i = 0; i < rounds; ++i) {
        const Round round = runOnce(jobs, seconds, addAtEnd);
        std::printf("round %d: load %.0f ms, enqueue %.0f ms; entry on disk %.0f ms after the downloader ended, "
                    "%.1f MB written meanwhile; queue teardown %.0f ms\n",
            i + 1, round.loadMs, round.enqueueMs, round.entryAfterEndMs, round.megabytesWrittenBeforeEntry,
            round.queueTeardownMs);
        std::fflush(stdout);
    }
    std::printf("load average %s at the end\n", qPrintable(loadAverage()));
    return 0;
}

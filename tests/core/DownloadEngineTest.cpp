// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadEngine.h"
#include "LocalMediaServer.h"
#include "ToolLocator.h"
#include "YtDlpCommandBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>

using namespace quillora;
using namespace Qt::StringLiterals;
using quillora::test::LocalMediaServer;

// Runs DownloadEngine from create and start to the end of its event stream and compares what came
// out. Shell scripts play the downloader where the exact events matter, and the fixture further
// down runs the real one against a local web server. Streams that are read to the end go through
// collect, which gives up after a long silence, so a stream that never ends fails instead of
// hanging. The PrintTo functions only shape failure messages; each sits in the namespace of its
// type, because googletest finds them by argument-dependent lookup.
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace quillora {
// Readable events in failure messages.
static void PrintTo(const EngineEvent& event, std::ostream* stream)
{
    // One generic lambda serves every alternative of the variant. if constexpr drops the branches
    // for other types, which would not compile here because they name members this type doesn't
    // have. The last else takes whatever is left and reads value.list.
    std::visit(
        [stream](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, EngineEvent::Progress>) {
                // An absent total, speed or remaining time is printed as -1.
                const DownloadProgress& p = value.progress;
                *stream << "progress{" << p.downloadedBytes << " of " << (p.totalBytes ? *p.totalBytes : -1)
                        << ", speed " << p.speedBytesPerSecond.value_or(-1) << ", eta "
                        << p.estimatedSecondsRemaining.value_or(-1) << ", \"" << p.stage.toStdString() << "\"}";
            } else if constexpr (std::is_same_v<T, EngineEvent::Status>) {
                *stream << "status{\"" << value.text.toStdString() << "\"}";
            } else if constexpr (std::is_same_v<T, EngineEvent::Finished>) {
                *stream << "finished{" << value.files.join(u", "_s).toStdString() << "}";
            } else if constexpr (std::is_same_v<T, EngineEvent::Failed>) {
                *stream << "failed{\"" << value.message.toStdString() << "\", warnings: \""
                        << value.warnings.join(u" | "_s).toStdString() << "\"}";
            } else if constexpr (std::is_same_v<T, EngineEvent::Item>) {
                *stream << "item{\"" << value.item.metadata.title.value_or(QString()).toStdString() << "\" #"
                        << value.item.playlistIndex.value_or(0) << "}";
            } else {
                *stream << "listed{\"" << value.list.title.value_or(QString()).toStdString() << "\", "
                        << value.list.count << "}";
            }
        },
        event.value);
}
} // namespace quillora

namespace {

using Events = std::vector<EngineEvent>;

// Only reached when the engine never ends its stream.
constexpr auto hangLimit = std::chrono::seconds(180);

// Takes every event until the stream ends, the way the download queue does: woken by the stream, draining it on
// its own thread.
Events collect(EngineEventStream& stream, const std::function<void(const EngineEvent&)>& onEach = {})
{
    // Guards pending, which the wakeup sets and the loop below reads and clears.
    std::mutex mutex;
    std::condition_variable woken;
    // Remembers a wakeup that comes while events are being drained. A notification alone would be
    // lost when nobody is waiting yet, and the loop would then sleep until the limit.
    bool pending = false;
    // Set before the first drain, so that an event arriving just after tryNext came back empty
    // still leaves pending true.
    stream.setWakeup([&] {
        std::lock_guard guard(mutex);
        pending = true;
        woken.notify_one();
    });
    Events events;
    for (;;) {
        // Drains without holding the mutex. One wakeup may stand for several events, and onEach
        // may call into the engine, as the cancel test does; a wakeup raised from there on this
        // thread would block on a mutex held here.
        while (auto event = stream.tryNext()) {
            if (onEach)
                onEach(*event);
            events.push_back(std::move(*event));
        }
        // Looked at before waiting, since a stream that has already ended need not wake anyone
        // again.
        if (stream.isAtEnd())
            break;
        std::unique_lock guard(mutex);
        // Returns at once if pending is already true, and the predicate also sorts out spurious
        // wakeups. False means that the whole limit passed in silence. Each wakeup starts the
        // limit anew, so it bounds the gap between events and not the length of the run.
        if (!woken.wait_for(guard, hangLimit, [&] { return pending; })) {
            ADD_FAILURE() << "the stream did not end";
            break;
        }
        // Cleared under the lock and before the next drain: what was queued until now is taken by
        // that drain, and a later wakeup sets the flag again.
        pending = false;
    }
    // The lambda refers to the mutex, condition and flag of this call, while the stream belongs to
    // the caller and lives on, so it has to go before they do.
    stream.setWakeup({});
    return events;
}

// The defaults describe a report that carries a byte count and nothing else. progress(1024) is
// therefore the event expected for the first line of the first script, which names no file and
// leaves the stage at "Queued".
DownloadProgress progress(std::int64_t downloaded, std::optional<std::int64_t> total = {},
    std::optional<double> speed = {}, std::optional<std::int64_t> remaining = {}, QString stage = u"Queued"_s)
{
    DownloadProgress value;
    value.downloadedBytes = downloaded;
    value.totalBytes = total;
    value.speedBytesPerSecond = speed;
    value.estimatedSecondsRemaining = remaining;
    value.stage = std::move(stage);
    return value;
}

// Running the script through sh -c lets a case decide the exact output, error output and exit
// status without any downloader installed.
Command fakeDownloader(const QString& script)
{
    return Command { u"/bin/sh"_s, { u"-c"_s, script } };
}

struct ScriptCase {
    const char* name;
    Command command;
    Events expected;
};

// The whole event list of each run is compared, so an extra, missing or reordered event fails too.
// Error output plays no part in a run that succeeds; in one that fails, its ERROR lines become the
// message and its WARNING lines the list of warnings, each trimmed and without the blank ones.
TEST(DownloadEngineTest, TurnsTheDownloadersOutputIntoEvents)
{
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    const auto makeFile = [&](const QString& name, QFile::Permissions permissions) {
        QFile file(tools.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Written in two pieces because a hex escape takes every hex digit that follows: in one
        // piece, the E would become part of the escape. The content starts like a program but has
        // nothing in it to run.
        file.write("\x7f"
                   "ELF, but not really");
        file.close();
        file.setPermissions(permissions);
        return file.fileName();
    };
    // A file without the execute bit gives the same message as one that doesn't exist. The second
    // file has the bit and gets past that check, so it is the launch itself that fails, with a
    // message of its own.
    const QString notExecutable = makeFile(u"yt-dlp"_s, QFile::ReadOwner | QFile::WriteOwner);
    const QString notAProgram = makeFile(u"broken-tool"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Files are gathered during the run and named once, in the final event. Of the five BRFILE
    // lines in the first script, NA, the relative path and the repeated a.mp4 are dropped, which
    // leaves a.mp4 and c.m4a, the latter without its trailing space. A run that fails doesn't
    // report its file, and one without ERROR lines falls back to naming the exit status.
    const ScriptCase cases[] = {
        { "protocol lines", fakeDownloader(uR"(
                echo 'BRPROG|downloading|1024|0|NA|NA'
                echo 'BRFILE|/tmp/q/a.mp4'
                echo 'BRPROG|downloading|2048|4096|512.5|4|clip.mp4'
                echo '   '
                printf '[info] Merging  \r\n'
                echo 'BRPROG|downloading|1|2'
                echo 'BRFILE|NA'
                echo 'BRFILE|relative/b.mp4'
                echo 'BRFILE|/tmp/q/a.mp4'
                echo 'BRFILE|/tmp/q/c.m4a '
                echo 'BRPROG|finished|4096|4096|NA|NA|clip.mp4'
                echo 'BRPROG|downloading|1|2|3|4' >&2
                echo 'WARNING: only on standard error' >&2
            )"_s),
            {
                EngineEvent::progress(progress(1024)), // a total of 0 is no total
                EngineEvent::progress(progress(2048, 4096, 512.5, 4, u"Downloading clip.mp4"_s)),
                EngineEvent::status(u"[info] Merging"_s),
                EngineEvent::status(u"BRPROG|downloading|1|2"_s), // too few fields: ordinary text
                EngineEvent::progress(progress(4096, 4096, {}, {}, u"Processing"_s)),
                EngineEvent::finished({ u"/tmp/q/a.mp4"_s, u"/tmp/q/c.m4a"_s }),
            } },
        { "nothing but success", fakeDownloader(u"exit 0"_s), { EngineEvent::finished({}) } },
        { "error output", fakeDownloader(uR"(
                echo 'WARNING: [youtube] first warning' >&2
                echo 'ERROR: x' >&2
                echo '  ' >&2
                echo '  WARNING: second warning ' >&2
                echo 'ERROR: y  ' >&2
                echo 'BRFILE|/tmp/q/a.mp4'
                exit 1
            )"_s),
            { EngineEvent::failed(
                u"ERROR: x\nERROR: y"_s, { u"WARNING: [youtube] first warning"_s, u"WARNING: second warning"_s }) } },
        { "only warnings", fakeDownloader(u"echo 'WARNING: w' >&2; exit 3"_s),
            { EngineEvent::failed(u"engine exited with status 3"_s, { u"WARNING: w"_s }) } },
        { "silent failure", fakeDownloader(u"exit 2"_s), { EngineEvent::failed(u"engine exited with status 2"_s) } },
        { "missing downloader", Command { u"/nowhere/yt-dlp"_s, { u"--version"_s } },
            { EngineEvent::failed(u"yt-dlp not found. Install it, or set its path in Settings."_s) } },
        { "no execute permission", Command { notExecutable, {} },
            { EngineEvent::failed(u"yt-dlp not found. Install it, or set its path in Settings."_s) } },
        { "launch fails", Command { notAProgram, {} },
            { EngineEvent::failed(u"could not start the download engine"_s) } },
    };
    for (const ScriptCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto engine = DownloadEngine::create(testCase.command);
        auto stream = engine->start();
        EXPECT_EQ(collect(*stream), testCase.expected);
    }
}

// A text of more than 500 characters is cut to its first 200 and last 297 with an ellipsis on a
// line of its own between them. The two newlines and the ellipsis are three characters, so the
// result has 200 + 3 + 297 = 500.
TEST(DownloadEngineTest, LongErrorOutputKeepsItsBeginningAndItsLastLines)
{
    QStringList traceback { u"ERROR: could not read cookies"_s, u"Traceback (most recent call last):"_s };
    // Adds lines until the text has at least 2000 characters, so its middle has to go. The line
    // number is the size of the list so far, starting at 2, which keeps the lines different from
    // each other.
    while (traceback.join(u'\n').size() < 2000)
        traceback << u"  File \"/usr/lib/python3/dist-packages/yt_dlp/cookies.py\", line %1, in load"_s.arg(
            traceback.size());
    traceback << u"FileNotFoundError: could not find firefox cookies database in /home/ann/.mozilla/firefox"_s;
    const QString joined = traceback.join(u'\n');

    const QString text = DownloadEngine::failureText(traceback, 1);
    EXPECT_EQ(text, joined.left(200) + u"\n…\n"_s + joined.right(297));
    EXPECT_TRUE(text.endsWith(traceback.last()));

    // Characters as people see them: an accented letter made of two code points is never cut in half.
    const QString accented = u"e\u0301"_s;
    // 600 accented letters are 1200 UTF-16 units, yet the cut leaves 200 and 297 whole letters, so
    // the limits count letters and not units.
    EXPECT_EQ(DownloadEngine::failureText({ accented.repeated(600) }, 1),
        accented.repeated(200) + u"\n…\n"_s + accented.repeated(297));
    // 1000 units, but only 500 letters, so nothing is cut.
    EXPECT_EQ(DownloadEngine::failureText({ accented.repeated(500) }, 1), accented.repeated(500));

    // The newline that joins the lines counts as well: 499 + 1 + 1 = 501, one over the limit. Four
    // characters drop out of the middle and three take their place.
    const QString justOver = QString(499, u'x') + u"\ny"_s;
    EXPECT_EQ(DownloadEngine::failureText({ QString(499, u'x'), u"y"_s }, 1),
        justOver.left(200) + u"\n…\n"_s + justOver.right(297));
    EXPECT_EQ(DownloadEngine::failureText({ QString(500, u'x') }, 1), QString(500, u'x'));
    // Without error lines the text names the exit status, and a question mark takes its place when
    // that is unknown too.
    EXPECT_EQ(DownloadEngine::failureText({}, std::nullopt), u"engine exited with status ?"_s);
}

// An early cancel must not be remembered: the run started after it delivers its output and
// finishes as usual.
TEST(DownloadEngineTest, CancelBeforeStartDoesNothing)
{
    auto engine = DownloadEngine::create(fakeDownloader(u"echo hello"_s));
    engine->cancel();
    auto stream = engine->start();
    EXPECT_EQ(collect(*stream), (Events { EngineEvent::status(u"hello"_s), EngineEvent::finished({}) }));
    engine->cancel(); // after the end
}

// Whoever drops the engine mid-run is not reporting anything any more; the stream still ends, so a consumer
// waiting on it is never stuck.
TEST(DownloadEngineTest, StreamEndsWhenTheEngineIsDroppedMidRun)
{
    // The shell prints its own process id and then, through exec, becomes the sleep, so the number
    // in the first event is the id of the sleeping process itself.
    auto engine = DownloadEngine::create(fakeDownloader(u"echo $$; exec sleep 120"_s));
    auto stream = engine->start();
    const std::optional<EngineEvent> first = stream->next();
    ASSERT_TRUE(first && first->kind() == EngineEvent::Kind::status);
    // Kept so that the test can end the sleep itself rather than rely on the engine for it.
    const pid_t child = std::get<EngineEvent::Status>(first->value).text.toInt();

    // The child has most of its 120 seconds left here, so the end of the stream can't come from
    // its exit. Neither a finished nor a failed event may come before that end.
    engine.reset();
    EXPECT_EQ(stream->next(), std::nullopt);
    ::kill(child, SIGKILL);
}

// The engine with Debian's yt-dlp and ffmpeg against a web site on this machine.
class DownloadEngineRealTest : public ::testing::Test {
protected:
    // A failed ASSERT in here skips the test body, but googletest still calls TearDown. The old
    // values are saved before the first change, so the environment is restored even when ffmpeg is
    // missing.
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
        ASSERT_TRUE(home.isValid() && output.isValid());
        // A home of its own: no user configuration of the downloader and no browser profiles.
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
            saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", QFile::encodeName(home.path()));
        // These would take precedence over HOME. Without them, programs fall back to folders below
        // it, so setting HOME moves them all.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
        ffmpeg = ToolLocator::locate(u"ffmpeg"_s, std::nullopt);
        ASSERT_TRUE(ffmpeg) << "ffmpeg is needed for these tests";
    }

    void TearDown() override
    {
        // A null value marks a variable that didn't exist before. It is removed again, because
        // setting it to an empty text would not be the same.
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // The arguments come from YtDlpCommandBuilder, so these tests cover its command line together
    // with the engine. Downloads go to output, the folder processesOfThisRun searches for.
    std::shared_ptr<DownloadEngine> engineFor(
        const QString& url, const FormatSelection& format, std::optional<CookieBrowser> cookies = std::nullopt)
    {
        return DownloadEngine::create(
            YtDlpCommandBuilder::makeCommand(url, format, output.path(), std::nullopt, cookies, ffmpeg));
    }

    static FormatSelection audio(AudioFormat format)
    {
        FormatSelection selection;
        selection.mode = FormatSelection::Mode::audio;
        selection.audioFormat = format;
        return selection;
    }

    // The processes whose command line mentions this test's output folder.
    QStringList processesOfThisRun() const
    {
        QStringList found;
        // The kernel gives a command line as bytes with zeros between the arguments, so the folder
        // is looked for as bytes and nothing has to be split.
        const QByteArray marker = QFile::encodeName(output.path());
        for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            QFile commandLine(u"/proc/"_s + pid + u"/cmdline"_s);
            // toInt gives 0 for entries that aren't process ids, such as "self". A process that
            // has exited since the listing just fails to open and is passed over.
            if (pid.toInt() > 0 && commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(marker))
                found << pid;
        }
        return found;
    }

    // googletest builds a new fixture object for each test, so every test gets its own server and
    // two empty folders, which are deleted with it.
    LocalMediaServer server;
    QTemporaryDir home;
    QTemporaryDir output;
    std::optional<QString> ffmpeg;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(DownloadEngineRealTest, VideoLinkReportsGrowingProgressThenItsFile)
{
    auto engine = engineFor(server.videoUrl(), FormatSelection::bestVideo());
    auto stream = engine->start();
    const Events events = collect(*stream);
    ASSERT_FALSE(events.empty());
    // The outcome is the last event of a run. get_if gives null for any other kind, and the
    // assertion then prints what came instead.
    const auto* finished = std::get_if<EngineEvent::Finished>(&events.back().value);
    ASSERT_TRUE(finished) << ::testing::PrintToString(events.back());
    ASSERT_EQ(finished->files.size(), 1);
    const QFileInfo file(finished->files.front());
    EXPECT_TRUE(file.isAbsolute());
    EXPECT_EQ(file.absolutePath(), output.path());
    EXPECT_EQ(file.suffix(), u"mp4"_s);
    EXPECT_TRUE(file.isFile());

    std::vector<std::int64_t> downloaded;
    for (const EngineEvent& event : events) {
        if (const auto* p = std::get_if<EngineEvent::Progress>(&event.value)) {
            EXPECT_EQ(p->progress.totalBytes, LocalMediaServer::videoSize()) << ::testing::PrintToString(event);
            downloaded.push_back(p->progress.downloadedBytes);
        }
    }
    // Sorted values could all be equal, so growth also needs two reports and a first one below the
    // last.
    ASSERT_GE(downloaded.size(), 2u);
    EXPECT_TRUE(std::is_sorted(downloaded.begin(), downloaded.end()));
    EXPECT_LT(downloaded.front(), downloaded.back());
    EXPECT_EQ(downloaded.back(), LocalMediaServer::videoSize());
}

TEST_F(DownloadEngineRealTest, AudioDownloadsFinishWithTheConvertedFile)
{
    // The final event has to name the converted file alone, not the video it was made from.
    for (const auto& [format, extension] :
        { std::pair { AudioFormat::mp3, u"mp3"_s }, { AudioFormat::aiff, u"aiff"_s } }) {
        SCOPED_TRACE(extension.toStdString());
        auto engine = engineFor(server.videoUrl(), audio(format));
        auto stream = engine->start();
        const Events events = collect(*stream);
        ASSERT_FALSE(events.empty());
        const auto* finished = std::get_if<EngineEvent::Finished>(&events.back().value);
        ASSERT_TRUE(finished) << ::testing::PrintToString(events.back());
        ASSERT_EQ(finished->files.size(), 1);
        EXPECT_EQ(QFileInfo(finished->files.front()).suffix(), extension);
        EXPECT_TRUE(QFileInfo(finished->files.front()).isFile());
    }
}

TEST_F(DownloadEngineRealTest, FailedRunsEndWithTheDownloadersErrorText)
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The system picked a free port for the listener. It has to be read before close, since a
    // closed server reports port 0.
    const QString refusedUrl = u"http://127.0.0.1:%1/video.mp4"_s.arg(closed.serverPort());
    closed.close();

    const std::pair<QString, QString> cases[] = {
        { server.missingUrl(), u"HTTP Error 404"_s },
        { refusedUrl, u"Connection refused"_s },
        { server.unsupportedPageUrl(), u"Unsupported URL"_s },
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url.toStdString());
        auto engine = engineFor(url, FormatSelection::bestVideo());
        auto stream = engine->start();
        const Events events = collect(*stream);
        ASSERT_FALSE(events.empty());
        const auto* failed = std::get_if<EngineEvent::Failed>(&events.back().value);
        ASSERT_TRUE(failed) << ::testing::PrintToString(events.back());
        EXPECT_TRUE(failed->message.contains(expected)) << failed->message.toStdString();
    }
}

// Without a Firefox profile the downloader prints a long traceback whose last line is the one that matters: the
// queue's retry without cookies keys on it.
TEST_F(DownloadEngineRealTest, UnreadableBrowserCookiesAreNamedInTheFailureText)
{
    // SetUp pointed HOME at an empty folder, so there is no Firefox profile to find and the run
    // fails before it downloads anything. That is why the failure is the only event.
    auto engine = engineFor(server.videoUrl(), FormatSelection::bestVideo(), CookieBrowser::firefox);
    auto stream = engine->start();
    const Events events = collect(*stream);
    ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(events);
    const auto* failed = std::get_if<EngineEvent::Failed>(&events.back().value);
    ASSERT_TRUE(failed) << ::testing::PrintToString(events.back());
    EXPECT_TRUE(failed->message.contains(u"could not find firefox cookies database"_s))
        << failed->message.toStdString();
}

TEST_F(DownloadEngineRealTest, CancelStopsTheWholeRunAndKeepsThePartialFile)
{
    // The slow link leaves time for the cancel to arrive while the download is still going on.
    auto engine = engineFor(server.slowVideoUrl(1024, 100), FormatSelection::bestVideo());
    auto stream = engine->start();
    bool cancelled = false;
    // collect calls this on the test's own thread, between two events, so the flag needs no lock.
    // It keeps cancel to a single call and shows afterwards that the run really got to 16 KiB.
    const Events events = collect(*stream, [&](const EngineEvent& event) {
        const auto* p = std::get_if<EngineEvent::Progress>(&event.value);
        // Past the downloader's 8 KiB write buffer, so part of the file is on disk when it is stopped.
        if (!cancelled && p && p->progress.downloadedBytes >= 16 * 1024) {
            engine->cancel();
            cancelled = true;
        }
    });
    ASSERT_TRUE(cancelled) << ::testing::PrintToString(events);
    ASSERT_FALSE(events.empty());
    // A cancelled run ends with a failed event, just like one that broke off by itself.
    EXPECT_TRUE(std::holds_alternative<EngineEvent::Failed>(events.back().value))
        << ::testing::PrintToString(events.back());
    // Once the stream has ended, no process of the run may be left that could still write into the
    // folder.
    EXPECT_EQ(processesOfThisRun(), QStringList {});

    QStringList partial;
    for (QDirIterator it(output.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        partial << it.next();
    ASSERT_EQ(partial.size(), 1) << partial.join(u' ').toStdString();
    // yt-dlp gives an unfinished download this ending and can continue from it later.
    EXPECT_TRUE(partial.front().endsWith(u".part"_s)) << partial.front().toStdString();
    EXPECT_GT(QFileInfo(partial.front()).size(), 0);
}

} // namespace

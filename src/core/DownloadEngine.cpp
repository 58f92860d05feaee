// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadEngine.h"

#include "ProgressParser.h"
#include "ToolLocator.h"
#include "YtDlpCommandBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace quillora {

// The producing end of a run's stream, shared by the runner's two callbacks. When the last of them lets go (the
// runner clears its callbacks after the exit, or the runner itself is dropped), the stream ends, so a consumer is
// never left waiting for a run that can no longer report anything.
struct DownloadEngine::Producer {
    std::shared_ptr<EngineEventStream> stream;

    // Both callbacks share one Producer through a shared_ptr, so its destructor runs once, when
    // the second of them is gone.
    explicit Producer(std::shared_ptr<EngineEventStream> stream)
        : stream(std::move(stream))
    { }
    // After a normal exit handleExit has already finished the stream, so this is then a repeated
    // finish(). It matters when no exit was handled, for example because the engine was dropped
    // first.
    ~Producer() { stream->finish(); }
    Q_DISABLE_COPY_MOVE(Producer)
};

namespace {

// Offsets of the user-perceived characters of `text`, plus its end.
QList<qsizetype> graphemeBoundaries(const QString& text)
{
    // Holds one entry more than there are characters: "abc" gives 0, 1, 2, 3, and empty text gives
    // just 0. The loop ends when toNextBoundary() returns -1.
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype position = 0; position >= 0; position = finder.toNextBoundary())
        boundaries.append(position);
    return boundaries;
}

DownloadProgress progressFrom(const ParsedProgress& parsed)
{
    // Figures the line did not carry keep their defaults, so the stage stays "Queued" unless a
    // file name or the finished mark sets it.
    DownloadProgress progress;
    if (parsed.downloadedBytes)
        progress.downloadedBytes = *parsed.downloadedBytes;
    // A total of zero or less is passed on as unknown.
    if (parsed.totalBytes && *parsed.totalBytes > 0)
        progress.totalBytes = parsed.totalBytes;
    progress.speedBytesPerSecond = parsed.speedBytesPerSecond;
    progress.estimatedSecondsRemaining = parsed.estimatedSecondsRemaining;
    if (parsed.outputFilename)
        progress.stage = u"Downloading "_s + *parsed.outputFilename;
    // Comes after the file name test so that "Processing" wins when a line carries both.
    if (parsed.isFinished())
        progress.stage = u"Processing"_s;
    return progress;
}

} // namespace

std::shared_ptr<DownloadEngine> DownloadEngine::create(Command command)
{
    // make_shared needs a public constructor; the private tag type keeps outside code from calling
    // it. Shared ownership is required because start() calls weak_from_this().
    return std::make_shared<DownloadEngine>(PrivateTag {}, std::move(command));
}

DownloadEngine::DownloadEngine(PrivateTag, Command command)
    : m_command(std::move(command))
{ }

std::shared_ptr<EngineEventStream> DownloadEngine::start()
{
    auto stream = std::make_shared<EngineEventStream>();

    // On this path m_runner stays null, so a later cancel() does nothing.
    if (!ToolLocator::isExecutable(m_command.executable)) {
        // cleanPath drops a trailing slash: "/opt/yt-dlp/" would otherwise give an empty file name
        // instead of "yt-dlp".
        const QString name = QFileInfo(QDir::cleanPath(m_command.executable)).fileName();
        stream->yield(EngineEvent::failed(name + u" not found. Install it, or set its path in Settings."_s));
        stream->finish();
        return stream;
    }

    auto runner = ProcessRunner::create(m_command);
    auto producer = std::make_shared<Producer>(stream);
    const std::weak_ptr<DownloadEngine> weakSelf = weak_from_this();
    // A strong engine pointer here would form a cycle: the engine owns the runner, and the runner
    // owns its callbacks.
    runner->setOnOutput([weakSelf, producer](const ProcessRunner::Output& output) {
        if (auto self = weakSelf.lock())
            self->handleOutput(output, *producer->stream);
    });
    runner->setOnExit([weakSelf, producer](std::int32_t status) {
        if (auto self = weakSelf.lock())
            self->handleExit(status, *producer->stream);
    });
    // From here on only the two callbacks keep the Producer alive, so its end depends on them and
    // not on this function.
    producer.reset();
    {
        // Stored before the launch, so a cancel() that arrives while the process is starting
        // already finds the runner.
        std::lock_guard guard(m_lock);
        m_runner = runner;
    }

    // A result that tests true means the launch failed.
    if (runner->start()) {
        // The runner never calls back after a failed start; the failure is reported here instead.
        stream->yield(EngineEvent::failed(u"could not start the download engine"_s));
        stream->finish();
    }
    return stream;
}

void DownloadEngine::cancel()
{
    // The local copy keeps the runner alive while terminate() runs outside the lock.
    std::shared_ptr<ProcessRunner> runner;
    {
        std::lock_guard guard(m_lock);
        runner = m_runner;
    }
    if (runner)
        runner->terminate();
}

void DownloadEngine::handleOutput(const ProcessRunner::Output& output, EngineEventStream& stream)
{
    if (output.isStderr) {
        // Kept for the failure text only: the downloader's messages are judged as a whole at the end.
        const QString text = output.line.trimmed();
        // Warnings past the limit are dropped in here; they must not fall through to
        // m_stderrBuffer, which becomes the failure text.
        if (text.startsWith(u"WARNING:")) {
            std::lock_guard guard(m_lock);
            if (m_warnings.size() < warningLimit)
                m_warnings.append(text);
        } else if (!text.isEmpty()) {
            std::lock_guard guard(m_lock);
            m_stderrBuffer.append(text);
        }
        return;
    }

    if (output.line.startsWith(YtDlpCommandBuilder::finishedFilePrefix)) {
        const QString path = output.line.mid(YtDlpCommandBuilder::finishedFilePrefix.size()).trimmed();
        if (path.startsWith(u'/') && path != u"NA"_s) {
            std::lock_guard guard(m_lock);
            // A path reported twice is kept once, at its first place. The order counts:
            // DownloadQueue records the first file as the primary one.
            if (!m_outputFiles.contains(path))
                m_outputFiles.append(path);
        }
        // Returns even when the path was refused, so a marker line never shows up as status text.
        return;
    }

    if (handleInfoLine(output.line, stream))
        return;

    if (const auto parsed = ProgressParser::parse(output.line)) {
        stream.yield(EngineEvent::progress(progressFrom(*parsed)));
        return;
    }

    const QString text = output.line.trimmed();
    if (!text.isEmpty())
        stream.yield(EngineEvent::status(text));
}

// An item arrives over several lines. Its first line opens m_pendingItem, the formats and
// subtitles lines add to it, and it is sent on by its subtitles line, the next item, a list line
// or the exit. A recognised line returns true even if its payload can't be parsed, which keeps it
// out of the status text.
bool DownloadEngine::handleInfoLine(const QString& line, EngineEventStream& stream)
{
    using namespace YtDlpCommandBuilder;
    // sliced() needs a line at least as long as the prefix, so call this only after startsWith()
    // with the same prefix.
    const auto payload = [&line](QStringView prefix) { return QStringView(line).sliced(prefix.size()).trimmed(); };
    if (line.startsWith(itemPrefix)) {
        // Sends an item whose subtitles line never came, before the new one takes its place. If
        // the new one can't be parsed, nothing is pending and its further lines are ignored
        // instead of landing on the previous item.
        flushPendingItem(stream);
        if (std::optional<ExtractedItem> item = ExtractedInfo::parseItem(payload(itemPrefix))) {
            std::lock_guard guard(m_lock);
            m_pendingItem = std::move(item);
        }
        return true;
    }
    if (line.startsWith(formatsPrefix)) {
        std::lock_guard guard(m_lock);
        if (m_pendingItem)
            ExtractedInfo::addFormats(*m_pendingItem, payload(formatsPrefix));
        return true;
    }
    if (line.startsWith(subtitlesPrefix)) {
        // The last line about an item: it is complete.
        {
            // The inner scope releases m_lock before flushPendingItem takes it again; std::mutex
            // is not recursive, so holding it across the call would deadlock.
            std::lock_guard guard(m_lock);
            if (m_pendingItem)
                ExtractedInfo::addSubtitles(*m_pendingItem, payload(subtitlesPrefix));
        }
        flushPendingItem(stream);
        return true;
    }
    if (line.startsWith(listPrefix)) {
        // The last entry has to reach the consumer before the event that describes the whole list.
        flushPendingItem(stream);
        if (std::optional<ExtractedList> list = ExtractedInfo::parseList(payload(listPrefix)))
            stream.yield(EngineEvent::listed(std::move(*list)));
        return true;
    }
    return false;
}

void DownloadEngine::flushPendingItem(EngineEventStream& stream)
{
    std::optional<ExtractedItem> item;
    {
        std::lock_guard guard(m_lock);
        // Taking the item out under the lock makes a second flush a no-op and lets the event be
        // produced with the lock released.
        item = std::exchange(m_pendingItem, std::nullopt);
    }
    if (item)
        stream.yield(EngineEvent::item(std::move(*item)));
}

void DownloadEngine::handleExit(std::int32_t status, EngineEventStream& stream)
{
    // An item still being read must go out before the final event.
    flushPendingItem(stream);
    QStringList files;
    QStringList errorOutput;
    QStringList warnings;
    {
        std::lock_guard guard(m_lock);
        m_exitStatus = status;
        files = m_outputFiles;
        errorOutput = m_stderrBuffer;
        warnings = m_warnings;
    }
    // The exit status alone decides. With status 0 any collected error output and warnings are
    // dropped; with another status the reported files are not passed on.
    if (status == 0)
        stream.yield(EngineEvent::finished(files));
    else
        stream.yield(EngineEvent::failed(failureText(errorOutput, status), warnings));
    stream.finish();
}

QString DownloadEngine::failureText(const QStringList& errorOutput, std::optional<std::int32_t> exitStatus)
{
    const QString joined = errorOutput.join(u'\n').trimmed();
    if (joined.isEmpty())
        return u"engine exited with status "_s + (exitStatus ? QString::number(*exitStatus) : u"?"_s);

    // Counting user-perceived characters instead of UTF-16 units keeps the cuts from splitting an
    // emoji or a combined accent.
    const QList<qsizetype> boundaries = graphemeBoundaries(joined);
    const qsizetype characters = boundaries.size() - 1;
    if (characters <= failureTextLimit)
        return joined;
    // 200 + "\n…\n" (3) + 297 = the limit exactly.
    constexpr qsizetype head = 200;
    constexpr qsizetype tail = failureTextLimit - head - 3;
    // The boundaries turn character counts into string offsets. With 1000 characters the head is
    // characters 0 to 199 and the tail starts at 1000 - 297 = 703, so 503 characters are left out.
    return joined.left(boundaries[head]) + u"\n…\n"_s + joined.mid(boundaries[characters - tail]);
}

} // namespace quillora

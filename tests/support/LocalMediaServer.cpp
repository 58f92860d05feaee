// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalMediaServer.h"

#include "TestPaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrlQuery>

#include <mutex>

namespace quillora::test {

namespace {

using namespace Qt::StringLiterals;

// Generous: only reached when something is broken, and then a clear message beats a hung test.
constexpr int startupLimitMs = 60'000;

QString python()
{
    const QString found = QStandardPaths::findExecutable(u"python3"_s);
    // Falling back to the bare name lets the start itself fail, so that describeFailure() can
    // report the reason from QProcess.
    return found.isEmpty() ? u"python3"_s : found;
}

QString describeFailure(QProcess& process, const QString& what)
{
    QString text = what;
    // This is empty for the server process, whose standard error is forwarded to the test's. Its
    // failures are described by errorString() instead, while the generators' own messages are
    // captured here.
    const QString output = QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (!output.isEmpty())
        text += u": "_s + output;
    else if (process.error() != QProcess::UnknownError)
        text += u": "_s + process.errorString();
    return text;
}

// An empty `error` means that the files in `dir` are complete. QTemporaryDir deletes the folder
// when the static instance is destroyed.
struct Media {
    QTemporaryDir dir;
    QString error;
};

// Made once per test process: every server of the process serves the same files, and the folder goes away at exit.
Media& media()
{
    static Media instance;
    static std::once_flag once;
    // Concurrent first callers wait here until the media is made. A failure is kept as well: the
    // lambda returns normally, so later calls get the same error without another attempt.
    std::call_once(once, [] {
        if (!instance.dir.isValid()) {
            instance.error = u"Could not create a temporary folder for the test media."_s;
            return;
        }
        QProcess generator;
        generator.start(
            python(), { LocalMediaServer::scriptPath(), u"--media"_s, instance.dir.path(), u"--generate-only"_s });
        const bool done = generator.waitForFinished(startupLimitMs);
        // waitForFinished() is also false when the program could not start or the limit ran out.
        // The exit code means something only after a normal exit, hence the order of the checks.
        if (!done || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0)
            instance.error = describeFailure(generator, u"Generating the test media failed"_s);
    });
    return instance;
}

} // namespace

LocalMediaServer::LocalMediaServer()
{
    // The media must exist before the script starts. On each early return below m_port stays 0, so
    // isRunning() is false and m_error holds the reason.
    const QString folder = mediaDirectory();
    if (folder.isEmpty()) {
        m_error = mediaError();
        return;
    }
    if (!m_logDir.isValid()) {
        m_error = u"Could not create a temporary folder for the request log."_s;
        return;
    }
    // The script's standard error goes straight to the test's, so a traceback shows up next to the failing test
    // (and a chatty server can never block on a full pipe).
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The log lies in this object's own folder, so requests() lists what this server received even
    // when several servers share the media.
    m_process.start(python(), { scriptPath(), u"--media"_s, folder, u"--log"_s, m_logDir.filePath(u"requests.log"_s) });

    // The script prints "PORT <n>" once it listens; nothing else appears on its standard output.
    const QDeadlineTimer deadline(startupLimitMs);
    // Waiting for a whole line matters because output can arrive in pieces: "PORT 40" read too
    // early would pass for a valid port when the line was going to be "PORT 40123".
    while (!m_process.canReadLine()) {
        // Each wait gets only the time left, so the limit covers the whole loop and not every
        // single wait. The wait also fails when the script exits early, which ends the loop
        // without using up the limit.
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            m_error = describeFailure(m_process, u"The local media server did not start"_s);
            return;
        }
    }
    const QByteArray line = m_process.readLine().trimmed();
    bool ok = false;
    // For "PORT 40123", mid(5) leaves "40123". Any other text leaves `ok` false and is quoted in
    // the error below.
    const uint port = line.startsWith("PORT ") ? line.mid(5).toUInt(&ok) : 0;
    if (!ok || port == 0 || port > 65535) {
        m_error = u"The local media server reported no port: "_s + QString::fromUtf8(line);
        return;
    }
    // Set last, because a port other than 0 is what isRunning() takes as success.
    m_port = quint16(port);
}

LocalMediaServer::~LocalMediaServer()
{
    // Covers a constructor that gave up before starting the script, and a script that has already
    // ended.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // End-of-file on its standard input is the script's signal to shut down cleanly.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5'000)) {
        m_process.kill();
        m_process.waitForFinished(5'000);
    }
}

QString LocalMediaServer::url(const QString& path) const
{
    // `path` is appended as it is, so it must start with "/" and already be encoded. The result is
    // usable only while isRunning() is true.
    return u"http://127.0.0.1:"_s + QString::number(m_port) + path;
}

QString LocalMediaServer::videoUrl() const
{
    return url(u"/video.mp4"_s);
}
QString LocalMediaServer::thumbnailUrl() const
{
    return url(u"/thumb.jpg"_s);
}
QString LocalMediaServer::videoPageUrl() const
{
    return url(u"/page.html"_s);
}
QString LocalMediaServer::hlsUrl() const
{
    return url(u"/hls/stream.m3u8"_s);
}
QString LocalMediaServer::unsupportedPageUrl() const
{
    return url(u"/plain.html"_s);
}
QString LocalMediaServer::missingUrl() const
{
    return url(u"/missing"_s);
}

QString LocalMediaServer::slowVideoUrl(int chunkBytes, int intervalMs) const
{
    // The defaults give "/slow/video.mp4?chunk=1024&interval=100": ten chunks of 1024 bytes a
    // second, so at most about 10 KB per second.
    return url(
        u"/slow/video.mp4?chunk="_s + QString::number(chunkBytes) + u"&interval="_s + QString::number(intervalMs));
}

QString LocalMediaServer::pacedUrl(const QString& path, int bytesPerSecond) const
{
    // `path` brings its own slash: "/hls/stream.m3u8" at 50000 becomes
    // "/paced/50000/hls/stream.m3u8".
    return url(u"/paced/"_s + QString::number(bytesPerSecond) + path);
}

QString LocalMediaServer::titledPageUrl(const QString& title, const QString& mediaPath, const QString& extra) const
{
    QUrlQuery query;
    query.addQueryItem(u"title"_s, title);
    query.addQueryItem(u"media"_s, mediaPath);
    // Encoding keeps a media path with a query of its own in one piece: an "&" inside it becomes
    // "%26" and does not start a new parameter.
    QString encoded = query.toString(QUrl::FullyEncoded);
    // `extra` is added after the encoding and is not encoded itself, so "n=2" arrives as a
    // parameter of its own. Pass it ready for use in a URL.
    if (!extra.isEmpty())
        encoded += u'&' + extra;
    return url(u"/titled.html?"_s + encoded);
}

QString LocalMediaServer::feedUrl(int count, int deadItem, const QString& title) const
{
    QUrlQuery query;
    query.addQueryItem(u"count"_s, QString::number(count));
    // Items count from 1, so the default of 0 names none of them and leaves every enclosure
    // working.
    query.addQueryItem(u"dead"_s, QString::number(deadItem));
    query.addQueryItem(u"title"_s, title);
    return url(u"/feed.xml?"_s + query.toString(QUrl::FullyEncoded));
}

QString LocalMediaServer::multiVideoPageUrl(int count) const
{
    return url(u"/multi.html?count="_s + QString::number(count));
}

QStringList LocalMediaServer::requests() const
{
    QFile log(m_logDir.filePath(u"requests.log"_s));
    // A log that cannot be opened, for instance because it does not exist yet, reads as no
    // requests.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString LocalMediaServer::mediaDirectory()
{
    Media& made = media();
    return made.error.isEmpty() ? made.dir.path() : QString();
}

QString LocalMediaServer::mediaError()
{
    return media().error;
}

qint64 LocalMediaServer::videoSize()
{
    const QString folder = mediaDirectory();
    // -1 means that the media could not be made. QFileInfo gives 0 for a file that is missing, so
    // the two cases stay apart.
    return folder.isEmpty() ? -1 : QFileInfo(folder + u"/video.mp4"_s).size();
}

QString LocalMediaServer::makeLongMedia(int seconds)
{
    const QString folder = mediaDirectory();
    // An empty result would mean success here, so the reason is returned and not just an empty
    // string.
    if (folder.isEmpty())
        return mediaError();
    QProcess generator;
    // The script runs on every call, in the folder that all servers of this process share. There
    // is no once-guard as in media(), since `seconds` may differ between calls.
    generator.start(python(),
        { scriptPath(), u"--media"_s, folder, u"--generate-only"_s, u"--long-seconds"_s, QString::number(seconds) });
    const bool done = generator.waitForFinished(startupLimitMs);
    if (!done || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0)
        return describeFailure(generator, u"Generating the long clip failed"_s);
    return {};
}

QString LocalMediaServer::scriptPath()
{
    return testSourceDir() + u"/support/local_media_server.py"_s;
}

} // namespace quillora::test

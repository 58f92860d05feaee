// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quillora::test {

// A small web site on 127.0.0.1 for tests that run the real downloader. It serves media that ffmpeg makes at test
// time (once per test process) through tests/support/local_media_server.py:
//
//   videoUrl()            /video.mp4         a 2-second 160x120 H.264 clip with a sine-tone AAC track
//   thumbnailUrl()        /thumb.jpg         a still of that clip
//   videoPageUrl()        /page.html         a page whose JSON-LD VideoObject names the clip and the thumbnail
//   hlsUrl()              /hls/stream.m3u8   the same clip as an HLS stream of several segments
//   unsupportedPageUrl()  /plain.html        an HTML page without any media (the downloader finds nothing)
//   missingUrl()          /missing           always 404
//   slowVideoUrl(c, ms)   /slow/video.mp4    the clip sent c bytes at a time with ms milliseconds between chunks
//   pacedUrl(path, rate)  /paced/<rate>/...  any media file at about `rate` bytes per second; the segments of a
//                                            playlist fetched this way are paced too
//   url(...)              /cut/<n>/...       any media file, every answer breaking off after <n> bytes of what its
//                                            headers announce (0: headers and no data)
//                         /unsized/<n>/...   the first <n> bytes of any media file, sent without a length
//                         /status/<code>     always that HTTP status (429: Too Many Requests)
//
// After makeLongMedia(seconds), /long/video.mp4 is a clip of that length and /long/hls/stream.m3u8 the same clip in
// one-second segments, for measurements that need downloads lasting seconds; /long/video-<k>.mp4 and
// /long/hls/stream-<k>.m3u8 (k = 1 to 4) are the same under names of their own, for concurrent downloads into one
// folder.
//
// Media routes honour Range requests, so a retried download resumes its partial file. The server is ready when the
// constructor returns (it waits for the script to report its port, not for a fixed time) and stops when the object is
// destroyed; if the test process dies first, the script sees its standard input close and exits on its own.
//
//     LocalMediaServer server;
//     ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
//     runTool(u"yt-dlp"_s, {..., server.videoPageUrl()});
class LocalMediaServer final {
public:
    LocalMediaServer();
    ~LocalMediaServer();
    LocalMediaServer(const LocalMediaServer&) = delete;
    LocalMediaServer& operator=(const LocalMediaServer&) = delete;

    [[nodiscard]] bool isRunning() const { return m_port != 0; }
    // Why the server did not start; empty when it runs.
    [[nodiscard]] QString errorString() const { return m_error; }
    [[nodiscard]] quint16 port() const { return m_port; }

    // "http://127.0.0.1:<port>" followed by `path`, which starts with "/".
    [[nodiscard]] QString url(const QString& path) const;
    [[nodiscard]] QString videoUrl() const;
    [[nodiscard]] QString thumbnailUrl() const;
    [[nodiscard]] QString videoPageUrl() const;
    [[nodiscard]] QString hlsUrl() const;
    [[nodiscard]] QString unsupportedPageUrl() const;
    [[nodiscard]] QString missingUrl() const;
    [[nodiscard]] QString slowVideoUrl(int chunkBytes = 1024, int intervalMs = 100) const;
    // `path` (starting with "/") served at about `bytesPerSecond`.
    [[nodiscard]] QString pacedUrl(const QString& path, int bytesPerSecond) const;
    // A page like videoPageUrl() titled `title`, offering `mediaPath` (a path with query on this server).
    // `extra` is appended to the query, so two links can differ while naming the same media and title.
    [[nodiscard]] QString titledPageUrl(
        const QString& title, const QString& mediaPath = QStringLiteral("/video.mp4"), const QString& extra = {}) const;
    // An RSS feed of `count` items "Item 1"... with the clip as enclosure; item `deadItem` (from 1) points at /missing.
    [[nodiscard]] QString feedUrl(
        int count, int deadItem = 0, const QString& title = QStringLiteral("Test Feed")) const;
    // A page with `count` <video> elements.
    [[nodiscard]] QString multiVideoPageUrl(int count) const;

    // One line per request received so far, oldest first, as "GET /path range=<Range header or ->". A line is
    // written before its response, so every request a client has had an answer to is listed.
    [[nodiscard]] QStringList requests() const;

    // The folder holding the generated media (video.mp4, thumb.jpg, hls/...), made on first call. Empty when ffmpeg
    // or python3 failed; mediaError() then says why.
    [[nodiscard]] static QString mediaDirectory();
    [[nodiscard]] static QString mediaError();
    // Size in bytes of /video.mp4.
    [[nodiscard]] static qint64 videoSize();
    [[nodiscard]] static QString scriptPath();
    // Makes the long clip and its stream in the media folder (again only when `seconds` differs from the last call).
    // Returns why it failed; empty on success.
    [[nodiscard]] static QString makeLongMedia(int seconds);

private:
    QProcess m_process;
    QTemporaryDir m_logDir;
    QString m_error;
    quint16 m_port = 0;
};

} // namespace quillora::test

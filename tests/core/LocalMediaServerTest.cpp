// SPDX-License-Identifier: GPL-3.0-or-later
// The shared web-site fixture: the engine, queue, advisor and window tests all lean on these routes behaving as
// documented, so they are checked here once, over plain HTTP and through the real downloader.
#include "LocalMediaServer.h"
#include "ToolRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillora::test {
namespace {

using namespace Qt::StringLiterals;

// Sends raw requests to a LocalMediaServer and compares the answers with the media files on disk,
// then runs yt-dlp against the same server and reads the request log to see what it asked for.
// get() turns one exchange into a Response, whose status stays 0 if no connection or status line
// came about. Because get() blocks without running an event loop, the server has to answer
// independently of the calling thread. The fixture makes a new server for each test, so a log
// starts empty and its entries can be counted.
struct Response {
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

// A blocking HTTP/1.0 GET: enough for checking the fixture without an event loop.
Response get(const LocalMediaServer& server, const QByteArray& path, const QByteArray& range = {})
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, server.port());
    if (!socket.waitForConnected(10'000))
        return {};
    // HTTP/1.0 without a keep-alive header: the reading loop below takes the closing of the
    // connection as the end of the body.
    QByteArray request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    if (!range.isEmpty())
        request += "Range: " + range + "\r\n";
    socket.write(request + "\r\n");
    QByteArray raw;
    // The ten seconds apply to each wait and not to the whole answer, so a slow but steady body is
    // read to its end.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10'000))
        raw += socket.readAll();
    // Bytes that arrived together with the closing of the connection are still in the socket's
    // buffer.
    raw += socket.readAll();

    Response response;
    const qsizetype split = raw.indexOf("\r\n\r\n");
    response.headers = raw.left(split);
    response.body = split < 0 ? QByteArray() : raw.mid(split + 4);
    const QList<QByteArray> statusLine = response.headers.left(response.headers.indexOf("\r\n")).split(' ');
    // "HTTP/1.0 200 OK" splits at its blanks, which puts the code second; text that is not a
    // number gives 0.
    response.status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    return response;
}

// A file that cannot be opened gives an empty array, so a test that compares bodies should first
// make sure that there is something to compare.
QByteArray mediaBytes(const QString& name)
{
    QFile file(LocalMediaServer::mediaDirectory() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LocalMediaServerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test talks to a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString(); }
    LocalMediaServer server;
};

TEST_F(LocalMediaServerTest, ServesEachRoute)
{
    const QByteArray video = mediaBytes(u"video.mp4"_s);
    ASSERT_GT(video.size(), 1000);
    EXPECT_EQ(LocalMediaServer::videoSize(), video.size());

    struct Case {
        QByteArray path;
        int status;
        QByteArray contentType;
    };
    // get() sends a path exactly as written, so the ".." segments reach the server unresolved and
    // have to end in a 404. An empty content type asks only that the header is present.
    const Case cases[] = {
        { "/video.mp4", 200, "video/mp4" },
        { "/thumb.jpg", 200, "image/jpeg" },
        { "/page.html", 200, "text/html" },
        { "/plain.html", 200, "text/html" },
        { "/hls/stream.m3u8", 200, "application/vnd.apple.mpegurl" },
        { "/hls/seg0.ts", 200, "video/mp2t" },
        { "/slow/video.mp4?chunk=8192&interval=1", 200, "video/mp4" },
        { "/missing", 404, "" },
        { "/hls/../video.mp4", 404, "" },
        { "/page.html/../../etc/passwd", 404, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Response response = get(server, c.path);
        EXPECT_EQ(response.status, c.status);
        EXPECT_TRUE(response.headers.contains(QByteArray("Content-Type: " + c.contentType)));
    }

    EXPECT_EQ(get(server, "/video.mp4").body, video);
    // Sending in chunks with pauses must not change the bytes.
    EXPECT_EQ(get(server, "/slow/video.mp4?chunk=8192&interval=1").body, video);

    const QByteArray page = get(server, "/page.html").body;
    EXPECT_TRUE(page.contains(QByteArray("\"contentUrl\": \"" + server.videoUrl().toUtf8() + '"')))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QByteArray("\"thumbnailUrl\": \"" + server.thumbnailUrl().toUtf8() + '"')));
    EXPECT_FALSE(get(server, "/plain.html").body.contains("ld+json"));
    EXPECT_GE(get(server, "/hls/stream.m3u8").body.count(".ts\n"), 2) << "a fragmented stream needs several segments";
}

TEST_F(LocalMediaServerTest, HonoursRangesAndLogsRequests)
{
    const QByteArray video = mediaBytes(u"video.mp4"_s);
    const QByteArray total = QByteArray::number(video.size());

    const Response tail = get(server, "/slow/video.mp4?chunk=4096&interval=0", "bytes=100-");
    EXPECT_EQ(tail.status, 206);
    // Positions in a range count from 0 and include the last one, hence the size minus 1.
    EXPECT_TRUE(tail.headers.contains(
        QByteArray("Content-Range: bytes 100-" + QByteArray::number(video.size() - 1) + "/" + total)));
    EXPECT_EQ(tail.body, video.mid(100));

    // Both ends are included, so 10-19 means ten bytes.
    EXPECT_EQ(get(server, "/video.mp4", "bytes=10-19").body, video.mid(10, 10));
    // Without a first position the number counts from the end.
    EXPECT_EQ(get(server, "/video.mp4", "bytes=-5").body, video.right(5));
    // The last valid position is the size minus 1, so a range that starts at the size itself has
    // nothing to deliver.
    EXPECT_EQ(get(server, "/video.mp4", "bytes=" + total + '-').status, 416);

    const QStringList log = server.requests();
    // One entry for each get() above, the refused one included. Another request before this line
    // would shift the entries checked by index.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], u"GET /slow/video.mp4?chunk=4096&interval=0 range=bytes=100-"_s);
    EXPECT_EQ(log[3], u"GET /video.mp4 range=bytes="_s + QString::fromLatin1(total) + u'-');
}

TEST_F(LocalMediaServerTest, SharesOneMediaFolderAcrossServers)
{
    LocalMediaServer second;
    ASSERT_TRUE(second.isRunning()) << second.errorString().toStdString();
    EXPECT_NE(second.port(), server.port());
    EXPECT_EQ(get(second, "/thumb.jpg").body, mediaBytes(u"thumb.jpg"_s));
    // Only the media folder is shared: each server logs its own requests.
    EXPECT_TRUE(second.requests().size() == 1 && server.requests().isEmpty());
}

// What the other tests build on: the downloader reads the page's JSON-LD, fails on the plain page and on the 404.
TEST_F(LocalMediaServerTest, IsUnderstoodByTheDownloader)
{
    const ToolRun page = runTool(u"yt-dlp"_s,
        { u"--simulate"_s, u"--no-warnings"_s, u"--print"_s, u"%(url)s|%(thumbnail)s|%(title)s"_s, u"--"_s,
            server.videoPageUrl() });
    ASSERT_EQ(page.exitCode, 0) << page.transcript();
    // Comparing the whole list also proves that nothing else was printed.
    EXPECT_EQ(
        page.outputLines, QStringList { server.videoUrl() + u'|' + server.thumbnailUrl() + u"|Test Pattern Clip"_s })
        << page.transcript();

    const ToolRun plain = runTool(u"yt-dlp"_s, { u"--simulate"_s, u"--"_s, server.unsupportedPageUrl() });
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_TRUE(plain.errorOutput.contains(u"Unsupported URL"_s)) << plain.transcript();

    const ToolRun missing = runTool(u"yt-dlp"_s, { u"--simulate"_s, u"--"_s, server.missingUrl() });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errorOutput.contains(u"HTTP Error 404"_s)) << missing.transcript();
}

// The slow route lets a test stop a download part-way; a second run then asks only for the missing bytes.
TEST_F(LocalMediaServerTest, LetsAStoppedDownloadResume)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    // Both runs share these options, above all the folder, so that the second one finds the
    // partial file of the first.
    const QStringList options = { u"--newline"_s, u"--progress-template"_s,
        u"download:BRPROG|%(progress.downloaded_bytes)s"_s, u"-P"_s, output.path(), u"--"_s };

    QProcess first;
    first.setProcessEnvironment(childEnvironment());
    first.start(u"yt-dlp"_s, options + QStringList { server.slowVideoUrl(1024, 100) });
    // The downloader writes through an 8 KiB buffer: stopping it after 16 KiB leaves bytes in the partial file.
    qint64 received = 0;
    // The wait fails after a minute of silence or when the process ends, so the loop cannot hang
    // on a stalled run. Only complete lines are taken, and seven characters are dropped:
    // "BRPROG|16384" gives 16384.
    while (received < 16384 && first.waitForReadyRead(60'000)) {
        while (first.canReadLine()) {
            const QByteArray line = first.readLine().trimmed();
            if (line.startsWith("BRPROG|"))
                received = line.mid(7).toLongLong();
        }
    }
    ASSERT_GE(received, 16384) << "the first run did not get far enough";
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30'000));
    const QStringList partial = QDir(output.path()).entryList({ u"*.part"_s }, QDir::Files);
    ASSERT_EQ(partial.size(), 1);
    // Measured on disk once the process has ended, since the reported count may include bytes that
    // were not yet written.
    const qint64 kept = QFileInfo(output.filePath(partial[0])).size();
    ASSERT_GT(kept, 0);

    const ToolRun second = runTool(u"yt-dlp"_s, options + QStringList { server.slowVideoUrl(65536, 0) });
    ASSERT_EQ(second.exitCode, 0) << second.transcript();
    const QStringList files = QDir(output.path()).entryList(QDir::Files);
    // A single file means that the partial one was completed and not left beside a new download.
    ASSERT_EQ(files.size(), 1) << files.join(u", "_s).toStdString();
    QFile done(output.filePath(files[0]));
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    EXPECT_EQ(done.readAll(), mediaBytes(u"video.mp4"_s));

    const QStringList resumed = server.requests().filter(u"range=bytes="_s);
    // The first run must have asked without a range, so the one entry left belongs to the second
    // run.
    ASSERT_EQ(resumed.size(), 1) << server.requests().join(u'\n').toStdString();
    // From "range=bytes=8192-" the first section() leaves "8192-" and the second one "8192".
    const qint64 from = resumed[0].section(u"range=bytes="_s, 1).section(u'-', 0, 0).toLongLong();
    EXPECT_EQ(from, kept);
}

// The long clip is fetched at a set pace, also as a stream: the playlist's relative segment links resolve under the
// same paced prefix, so every segment is paced too. Downloads that must last seconds depend on both.
TEST_F(LocalMediaServerTest, PacesTheLongClipAndEverySegmentOfItsStream)
{
    ASSERT_EQ(LocalMediaServer::makeLongMedia(3), QString());
    const QByteArray clip = mediaBytes(u"long/video.mp4"_s);
    ASSERT_GT(clip.size(), mediaBytes(u"video.mp4"_s).size());
    EXPECT_EQ(mediaBytes(u"long/video-4.mp4"_s), clip);
    EXPECT_EQ(mediaBytes(u"long/hls/stream-4.m3u8"_s), mediaBytes(u"long/hls/stream.m3u8"_s));

    // About one second at this rate: twenty chunks with a pause between each two.
    const QByteArray paced = "/paced/" + QByteArray::number(clip.size()) + "/long/video.mp4";
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(get(server, paced).body, clip);
    // Nineteen pauses of about 50 ms make some 950 ms. Only a lower bound is checked, because a
    // busy machine may take longer.
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_EQ(get(server, paced, "bytes=10-19").body, clip.mid(10, 10));

    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const ToolRun run = runTool(u"yt-dlp"_s,
        { u"--no-warnings"_s, u"-P"_s, output.path(), u"--"_s,
            server.pacedUrl(u"/long/hls/stream.m3u8"_s, 1'000'000) });
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    // The playlist's own path does not contain "seg", so only segment requests remain.
    const QStringList segments = server.requests().filter(u"seg"_s);
    EXPECT_EQ(segments.size(), 3) << server.requests().join(u'\n').toStdString();
    for (const QString& line : segments)
        EXPECT_TRUE(line.startsWith(u"GET /paced/1000000/long/hls/seg"_s)) << line.toStdString();
}

} // namespace
} // namespace quillora::test

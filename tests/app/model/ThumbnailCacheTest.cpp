// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ThumbnailCache.h"

#include "TempHome.h"
#include "support/QtApplicationEnvironment.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

constexpr int waitMs = 10'000;

// A small HTTP/1.1 responder on 127.0.0.1. A path answers with the status and body set for it, or 404; every request
// is counted by path, and the answer closes the connection. A body served unannounced comes without Content-Length
// (it ends where the connection does). A held path gets no answer: its connection stays open.
class ImageServer final : public QObject {
    Q_OBJECT

public:
    ImageServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &ImageServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    [[nodiscard]] QString url(const QString& path) const
    {
        return u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path);
    }
    void serve(const QString& path, const QByteArray& body, int status = 200)
    {
        m_answers.insert(path, { status, body });
    }
    void serveUnannounced(const QString& path, const QByteArray& body) { m_answers.insert(path, { 200, body, false }); }
    void hold(const QString& path) { m_held.insert(path); }
    [[nodiscard]] int requests(const QString& path) const { return m_requests.value(path); }

Q_SIGNALS:
    void requested(const QString& path);
    void heldConnectionClosed();

private:
    struct Answer {
        int status = 404;
        QByteArray body;
        bool announced = true;
    };

    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& request = m_partial[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_partial.remove(socket);
        ++m_requests[path];
        Q_EMIT requested(path);
        if (m_held.contains(path)) {
            connect(socket, &QTcpSocket::disconnected, this, &ImageServer::heldConnectionClosed);
            return;
        }
        const Answer answer = m_answers.value(path);
        const QByteArray length
            = answer.announced ? "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n" : QByteArray();
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Error")
            + "\r\nContent-Type: application/octet-stream\r\n" + length + "Connection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QSet<QString> m_held;
    QHash<QString, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_partial;
};

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Red on the left half, blue on the right, so a test sees that the picture itself came through.
QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return image;
}

// Random pixels as a best-quality JPEG: a file far larger than a thumbnail of a painted picture.
QByteArray noiseJpeg()
{
    QImage image(400, 400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return encoded(image, "jpeg", 100);
}

// The name the images of `url` are kept under, worked out here independently: it is what later sessions look for.
QString keptName(const QString& url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex()) + u".jpg"_s;
}

// Waits until `spy` has recorded `count` signals in all.
bool waitFor(QSignalSpy& spy, qsizetype count)
{
    while (spy.count() < count) {
        if (!spy.wait(waitMs))
            return false;
    }
    return true;
}

bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}
bool isBluish(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60;
}

class ThumbnailCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(home.isValid());
    }

    // Not created beforehand: the cache makes it when it first writes.
    [[nodiscard]] QString folder() const { return home.path() + u"/thumbnails"_s; }
    [[nodiscard]] QString keptPath(const QString& url) const { return folder() + u'/' + keptName(url); }

    ImageServer server;
    QTemporaryDir home;
};

TEST_F(ThumbnailCacheTest, FetchesOnceScalesToFitAndLaterSessionsReadTheFolder)
{
    struct Case {
        QString path;
        QByteArray body;
        QSize expected;
    };
    const std::vector<Case> cases = {
        { u"/wide.png"_s, encoded(halves({ 640, 240 }), "png"), { 320, 120 } },
        { u"/tall.jpg"_s, encoded(halves({ 300, 600 }), "jpeg"), { 90, 180 } },
        { u"/small.png"_s, encoded(halves({ 100, 50 }), "png"), { 100, 50 } },
        // Most video sites serve WebP thumbnails.
        { u"/wide.webp"_s, encoded(halves({ 1280, 720 }), "webp"), { 320, 180 } },
    };
    for (const Case& c : cases)
        server.serve(c.path, c.body);

    auto first = std::make_unique<ThumbnailCache>(folder());
    QSignalSpy ready(first.get(), &ThumbnailCache::imageReady);
    for (const Case& c : cases) {
        EXPECT_TRUE(first->image(server.url(c.path)).isNull()) << c.path.toStdString();
        EXPECT_TRUE(first->isLoading(server.url(c.path)));
        EXPECT_TRUE(first->image(server.url(c.path)).isNull()) << "still loading";
    }
    ASSERT_TRUE(waitFor(ready, qsizetype(cases.size())));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(server.requests(c.path), 1) << "asked for twice while loading, fetched once";
        const QImage image = first->image(server.url(c.path));
        ASSERT_EQ(image.size(), c.expected);
        EXPECT_TRUE(isReddish(image.pixel(2, image.height() / 2)));
        EXPECT_TRUE(isBluish(image.pixel(image.width() - 3, image.height() / 2)));
    }
    first.reset(); // waits for the writes

    for (const Case& c : cases) {
        QImageReader kept(keptPath(server.url(c.path)));
        EXPECT_EQ(kept.format(), "jpeg") << c.path.toStdString();
        EXPECT_EQ(kept.size(), c.expected) << c.path.toStdString();
    }

    ThumbnailCache second(folder());
    QSignalSpy readyAgain(&second, &ThumbnailCache::imageReady);
    for (const Case& c : cases)
        EXPECT_TRUE(second.image(server.url(c.path)).isNull()) << "the folder is read in the background";
    ASSERT_TRUE(waitFor(readyAgain, qsizetype(cases.size())));
    for (const Case& c : cases) {
        EXPECT_EQ(second.image(server.url(c.path)).size(), c.expected) << c.path.toStdString();
        EXPECT_EQ(server.requests(c.path), 1) << "no fetch when the folder has it";
    }
}

TEST_F(ThumbnailCacheTest, AFailedLoadGivesNoImageAndIsNotTriedAgain)
{
    // A real image, but over the response cap: only the cap stops it, whether the length is announced or not.
    const QByteArray oversized = encoded(halves({ 1800, 1700 }), "bmp");
    ASSERT_GT(oversized.size(), ThumbnailCache::maximumResponseBytes);
    ASSERT_FALSE(QImage::fromData(oversized).isNull());
    server.serve(u"/garbage.jpg"_s, "this is not an image, whatever its name says");
    server.serve(u"/huge.bmp"_s, oversized);
    server.serveUnannounced(u"/unannounced.bmp"_s, oversized);

    ThumbnailCache cache(folder());
    QSignalSpy ready(&cache, &ThumbnailCache::imageReady);
    QSignalSpy failed(&cache, &ThumbnailCache::imageFailed);
    const QString paths[] = { u"/missing.jpg"_s, u"/garbage.jpg"_s, u"/huge.bmp"_s, u"/unannounced.bmp"_s };
    for (const QString& path : paths)
        EXPECT_TRUE(cache.image(server.url(path)).isNull());
    ASSERT_TRUE(waitFor(failed, qsizetype(std::size(paths))));

    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(cache.image(server.url(path)).isNull());
        EXPECT_FALSE(cache.isLoading(server.url(path))) << "asking again starts nothing";
        EXPECT_EQ(server.requests(path), 1);
    }
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder())) << "nothing was written";
}

TEST_F(ThumbnailCacheTest, OnlyWebAddressesAreLoaded)
{
    server.serve(u"/wide.png"_s, encoded(halves({ 640, 240 }), "png"));
    const QString elsewhere = server.url(u"/wide.png"_s).replace(u"http:"_s, u"ftp:"_s);
    const QString addresses[] = { QString(), u"not an address"_s, u"http://"_s, u"file:///tmp/wide.png"_s, elsewhere,
        u"data:image/png;base64,iVBORw0KGgo="_s };

    ThumbnailCache cache(folder());
    QSignalSpy failed(&cache, &ThumbnailCache::imageFailed);
    for (const QString& address : addresses) {
        EXPECT_TRUE(cache.image(address).isNull()) << address.toStdString();
        EXPECT_FALSE(cache.isLoading(address)) << address.toStdString();
    }
    EXPECT_EQ(failed.count(), 0) << "nothing began, so nothing failed";
}

TEST_F(ThumbnailCacheTest, AFullFolderLosesItsLeastRecentlyUsedImagesDownToFourFifths)
{
    // Four large kept images, each an hour older than the next; a is the oldest, but this session reads it.
    const QByteArray large = noiseJpeg();
    const QString a = u"http://127.0.0.1:1/a.jpg"_s, b = u"http://127.0.0.1:1/b.jpg"_s,
                  c = u"http://127.0.0.1:1/c.jpg"_s, d = u"http://127.0.0.1:1/d.jpg"_s;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int hoursAgo = 4;
    for (const QString& url : { a, b, c, d }) {
        test::writeFile(keptPath(url), large);
        QFile file(keptPath(url));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-3600 * hoursAgo--), QFileDevice::FileModificationTime));
    }
    const QString fresh = server.url(u"/wide.png"_s);
    server.serve(u"/wide.png"_s, encoded(halves({ 640, 240 }), "png"));

    // Full to the byte: the fresh image tips it over.
    auto cache = std::make_unique<ThumbnailCache>(folder(), nullptr, 4 * large.size());
    QSignalSpy ready(cache.get(), &ThumbnailCache::imageReady);
    EXPECT_TRUE(cache->image(a).isNull());
    ASSERT_TRUE(waitFor(ready, 1));
    EXPECT_TRUE(cache->image(fresh).isNull());
    ASSERT_TRUE(waitFor(ready, 2));
    cache.reset(); // waits for the write and the trim

    // Removing b leaves 3 large files and the small fresh one, under four fifths of four large files.
    ASSERT_LT(QFileInfo(keptPath(fresh)).size(), large.size() / 5);
    const QStringList expected = { keptName(a), keptName(c), keptName(d), keptName(fresh) };
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(QSet<QString>(left.begin(), left.end()), QSet<QString>(expected.begin(), expected.end()));
}

TEST_F(ThumbnailCacheTest, DestroyedWhileLoadingItAbandonsTheFetchAndCallsNothingBack)
{
    server.hold(u"/slow.jpg"_s);
    server.serve(u"/wide.png"_s, encoded(halves({ 640, 240 }), "png"));
    const QString kept = u"http://127.0.0.1:1/kept.jpg"_s;
    test::writeFile(keptPath(kept), encoded(halves({ 320, 180 }), "jpeg"));

    auto cache = std::make_unique<ThumbnailCache>(folder());
    int reported = 0;
    QObject::connect(cache.get(), &ThumbnailCache::imageReady, [&] { ++reported; });
    QObject::connect(cache.get(), &ThumbnailCache::imageFailed, [&] { ++reported; });
    QSignalSpy requested(&server, &ImageServer::requested);
    QSignalSpy closed(&server, &ImageServer::heldConnectionClosed);
    EXPECT_TRUE(cache->image(server.url(u"/slow.jpg"_s)).isNull());
    ASSERT_TRUE(requested.wait(waitMs));
    // Whatever of these is on its way (a file read, a fetch, a decode or a write) when the cache goes.
    EXPECT_TRUE(cache->image(kept).isNull());
    EXPECT_TRUE(cache->image(server.url(u"/wide.png"_s)).isNull());
    cache.reset();
    // Signals are still connected while the destructor runs: an abandoned fetch must not report from there.
    EXPECT_EQ(reported, 0);

    ASSERT_TRUE(closed.wait(waitMs)) << "the held request is abandoned";
    // Results the workers handed over before the end must have been dropped, not delivered to a dead object.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(ThumbnailCacheFolderTest, DefaultFolderIsUnderAnAbsoluteXdgCacheHome)
{
    const test::TempHome home;
    const QString homeCache = home.home() + u"/.cache/Quillora/thumbnails"_s;
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        { QByteArray("/var/cache/me"), u"/var/cache/me/Quillora/thumbnails"_s },
        { QByteArray("/var/cache/me/"), u"/var/cache/me/Quillora/thumbnails"_s },
        { QByteArray("relative/cache"), homeCache },
        { QByteArray(), homeCache },
        { std::nullopt, homeCache },
    };
    for (const auto& [value, expected] : cases) {
        if (value)
            qputenv("XDG_CACHE_HOME", *value);
        else
            qunsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(ThumbnailCache::defaultFolder(), expected) << value.value_or("(unset)").toStdString();
    }
}

} // namespace

#include "ThumbnailCacheTest.moc"

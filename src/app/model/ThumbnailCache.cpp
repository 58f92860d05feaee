// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ThumbnailCache.h"

#include "StorePaths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// Once the folder outgrows its limit, files go until it holds less than this share of it, so that the next few writes
// do not each trim again.
constexpr qint64 trimmedPercent = 80;
constexpr int jpegQuality = 85;
// Decoding and scaling a screenful of thumbnails must not take every core from the rest of the machine.
constexpr int workerThreads = 2;

// The file that keeps the image of `url`: the SHA-1 of the address in hex, which any address turns into a safe name.
QString fileName(const QString& url)
{
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()) + u".jpg";
}

bool isFetchable(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && (parsed.scheme() == "http"_L1 || parsed.scheme() == "https"_L1)
        && !parsed.host().isEmpty();
}

// Scaled down, smoothly and keeping its proportions, to fit within the thumbnail size; a smaller image is kept as it
// is (the delegate scales when it paints, and enlarging here would only make the files bigger).
QImage fitted(const QImage& image)
{
    const QSize bounds = ThumbnailCache::maximumSize;
    if (image.width() <= bounds.width() && image.height() <= bounds.height())
        return image;
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The image kept at `path`, marked as just used: the disk bound removes the files unused for longest. A null image
// when there is none or it does not decode.
QImage readKept(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return fitted(QImage::fromData(data));
}

// Writes the image as JPEG through a temporary file renamed into place, so no reader sees half of one. Whether it was
// written; a failure costs only a fetch in a later session, so it is not reported further.
bool keep(const QImage& image, const QString& folder, const QString& path)
{
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(jpegQuality);
    // Without commit() the temporary file is removed and `path` keeps what it had.
    return writer.write(image) && file.commit();
}

// Once the images in `folder` take more than `limit` bytes, removes the least recently used (oldest modification time
// first) until they take less than trimmedPercent of it. Temporary files of writes under way are not images yet
// ("*.jpg.XXXXXX") and are left alone.
void trim(const QString& folder, qint64 limit)
{
    const QFileInfoList files
        = QDir(folder).entryInfoList({ u"*.jpg"_s }, QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    if (total <= limit)
        return;
    const qint64 target = limit * trimmedPercent / 100;
    for (const QFileInfo& file : files) {
        if (total < target)
            break;
        // Counted as gone even when the removal fails: another trim may have taken it first, and a file that cannot
        // be removed would otherwise make this one remove every other.
        QFile::remove(file.filePath());
        total -= file.size();
    }
}

} // namespace

ThumbnailCache::ThumbnailCache(QString folder, QObject* parent, qint64 diskLimit)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_diskLimit(diskLimit)
    , m_images(memoryLimitBytes)
{
    // Redirects are followed, never from https down to http (Qt's default, made explicit); each request limits them.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_workers.setMaxThreadCount(workerThreads);
}

ThumbnailCache::~ThumbnailCache()
{
    // A reply aborted now still reports that it finished; it must not reach this half-destroyed object.
    for (QNetworkReply* reply : std::as_const(m_replies)) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        delete reply;
    }
    m_replies.clear();
    // Work not yet started is dropped (a fetched image not yet written is fetched again next session). Workers hand
    // their results over as calls queued on this object, and QObject's destructor drops the ones that have not run,
    // so once the pool is idle nothing reaches this object any more.
    m_workers.clear();
    m_workers.waitForDone();
}

QString ThumbnailCache::defaultFolder()
{
    return StorePaths::cacheHome() + u"/Quillora/thumbnails";
}

void ThumbnailCache::insert(const QString& url, const QImage& image)
{
    if (image.isNull())
        return;
    m_images.insert(url, new QImage(image), qsizetype(image.sizeInBytes()));
    m_failed.remove(url);
}

QImage ThumbnailCache::image(const QString& url)
{
    if (const QImage* kept = m_images.object(url))
        return *kept;
    if (m_loading.contains(url) || m_failed.contains(url))
        return {};
    if (!isFetchable(url)) {
        // Remembered like a failed load, so later paints do not parse the address again; no signal, as nothing began.
        m_failed.insert(url);
        return {};
    }
    m_loading.insert(url);
    loadFromDisk(url);
    return {};
}

void ThumbnailCache::loadFromDisk(const QString& url)
{
    const QString path = m_folder + u'/' + fileName(url);
    // The worker uses `this` only as the receiver of its queued call, which the destructor makes safe.
    m_workers.start([this, url, path] {
        const QImage image = readKept(path);
        QMetaObject::invokeMethod(
            this,
            [this, url, image] {
                if (image.isNull())
                    enqueueFetch(url);
                else
                    finishLoad(url, image);
            },
            Qt::QueuedConnection);
    });
}

void ThumbnailCache::enqueueFetch(const QString& url)
{
    m_waitingFetches.push_back(url);
    startWaitingFetches();
}

void ThumbnailCache::startWaitingFetches()
{
    while (m_replies.size() < maximumConcurrentFetches && !m_waitingFetches.empty()) {
        const QString url = m_waitingFetches.front();
        m_waitingFetches.pop_front();
        fetch(url);
    }
}

void ThumbnailCache::fetch(const QString& url)
{
    QNetworkRequest request { QUrl(url) };
    request.setTransferTimeout(transferTimeoutMs);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    QNetworkReply* reply = m_network.get(request);
    m_replies.insert(reply);
    // Checked as soon as the length is announced and again as data arrives, so a huge or endless response is cut off
    // instead of being held in memory. (downloadProgress would not do: Qt sends it at most every 150 ms.)
    const auto abortWhenOversized = [reply] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > maximumResponseBytes
            || (announced.isValid() && announced.toLongLong() > maximumResponseBytes))
            reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, abortWhenOversized);
    connect(reply, &QNetworkReply::readyRead, reply, abortWhenOversized);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { fetchFinished(reply, url); });
}

void ThumbnailCache::fetchFinished(QNetworkReply* reply, const QString& url)
{
    m_replies.remove(reply);
    reply->deleteLater();
    // An HTTP error status is an error of the reply too, and so is a response cut off for its size.
    if (reply->error() == QNetworkReply::NoError)
        decodeFetched(url, reply->readAll());
    else
        finishLoad(url, {});
    startWaitingFetches();
}

void ThumbnailCache::decodeFetched(const QString& url, const QByteArray& data)
{
    const QString folder = m_folder;
    const QString path = m_folder + u'/' + fileName(url);
    const qint64 limit = m_diskLimit;
    m_workers.start([this, url, data, folder, path, limit] {
        const QImage image = fitted(QImage::fromData(data));
        QMetaObject::invokeMethod(
            this, [this, url, image] { finishLoad(url, image); }, Qt::QueuedConnection);
        // Shown first and written after: the file only matters to later sessions.
        if (!image.isNull() && keep(image, folder, path))
            trim(folder, limit);
    });
}

void ThumbnailCache::finishLoad(const QString& url, const QImage& image)
{
    m_loading.remove(url);
    if (image.isNull()) {
        m_failed.insert(url);
        Q_EMIT imageFailed(url);
        return;
    }
    m_images.insert(url, new QImage(image), image.sizeInBytes());
    Q_EMIT imageReady(url);
}

} // namespace quillora

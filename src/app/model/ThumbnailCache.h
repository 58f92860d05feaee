// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <deque>

class QNetworkReply;

namespace quillora {

// Thumbnails of media, for the job and history rows, by the address of the image (yt-dlp's `thumbnail` field).
// Delegates ask for an image while painting, so nothing here blocks the calling thread: an image not in memory is
// loaded in the background, from the folder on disk when an earlier session kept it there, else from the network,
// and `imageReady` says when it has arrived. Images are scaled down to fit within `maximumSize` before they are kept,
// in memory (a bounded cache) and on disk (JPEG files named by the SHA-1 of the address, the least recently used
// removed once the folder outgrows its limit). A load that fails is not tried again until the next session.
// Used from the thread it lives in, the GUI thread; its own worker threads only decode, scale and touch files.
class ThumbnailCache final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThumbnailCache)

public:
    static constexpr qint64 diskLimitBytes = 64ll * 1024 * 1024;
    static constexpr qint64 memoryLimitBytes = 16ll * 1024 * 1024;
    static constexpr QSize maximumSize { 320, 180 };
    // Beyond this the response is abandoned: no thumbnail is that large.
    static constexpr qint64 maximumResponseBytes = 8ll * 1024 * 1024;
    static constexpr int transferTimeoutMs = 20'000;
    static constexpr int maximumRedirects = 5;
    static constexpr int maximumConcurrentFetches = 6;

    // `folder`: where fetched images are kept on disk; created when the first image is written. `diskLimit`: the
    // most the folder may hold before the oldest files go (tests pass a small one).
    explicit ThumbnailCache(QString folder, QObject* parent = nullptr, qint64 diskLimit = diskLimitBytes);
    // Abandons fetches under way and work not yet started, and waits for the work in progress; no signal follows.
    ~ThumbnailCache() override;

    // $XDG_CACHE_HOME/Quillora/thumbnails ($XDG_CACHE_HOME when absolute, else ~/.cache), read from the environment.
    [[nodiscard]] static QString defaultFolder();

    // The image for `url` when it is in memory; otherwise a null image, and the first such call starts loading it.
    // Addresses other than http and https are never loaded, and neither is one whose load failed this session.
    [[nodiscard]] QImage image(const QString& url);
    // Keeps `image` in memory as the picture for `url`, as if it had been loaded (pictures made by the application,
    // such as the gallery's, need no address that answers).
    void insert(const QString& url, const QImage& image);
    // Whether a load of `url` is under way, from disk or from the network.
    [[nodiscard]] bool isLoading(const QString& url) const { return m_loading.contains(url); }

Q_SIGNALS:
    // The image for `url` can now be had from image().
    void imageReady(const QString& url);
    // No image for `url` will come this session: the fetch failed or the data was not an image.
    void imageFailed(const QString& url);

private:
    void loadFromDisk(const QString& url);
    void enqueueFetch(const QString& url);
    void startWaitingFetches();
    void fetch(const QString& url);
    void fetchFinished(QNetworkReply* reply, const QString& url);
    void decodeFetched(const QString& url, const QByteArray& data);
    void finishLoad(const QString& url, const QImage& image);

    QString m_folder;
    qint64 m_diskLimit;
    QCache<QString, QImage> m_images;
    QSet<QString> m_loading;
    QSet<QString> m_failed;
    std::deque<QString> m_waitingFetches;
    QSet<QNetworkReply*> m_replies;
    QNetworkAccessManager m_network;
    // Decoding, scaling and every file access; its own pool, so destruction can wait for exactly this work.
    QThreadPool m_workers;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReleaseService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QIODevice>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

using namespace Qt::StringLiterals;

namespace quillora::ReleaseService {

namespace {

// Performs a blocking GET by running a local event loop around Qt's asynchronous reply, and
// supplies the link checks and lookups that go with it. One link test covers both the first URL
// and every redirect target. While the loop runs, the reply's handlers only note a refused
// redirect or a sink error and abort; the sentence for the caller is built after the loop has
// ended.
const QByteArray userAgent = "Quillora-updater";
// Limits how long a transfer may stall, not its total length: a slow download goes on as long as
// bytes keep arriving.
constexpr int transferTimeoutMs = 60'000;

} // namespace

FetchResult fetch(const QUrl& url, QIODevice* sink)
{
    if (!isFetchable(url))
        return Unexpected { insecureLinkText(url) };
    // Qt's network access runs on the application's machinery; without it a request would never finish.
    if (!QCoreApplication::instance())
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't reach %1 (%2).").arg(url.host(), u"no application"_s)
        };

    QNetworkAccessManager network;
    // Under this policy a redirect waits until redirectAllowed() is emitted, which gives the
    // handler below the chance to check the target first.
    network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setTransferTimeout(transferTimeoutMs);

    // The manager is the parent of its replies. Declared after it, the reply is destroyed first
    // and so is not deleted twice.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    std::optional<QUrl> refusedRedirect;
    QString sinkError;
    Response response;

    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
        if (isFetchable(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            refusedRedirect = target;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        if (!sink) {
            // A short write counts as a failure too. Once sinkError is set, later chunks are read
            // but dropped.
            response.body += chunk;
        } else if (sinkError.isEmpty() && sink->write(chunk) != chunk.size()) {
            sinkError = sink->errorString();
            reply->abort();
        }
    });

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so entering the loop then
    // would block forever.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Both abort reasons come before the status check: a sink that fails midway through a 200
    // reply leaves a valid status behind.
    if (refusedRedirect)
        return Unexpected { insecureLinkText(*refusedRedirect) };
    if (!sinkError.isEmpty())
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "Couldn't save the download from %1 (%2).")
                                .arg(url.host(), sinkError) };

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't reach %1 (%2).").arg(url.host(), reply->errorString())
        };
    response.status = status.toInt();
    return response;
}

bool isFetchable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    if (url.scheme() != "http"_L1)
        return false;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString insecureLinkText(const QUrl& url)
{
    // toDisplayString() leaves out a password contained in the URL.
    return QCoreApplication::translate("YtDlpUpdater", "Quillora fetches its tools only over https and refused %1.")
        .arg(url.toDisplayString());
}

bool isInDomain(const QString& host, const QString& domain)
{
    return !host.isEmpty() && (host == domain || host.endsWith(u'.' + domain));
}

std::optional<QUrl> assetLink(const QJsonArray& assets, const QString& name)
{
    for (const QJsonValue& asset : assets) {
        const QJsonObject object = asset.toObject();
        if (!object.value("name"_L1).isString() || object.value("name"_L1).toString() != name)
            continue;
        const QJsonValue link = object.value("browser_download_url"_L1);
        // The first asset with the name settles the result; a later one with the same name is not
        // tried.
        if (!link.isString())
            return std::nullopt;
        const QUrl url(link.toString(), QUrl::StrictMode);
        if (!url.isValid())
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

bool checkedWithin(const QString& marker, const QDateTime& now, qint64 intervalSeconds)
{
    const QFileInfo info(marker);
    const QDateTime lastCheck = info.exists() ? info.lastModified() : QDateTime();
    // A missing marker gives -1 and a future one a negative difference, so both fail the test
    // below. With an interval of 60 seconds, 59,999 ms is within it and 60,000 is not.
    const qint64 elapsedMs = lastCheck.isValid() ? lastCheck.msecsTo(now) : -1;
    return elapsedMs >= 0 && elapsedMs < intervalSeconds * 1000;
}

std::optional<QUrl> addressFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // A malformed value comes back as an invalid QUrl, not as an absent one.
    return QUrl(value, QUrl::StrictMode);
}

} // namespace quillora::ReleaseService

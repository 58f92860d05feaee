// SPDX-License-Identifier: GPL-3.0-or-later
#include "YtDlpUpdater.h"

#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

const QString toolName = u"yt-dlp"_s;
const QString markerName = u".last-update-check"_s;
const QString sumsAssetName = u"SHA2-256SUMS"_s;
const QByteArray userAgent = "Quillora-updater";
constexpr int transferTimeoutMs = 60'000;

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct HttpResponse {
    int status = 0;
    QByteArray body; // empty when the body went to a sink
};

using FetchResult = Expected<HttpResponse, QString>;

// One GET request, waited for on the calling thread. The updater runs on a worker thread without an event loop of its
// own, so a private loop runs just until the reply has finished. Redirects are followed (release assets are served
// from another host; the checksum vouches for the content) but never onto a link that is not fetchable. When `sink`
// is given the body is streamed into it instead of being held in memory.
FetchResult fetch(const QUrl& url, QIODevice* sink = nullptr)
{
    if (!YtDlpUpdater::isFetchable(url))
        return Unexpected { YtDlpUpdater::UpdateError::insecureLink(url).description() };

    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setTransferTimeout(transferTimeoutMs);

    std::unique_ptr<QNetworkReply> reply(network.get(request));
    std::optional<QUrl> refusedRedirect;
    QString sinkError;
    HttpResponse response;

    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& target) {
        if (YtDlpUpdater::isFetchable(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            refusedRedirect = target;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        if (!sink) {
            response.body += chunk;
        } else if (sinkError.isEmpty() && sink->write(chunk) != chunk.size()) {
            sinkError = sink->errorString();
            reply->abort();
        }
    });

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (refusedRedirect)
        return Unexpected { YtDlpUpdater::UpdateError::insecureLink(*refusedRedirect).description() };
    if (!sinkError.isEmpty())
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "Couldn't save the download from %1 (%2).")
                                .arg(url.host(), sinkError) };

    // An HTTP answer of any status is a response, not a transport failure: its status is judged by the caller.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't reach %1 (%2).").arg(url.host(), reply->errorString())
        };
    response.status = status.toInt();
    return response;
}

bool isInDomain(const QString& host, const QString& domain)
{
    return !host.isEmpty() && (host == domain || host.endsWith(u'.' + domain));
}

// The first asset named exactly `name`; later assets of the same name are not considered.
std::optional<QUrl> assetLink(const QJsonArray& assets, const QString& name)
{
    for (const QJsonValue& asset : assets) {
        const QJsonObject object = asset.toObject();
        if (object.value("name"_L1).toString() != name || !object.value("name"_L1).isString())
            continue;
        const QJsonValue link = object.value("browser_download_url"_L1);
        if (!link.isString())
            return std::nullopt;
        const QUrl url(link.toString(), QUrl::StrictMode);
        if (!url.isValid())
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

std::optional<QString> checkAssetLink(const QUrl& url, const QString& domain)
{
    const QString host = url.host();
    if (!isInDomain(host, domain))
        return YtDlpUpdater::UpdateError::badResponse(u"unexpected host "_s + (host.isEmpty() ? u"?"_s : host))
            .description();
    if (!YtDlpUpdater::isFetchable(url))
        return YtDlpUpdater::UpdateError::insecureLink(url).description();
    return std::nullopt;
}

// Writes the verified program beside its final place, durably and executable, so that the one rename that follows
// can never leave a half-written program behind.
YtDlpUpdater::InstallResult writeStaging(const QString& staging, const QByteArray& bytes)
{
    QFile::remove(staging);
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, file.errorString())
        };
    if (file.write(bytes) != bytes.size() || !file.flush())
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, file.errorString())
        };
    if (::fsync(file.handle()) != 0)
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, systemErrorText(errno))
        };
    file.close();
    if (::chmod(QFile::encodeName(staging).constData(), 0755) != 0)
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "Couldn't make %1 executable (%2).")
                                .arg(staging, systemErrorText(errno)) };
    return {};
}

} // namespace

QString YtDlpUpdater::UpdateError::description() const
{
    switch (kind) {
    case Kind::badResponse:
        return QCoreApplication::translate("YtDlpUpdater", "Unexpected response from GitHub (%1).").arg(detail);
    case Kind::verificationFailed:
        return QCoreApplication::translate("YtDlpUpdater", "The downloaded yt-dlp didn't run correctly (%1).")
            .arg(detail);
    case Kind::checksumMismatch:
        return QCoreApplication::translate(
            "YtDlpUpdater", "The downloaded yt-dlp didn't match its published checksum.");
    case Kind::insecureLink:
        return QCoreApplication::translate(
            "YtDlpUpdater", "Quillora fetches yt-dlp updates only over https and refused %1.")
            .arg(detail);
    case Kind::noAnswer:
        return QCoreApplication::translate(
            "YtDlpUpdater", "The downloaded yt-dlp didn't answer when asked for its version, so it wasn't installed.");
    }
    return {};
}

YtDlpUpdater::YtDlpUpdater()
    : YtDlpUpdater(Config {})
{ }

YtDlpUpdater::YtDlpUpdater(Config config)
    : m_config(std::move(config))
{ }

QUrl YtDlpUpdater::defaultReleaseApi()
{
    static const QUrl address(u"https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest"_s);
    return address;
}

QString YtDlpUpdater::currentCpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}

std::optional<QString> YtDlpUpdater::assetNameForCpu(const QString& architecture)
{
    if (architecture == "x86_64"_L1)
        return u"yt-dlp_linux"_s;
    if (architecture == "arm64"_L1)
        return u"yt-dlp_linux_aarch64"_s;
    return std::nullopt;
}

bool YtDlpUpdater::isFetchable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https"_L1)
        return true;
    // Plain http only where nothing can listen in: the tests' own server on this machine.
    if (url.scheme() != "http"_L1)
        return false;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

YtDlpUpdater::Outcome YtDlpUpdater::updateIfDue(const std::optional<QString>& userOverride, bool force) const
{
    if (userOverride && !userOverride->isEmpty())
        return Outcome::notApplicable();
    if (!m_config.assetName)
        return Outcome::notApplicable();

    const QString managedDirectory = m_config.managedDirectory();
    const QString managedCopy = managedDirectory + u'/' + toolName;
    QString installedCopy;
    if (ToolLocator::isExecutable(managedCopy)) {
        installedCopy = managedCopy;
    } else if (const std::optional<QString> helpers = m_config.helpersDirectory();
               helpers && ToolLocator::isExecutable(*helpers + u'/' + toolName)) {
        installedCopy = *helpers + u'/' + toolName;
    } else {
        return Outcome::notApplicable();
    }

    const QString marker = managedDirectory + u'/' + markerName;
    const QDateTime now = m_config.now();
    if (!force) {
        const QFileInfo markerInfo(marker);
        const QDateTime lastCheck = markerInfo.exists() ? markerInfo.lastModified() : QDateTime();
        // A marker from the future cannot be trusted: it was stamped while the clock was wrong, and honouring it would
        // hold off every check until that date, possibly for years. The check runs and stamps the marker afresh, so
        // this costs at most one extra check.
        const qint64 elapsedMs = lastCheck.isValid() ? lastCheck.msecsTo(now) : -1;
        if (elapsedMs >= 0 && elapsedMs < checkIntervalSeconds * 1000)
            return Outcome::notDue();
    }

    if (!QDir().mkpath(managedDirectory))
        return Outcome::failed(
            QCoreApplication::translate("YtDlpUpdater", "Couldn't create the folder %1.").arg(managedDirectory));

    // The marker is stamped before the network is touched, so a check that fails is not repeated before a day is over.
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Outcome::failed(QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).")
                                   .arg(marker, markerFile.errorString()));
    if (!markerFile.setFileTime(now, QFileDevice::FileModificationTime))
        return Outcome::failed(QCoreApplication::translate("YtDlpUpdater", "Couldn't set the time of %1 (%2).")
                                   .arg(marker, markerFile.errorString()));
    markerFile.close();

    const VersionResult installedVersion = version(installedCopy, m_config.versionTimeLimit);
    if (!installedVersion && installedVersion.error() == VersionFailure::noAnswer)
        return Outcome::failed(QCoreApplication::translate(
            "YtDlpUpdater", "The installed yt-dlp didn't answer when asked for its version."));
    if (!installedVersion)
        return Outcome::failed(
            QCoreApplication::translate("YtDlpUpdater", "Couldn't read the installed yt-dlp version."));

    const ReleaseResult release = latestRelease();
    if (!release)
        return Outcome::failed(release.error());

    if (!isVersion(release->tag, *installedVersion))
        return Outcome::upToDate(*installedVersion);

    // Always into the managed place, also when the version compared came from the helpers copy: the application
    // never writes into its own installation.
    if (const InstallResult installed = install(*release, managedCopy); !installed)
        return Outcome::failed(installed.error());
    return Outcome::updated(*installedVersion, release->tag);
}

YtDlpUpdater::ReleaseResult YtDlpUpdater::latestRelease() const
{
    const auto failure = [](const QString& text) { return Unexpected { text }; };
    const auto badResponse
        = [](const QString& detail) { return Unexpected { UpdateError::badResponse(detail).description() }; };

    const FetchResult response = fetch(m_config.releaseApi);
    if (!response)
        return failure(response.error());
    if (response->status != 200)
        return badResponse(u"status"_s);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure(
            QCoreApplication::translate("YtDlpUpdater", "The release description from GitHub isn't valid JSON (%1).")
                .arg(parseError.errorString()));

    const QJsonObject root = document.object();
    const QJsonValue tag = root.value("tag_name"_L1);
    const QJsonValue assetsValue = root.value("assets"_L1);
    const QJsonArray assets = assetsValue.toArray();
    const bool assetsAreObjects
        = std::all_of(assets.begin(), assets.end(), [](const QJsonValue& asset) { return asset.isObject(); });
    if (!document.isObject() || !tag.isString() || !assetsValue.isArray() || !assetsAreObjects)
        return badResponse(u"release JSON"_s);

    const std::optional<QUrl> binaryURL = assetLink(assets, *m_config.assetName);
    const std::optional<QUrl> sumsURL = binaryURL ? assetLink(assets, sumsAssetName) : std::nullopt;
    if (!binaryURL || !sumsURL)
        return badResponse(u"assets"_s);

    for (const QUrl& link : { *binaryURL, *sumsURL }) {
        if (const std::optional<QString> error = checkAssetLink(link, m_config.downloadDomain))
            return failure(*error);
    }
    return Release { tag.toString(), *binaryURL, *sumsURL };
}

YtDlpUpdater::InstallResult YtDlpUpdater::install(const Release& release, const QString& path) const
{
    const auto failure = [](const QString& text) { return Unexpected { text }; };
    const auto badResponse
        = [](const QString& detail) { return Unexpected { UpdateError::badResponse(detail).description() }; };
    if (!m_config.assetName)
        return badResponse(u"assets"_s);

    const FetchResult sums = fetch(release.sumsURL);
    if (!sums)
        return failure(sums.error());
    if (sums->status != 200)
        return badResponse(u"checksums"_s);
    const std::optional<QString> expected = expectedHash(*m_config.assetName, QString::fromUtf8(sums->body));
    if (!expected)
        return badResponse(u"checksums"_s);

    // The download goes to a temporary file that is gone when this function returns, whatever happens next.
    QTemporaryFile download(QDir::tempPath() + u"/quillora-yt-dlp-XXXXXX"_s);
    if (!download.open())
        return failure(
            QCoreApplication::translate("YtDlpUpdater", "Couldn't create a temporary file for the download (%1).")
                .arg(download.errorString()));
    const FetchResult fetched = fetch(release.binaryURL, &download);
    if (!fetched)
        return failure(fetched.error());
    if (fetched->status != 200)
        return badResponse(u"download"_s);

    if (!download.flush() || !download.seek(0))
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't read the download (%1).")
                           .arg(download.errorString()));
    const QByteArray bytes = download.readAll();
    if (download.error() != QFileDevice::NoError)
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't read the download (%1).")
                           .arg(download.errorString()));
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    if (digest != *expected)
        return failure(UpdateError::checksumMismatch().description());

    const QString staging = path + u".new"_s;
    if (InstallResult written = writeStaging(staging, bytes); !written)
        return written;

    const VersionResult reported = version(staging, m_config.versionTimeLimit);
    if (!reported || *reported != release.tag) {
        QFile::remove(staging);
        if (!reported && reported.error() == VersionFailure::noAnswer)
            return failure(UpdateError::noAnswer().description());
        const QString detail = reported ? u"reported "_s + *reported + u", expected "_s + release.tag : u"no version"_s;
        return failure(UpdateError::verificationFailed(detail).description());
    }

    // One rename: a download that is running the old program keeps it (the old file lives on until it ends), and
    // every later start finds the new one. There is never a moment without a complete program at `path`.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) != 0)
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't put the new yt-dlp in place at %1 (%2).")
                           .arg(path, systemErrorText(errno)));
    return {};
}

YtDlpUpdater::VersionResult YtDlpUpdater::version(const QString& path, std::chrono::milliseconds timeLimit)
{
    // The runner reports on threads of its own; this thread waits for the exit, which comes after the last line.
    struct Run {
        std::mutex mutex;
        std::condition_variable exited;
        QStringList lines;
        std::optional<std::int32_t> status;
    };
    const auto run = std::make_shared<Run>();
    const std::shared_ptr<ProcessRunner> runner
        = ProcessRunner::create(Command { path, { u"--version"_s }, timeLimit });
    runner->setOnOutput([run](const ProcessRunner::Output& output) {
        if (output.isStderr)
            return;
        const std::lock_guard lock(run->mutex);
        run->lines.append(output.line);
    });
    runner->setOnExit([run](std::int32_t status) {
        const std::lock_guard lock(run->mutex);
        run->status = status;
        run->exited.notify_all();
    });
    if (runner->start())
        return Unexpected { VersionFailure::noVersion };

    // The exit comes in every case: the runner stops a child that outlives its time limit.
    std::unique_lock lock(run->mutex);
    run->exited.wait(lock, [&] { return run->status.has_value(); });
    if (runner->timedOut())
        return Unexpected { VersionFailure::noAnswer };
    if (*run->status != 0)
        return Unexpected { VersionFailure::noVersion };
    const QString text = run->lines.join(u'\n').trimmed();
    if (text.isEmpty())
        return Unexpected { VersionFailure::noVersion };
    return text;
}

bool YtDlpUpdater::isVersion(const QString& candidate, const QString& installed)
{
    const auto numbers = [](const QString& version) {
        QList<qint64> result;
        for (const QString& piece : version.split(u'.', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 number = piece.toLongLong(&ok, 10);
            result.append(ok && piece.trimmed() == piece ? number : 0);
        }
        return result;
    };
    const QList<qint64> left = numbers(candidate);
    const QList<qint64> right = numbers(installed);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 a = i < left.size() ? left[i] : 0;
        const qint64 b = i < right.size() ? right[i] : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

std::optional<QString> YtDlpUpdater::expectedHash(const QString& name, const QString& sums)
{
    static const QRegularExpression lineBreaks(u"[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"_s);
    for (const QString& line : sums.split(lineBreaks, Qt::SkipEmptyParts)) {
        const QStringList pieces = line.split(u' ', Qt::SkipEmptyParts);
        if (pieces.size() == 2 && (pieces[1] == name || pieces[1] == u'*' + name))
            return pieces[0].toLower();
    }
    return std::nullopt;
}

} // namespace quillora

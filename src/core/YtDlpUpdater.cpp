// SPDX-License-Identifier: GPL-3.0-or-later
#include "YtDlpUpdater.h"

#include "ReleaseService.h"
#include "SignatureVerifier.h"
#include "ToolProbe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// Keeps a managed copy of yt-dlp current from its GitHub releases. updateIfDue decides whether a
// check applies and is due, latestRelease reads and checks the release description, and install
// downloads, verifies, test-runs and then renames the program into place. usePrevious swaps back
// to the copy that install kept. These steps communicate through small files beside the program: a
// marker whose modification time records the last check, the channel of the installed copy, and
// the version the user went back from. Errors travel as translated texts ready to be shown.
const QString toolName = u"yt-dlp"_s;
const QString sumsAssetName = u"SHA2-256SUMS"_s;
const QString signatureAssetName = u"SHA2-256SUMS.sig"_s;

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

using ReleaseService::fetch;
using ReleaseService::FetchResult;

// Returns the error text for a link that must not be fetched, or nothing when it may be. The
// domain is tested first, so a link that fails both tests is reported as an unexpected host.
std::optional<QString> checkAssetLink(const QUrl& url, const QString& domain)
{
    const QString host = url.host();
    if (!ReleaseService::isInDomain(host, domain))
        return YtDlpUpdater::UpdateError::badResponse(u"unexpected host "_s + (host.isEmpty() ? u"?"_s : host))
            .description();
    if (!ReleaseService::isFetchable(url))
        return YtDlpUpdater::UpdateError::insecureLink(url).description();
    return std::nullopt;
}

// A missing or unreadable file reads as empty text, which callers treat as "nothing recorded".
// Trimming removes the line break that writeText adds, so the result can be compared directly with
// a tag or channel name.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// A small state file beside the program, replaced in one step; failing to write it costs at most a check too many.
void writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8() + '\n');
        (void)file.commit();
    }
}

// Writes the verified program beside its final place, durably and executable, so that the one rename that follows
// can never leave a half-written program behind.
YtDlpUpdater::InstallResult writeStaging(const QString& staging, const QByteArray& bytes)
{
    // A staging file left by an interrupted install is removed rather than written over, so this
    // one starts as a new file with no old content or permissions.
    QFile::remove(staging);
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, file.errorString())
        };
    // A short write counts as a failure, and flush() moves Qt's buffer to the kernel; without it
    // the fsync below would miss the bytes still held in the QFile.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, file.errorString())
        };
    // The data has to reach the disk before the later rename, or a power cut could leave the final
    // name pointing at an incomplete file.
    if (::fsync(file.handle()) != 0)
        return Unexpected {
            QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).").arg(staging, systemErrorText(errno))
        };
    // Closed before install runs the file: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    if (::chmod(QFile::encodeName(staging).constData(), 0755) != 0)
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "Couldn't make %1 executable (%2).")
                                .arg(staging, systemErrorText(errno)) };
    return {};
}

} // namespace

QString YtDlpUpdater::UpdateError::description() const
{
    // Only some kinds carry a detail; a checksum mismatch and a missing answer have fixed texts.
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
        return QCoreApplication::translate("YtDlpUpdater", "Quillora fetches its tools only over https and refused %1.")
            .arg(detail);
    case Kind::noAnswer:
        return QCoreApplication::translate(
            "YtDlpUpdater", "The downloaded yt-dlp didn't answer when asked for its version, so it wasn't installed.");
    case Kind::badSignature:
        return QCoreApplication::translate("YtDlpUpdater",
            "The checksums of this yt-dlp release aren't signed with yt-dlp's release key (%1), so it wasn't "
            "installed.")
            .arg(detail);
    }
    return {};
}

YtDlpUpdater::YtDlpUpdater()
    : YtDlpUpdater(configFor(Channel::stable))
{ }

YtDlpUpdater::YtDlpUpdater(Config config)
    : m_config(std::move(config))
{ }

QUrl YtDlpUpdater::defaultReleaseApi(Channel channel)
{
    // Nightly builds are published as releases of a repository of their own, with the same assets and signing key.
    return channel == Channel::nightly
        ? QUrl(u"https://api.github.com/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest"_s)
        : QUrl(u"https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest"_s);
}

QString YtDlpUpdater::defaultDownloadDomain()
{
    return u"github.com"_s;
}

// The key comes from the resources built into the application; the result is empty when it cannot
// be opened there.
QByteArray YtDlpUpdater::defaultSigningKeys()
{
    QFile key(u":/keys/yt-dlp-release.asc"_s);
    return key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
}

QString YtDlpUpdater::channelName(Channel channel)
{
    return channel == Channel::nightly ? u"nightly"_s : u"stable"_s;
}

// Builds the settings for one channel, then applies the two environment overrides. They are
// independent of each other: a mirror alone is still checked against the shipped key.
YtDlpUpdater::Config YtDlpUpdater::configFor(Channel channel)
{
    Config config;
    config.channel = channel;
    config.releaseApi = defaultReleaseApi(channel);
    // The mirror's address replaces the release address of either channel. The download domain
    // moves with it, since latestRelease refuses asset links outside that domain.
    if (const std::optional<QUrl> mirror = ReleaseService::addressFromEnvironment("QUILLORA_YTDLP_RELEASE_URL")) {
        config.releaseApi = *mirror;
        config.downloadDomain = mirror->host();
    }
    const QString keyFile = qEnvironmentVariable("QUILLORA_YTDLP_SIGNING_KEY");
    if (!keyFile.isEmpty()) {
        // A named key that cannot be read trusts nothing rather than falling back to the shipped key.
        QFile key(keyFile);
        config.signingKeys = key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
    }
    return config;
}

QString YtDlpUpdater::currentCpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}

// Maps Qt's name for the processor to the name of the release file. Qt says "arm64" where the
// asset says "aarch64"; other processors get nothing, as no build is listed for them here.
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
    return ReleaseService::isFetchable(url);
}

// Runs one update check from start to end, blocking on the network and on the programs it starts.
// `force` skips only the waiting time between checks; a user's own path or a missing asset name
// still ends the call as not applicable. Once the marker is stamped, the order is: read the
// installed version, fetch the release, compare, install, and only then record the channel.
YtDlpUpdater::Outcome YtDlpUpdater::updateIfDue(const std::optional<QString>& userOverride, bool force) const
{
    if (userOverride && !userOverride->isEmpty())
        return Outcome::notApplicable();
    if (!m_config.assetName)
        return Outcome::notApplicable();

    // The managed copy takes precedence over the helpers copy. When neither can be executed,
    // installedCopy stays empty, and the call goes on only if fetchWhenMissing is set.
    const QString managedDirectory = m_config.managedDirectory();
    const QString managedCopy = managedDirectory + u'/' + toolName;
    QString installedCopy;
    if (ToolLocator::isExecutable(managedCopy)) {
        installedCopy = managedCopy;
    } else if (const std::optional<QString> helpers = m_config.helpersDirectory();
               helpers && ToolLocator::isExecutable(*helpers + u'/' + toolName)) {
        installedCopy = *helpers + u'/' + toolName;
    } else if (!m_config.fetchWhenMissing) {
        return Outcome::notApplicable();
    }

    // A copy of another channel is replaced by this channel's latest release whatever their versions: going back from
    // nightly to stable means an older version on purpose. A copy from before channels were recorded is stable.
    const QString channelFile = managedDirectory + u'/' + channelFileName();
    const QString installedChannel = installedCopy == managedCopy ? readText(channelFile) : QString();
    // With no channel recorded, asking for nightly is a switch and asking for stable is not. A
    // helpers copy is never treated as a switch, so it only gives way to a newer version.
    const bool switchingChannel = installedCopy == managedCopy
        && (installedChannel.isEmpty() ? m_config.channel != Channel::stable
                                       : installedChannel != channelName(m_config.channel));

    // Only the marker's modification time matters; the file itself is empty.
    const QString marker = managedDirectory + u'/' + markerName();
    const QDateTime now = m_config.now();
    // The first copy and a change of channel are fetched at once; only keeping current waits a day between checks.
    if (!force && !installedCopy.isEmpty() && !switchingChannel
        && ReleaseService::checkedWithin(marker, now, checkIntervalSeconds))
        return Outcome::notDue();

    // mkpath also succeeds when the folder already exists. It has to come before the marker, which
    // is written inside it.
    if (!QDir().mkpath(managedDirectory))
        return Outcome::failed(
            QCoreApplication::translate("YtDlpUpdater", "Couldn't create the folder %1.").arg(managedDirectory));

    // The marker is stamped before the network is touched, so a check that fails is not repeated before a day is over.
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Outcome::failed(QCoreApplication::translate("YtDlpUpdater", "Couldn't write %1 (%2).")
                                   .arg(marker, markerFile.errorString()));
    // The time is set from the configured clock instead of left to the file system, so that it can
    // be compared with the `now` that checkedWithin receives.
    if (!markerFile.setFileTime(now, QFileDevice::FileModificationTime))
        return Outcome::failed(QCoreApplication::translate("YtDlpUpdater", "Couldn't set the time of %1 (%2).")
                                   .arg(marker, markerFile.errorString()));
    markerFile.close();

    std::optional<QString> installedVersion;
    if (!installedCopy.isEmpty()) {
        // The two failures are handled differently. A program that gives no answer in time ends
        // the check, wherever it lies; one that runs but yields no version is replaced if it is
        // the managed copy, with installedVersion left empty.
        const VersionResult reported = version(installedCopy, m_config.versionTimeLimit);
        if (!reported && reported.error() == VersionFailure::noAnswer)
            return Outcome::failed(QCoreApplication::translate(
                "YtDlpUpdater", "The installed yt-dlp didn't answer when asked for its version."));
        // A managed copy that no longer runs is replaced like a missing one; any other is left alone.
        if (!reported && installedCopy != managedCopy)
            return Outcome::failed(
                QCoreApplication::translate("YtDlpUpdater", "Couldn't read the installed yt-dlp version."));
        if (reported)
            installedVersion = *reported;
    }

    const ReleaseResult release = latestRelease();
    if (!release)
        return Outcome::failed(release.error());

    // Skipped for a change of channel and when no version could be read, so that the latest
    // release is then installed without comparison.
    if (installedVersion && !switchingChannel) {
        // An equal or older release leaves the installed copy alone. With "2025.11.12" installed,
        // the tag "2025.10.22" ends here and "2025.12.01" goes on.
        if (!isVersion(release->tag, *installedVersion))
            return Outcome::upToDate(*installedVersion);
        // A version the user went back from is skipped until a newer one comes out.
        if (release->tag == readText(managedDirectory + u'/' + heldBackFileName()))
            return Outcome::upToDate(*installedVersion);
    }

    // Always into the managed place, also when the version compared came from the helpers copy: the application
    // never writes into its own installation.
    if (const InstallResult installed = install(*release, managedCopy); !installed)
        return Outcome::failed(installed.error());
    // Recorded only after a successful install: if a change of channel fails, the old name stays
    // on file, so the next call still sees a switch and tries again without waiting for the
    // interval.
    writeText(channelFile, channelName(m_config.channel));
    // The newly installed release supersedes the version that was held back, so nothing needs to
    // be skipped any more.
    QFile::remove(managedDirectory + u'/' + heldBackFileName());
    // Also the result when a managed copy that could not report its version was replaced, since
    // there is no old version to name.
    if (!installedVersion)
        return Outcome::installed(release->tag);
    return Outcome::updated(*installedVersion, release->tag);
}

// Fetches the release description and returns its tag with the three links install needs: the
// program, the checksums and their signature. m_config.assetName must hold a value, which
// updateIfDue checks before calling.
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

    // Qt's conversions give an empty object or array for a value of another type, so reading first
    // does no harm; the types are checked together below.
    const QJsonObject root = document.object();
    const QJsonValue tag = root.value("tag_name"_L1);
    const QJsonValue assetsValue = root.value("assets"_L1);
    const QJsonArray assets = assetsValue.toArray();
    // This is also true for an empty array, which passes the shape check and is then rejected
    // because its assets are missing.
    const bool assetsAreObjects
        = std::all_of(assets.begin(), assets.end(), [](const QJsonValue& asset) { return asset.isObject(); });
    if (!document.isObject() || !tag.isString() || !assetsValue.isArray() || !assetsAreObjects)
        return badResponse(u"release JSON"_s);

    // Each link is looked up only when the one before it was found, and all three are required: a
    // release without checksums or without their signature is refused.
    const std::optional<QUrl> binaryURL = ReleaseService::assetLink(assets, *m_config.assetName);
    const std::optional<QUrl> sumsURL = binaryURL ? ReleaseService::assetLink(assets, sumsAssetName) : std::nullopt;
    const std::optional<QUrl> signatureURL
        = sumsURL ? ReleaseService::assetLink(assets, signatureAssetName) : std::nullopt;
    if (!binaryURL || !sumsURL || !signatureURL)
        return badResponse(u"assets"_s);

    // Checked before any of them is fetched, so one unsuitable link rejects the whole release.
    for (const QUrl& link : { *binaryURL, *sumsURL, *signatureURL }) {
        if (const std::optional<QString> error = checkAssetLink(link, m_config.downloadDomain))
            return failure(*error);
    }
    return Release { tag.toString(), *binaryURL, *sumsURL, *signatureURL };
}

// Installs `release` at `path`, going from the cheapest check to the dearest: signature of the
// checksums, checksum of the program, then a test run of the staged file. Until the final rename
// the program at `path` is not changed, so a failure on the way leaves the installed version in
// use.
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
    const FetchResult signature = fetch(release.signatureURL);
    if (!signature)
        return failure(signature.error());
    if (signature->status != 200)
        return badResponse(u"signature"_s);
    // The checksums vouch for the program only once the release key vouches for the checksums.
    const SignatureVerifier::Result verified
        = SignatureVerifier::verifyDetached(sums->body, signature->body, m_config.signingKeys);
    if (!verified.isGood())
        return failure(UpdateError::badSignature(verified.detail).description());
    // Looked up only after the signature has been accepted, and before the large download, so a
    // list that does not name this asset costs no further transfer.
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

    // The download was written through this same file object, so buffered bytes are flushed and
    // the position goes back to the start before reading.
    if (!download.flush() || !download.seek(0))
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't read the download (%1).")
                           .arg(download.errorString()));
    // The bytes that are hashed are the same ones writeStaging receives; the temporary file is not
    // read a second time.
    const QByteArray bytes = download.readAll();
    if (download.error() != QFileDevice::NoError)
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't read the download (%1).")
                           .arg(download.errorString()));
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // toHex() gives lower-case digits and expectedHash lowers the published ones, so a plain
    // comparison is enough.
    if (digest != *expected)
        return failure(UpdateError::checksumMismatch().description());

    // Staged in the same folder as the final name, because rename() replaces a file in one step
    // only within one file system.
    const QString staging = path + u".new"_s;
    if (InstallResult written = writeStaging(staging, bytes); !written)
        return written;

    // The staged file is run before it replaces anything, which catches a build that does not work
    // on this system. It must print exactly the release tag: for the tag "2025.11.12", the output
    // "2025.11.12" passes and "2025.11.11" does not.
    const VersionResult reported = version(staging, m_config.versionTimeLimit);
    if (!reported || *reported != release.tag) {
        QFile::remove(staging);
        if (!reported && reported.error() == VersionFailure::noAnswer)
            return failure(UpdateError::noAnswer().description());
        const QString detail = reported ? u"reported "_s + *reported + u", expected "_s + release.tag : u"no version"_s;
        return failure(UpdateError::verificationFailed(detail).description());
    }

    // The copy in use stays as the previous one (a second name for the same file, so there is never a moment without
    // it), then one rename puts the new one in place: a download that is running the old program keeps it, and every
    // later start finds the new one.
    const QByteArray current = QFile::encodeName(path);
    const QByteArray previous = QFile::encodeName(QFileInfo(path).absolutePath() + u'/' + previousName());
    // On a first install there is nothing to keep. Otherwise the older previous copy is unlinked
    // first, because link() fails when the new name already exists.
    if (QFileInfo::exists(path)) {
        (void)::unlink(previous.constData());
        // Some file systems have no hard links; a real copy is tried there. Its failure is
        // ignored, so the update still goes ahead, only without a version to go back to.
        if (::link(current.constData(), previous.constData()) != 0)
            (void)QFile::copy(path, QFile::decodeName(previous));
    }
    if (std::rename(QFile::encodeName(staging).constData(), current.constData()) != 0)
        return failure(QCoreApplication::translate("YtDlpUpdater", "Couldn't put the new yt-dlp in place at %1 (%2).")
                           .arg(path, systemErrorText(errno)));
    return {};
}

// Exchanges the current program with the previous one and notes the abandoned version so that
// updateIfDue does not install it again. Because the two are swapped, a second call returns to the
// newer program.
YtDlpUpdater::InstallResult YtDlpUpdater::usePrevious() const
{
    const QString directory = m_config.managedDirectory();
    const QString current = directory + u'/' + toolName;
    const QString previous = directory + u'/' + previousName();
    if (!ToolLocator::isExecutable(previous))
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "There is no previous yt-dlp to go back to.") };
    // Asked before the swap, while this name still holds the program being given up. If it reports
    // no version, the swap goes ahead and no version is held back.
    const VersionResult abandoned = version(current, m_config.versionTimeLimit);

    // Swapped through a third name, so each of the two names always holds a complete program.
    const QString swap = directory + u"/yt-dlp.swap"_s;
    // A swap file left from an interrupted call would make link() fail.
    QFile::remove(swap);
    const auto fail = [&] {
        return Unexpected { QCoreApplication::translate("YtDlpUpdater", "Couldn't put the previous yt-dlp back (%1).")
                                .arg(systemErrorText(errno)) };
    };
    // Without a current program the previous one is simply moved into place, and no previous copy
    // remains afterwards.
    const bool hadCurrent = QFileInfo::exists(current);
    if (hadCurrent && ::link(QFile::encodeName(current).constData(), QFile::encodeName(swap).constData()) != 0)
        return fail();
    // rename() replaces the current name in one step; the program that was there stays reachable
    // through the swap name.
    if (std::rename(QFile::encodeName(previous).constData(), QFile::encodeName(current).constData()) != 0) {
        QFile::remove(swap);
        return fail();
    }
    if (hadCurrent)
        (void)std::rename(QFile::encodeName(swap).constData(), QFile::encodeName(previous).constData());
    // Going back from "2025.11.12" to "2025.10.22" records "2025.11.12": updateIfDue then skips
    // that tag, although it is newer, and installs the next one above it.
    if (abandoned)
        writeText(directory + u'/' + heldBackFileName(), *abandoned);
    return {};
}

// Runs the program with "--version" and tells a timeout (noAnswer) from every other failure
// (noVersion). Only standard output is used, so warnings on standard error cannot spoil the exact
// comparison with a release tag.
YtDlpUpdater::VersionResult YtDlpUpdater::version(const QString& path, std::chrono::milliseconds timeLimit)
{
    const ToolProbe::Run run = ToolProbe::run(path, { u"--version"_s }, timeLimit);
    if (run.timedOut)
        return Unexpected { VersionFailure::noAnswer };
    const QString text = run.standardOutput.trimmed();
    if (!run.started || run.exitStatus != 0 || text.isEmpty())
        return Unexpected { VersionFailure::noVersion };
    return text;
}

// Whether `candidate` is newer than `installed`, comparing the dotted parts as numbers from the
// left. "2025.10.1" is newer than "2025.9.30" because 10 > 9, where a text comparison would say
// the opposite.
bool YtDlpUpdater::isVersion(const QString& candidate, const QString& installed)
{
    const auto numbers = [](const QString& version) {
        QList<qint64> result;
        for (const QString& piece : version.split(u'.', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 number = piece.toLongLong(&ok, 10);
            // toLongLong ignores surrounding white space, so the trimmed comparison rejects such a
            // piece. A piece that is not a plain number counts as 0 but keeps its place, so the
            // parts after it still line up.
            result.append(ok && piece.trimmed() == piece ? number : 0);
        }
        return result;
    };
    const QList<qint64> left = numbers(candidate);
    const QList<qint64> right = numbers(installed);
    // A missing part counts as 0: "2025.11.12" against "2025.11.12.1" compares 0 with 1 in the
    // fourth place and is not newer, while "2025.11" and "2025.11.0" are equal.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 a = i < left.size() ? left[i] : 0;
        const qint64 b = i < right.size() ? right[i] : 0;
        if (a != b)
            return a > b;
    }
    return false;
}

// Finds the checksum of the file `name` in a list with one "hash  name" line per file. Nothing is
// returned when no line fits, which install reports as a bad response.
std::optional<QString> YtDlpUpdater::expectedHash(const QString& name, const QString& sums)
{
    static const QRegularExpression lineBreaks(u"[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"_s);
    for (const QString& line : sums.split(lineBreaks, Qt::SkipEmptyParts)) {
        const QStringList pieces = line.split(u' ', Qt::SkipEmptyParts);
        // The whole name must match, so "yt-dlp_linux" does not pick the line of
        // "yt-dlp_linux_aarch64". A "*" before the name is how sha256sum marks binary mode.
        if (pieces.size() == 2 && (pieces[1] == name || pieces[1] == u'*' + name))
            return pieces[0].toLower();
    }
    return std::nullopt;
}

} // namespace quillora

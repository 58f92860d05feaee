// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloaderSource.h"
#include "Expected.h"
#include "ToolLocator.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace quillora {

// Keeps the application's own copy of yt-dlp current: the first check fetches it, and at most once a day after that it
// asks the release service of the chosen channel for the latest release and installs it, but only after the list of
// checksums carries a good signature by yt-dlp's release key, the download matches its digest in that list, and the
// new program runs and reports the release's version. The copy is swapped in with one rename, so downloads that are
// running the old program carry on undisturbed; the copy it replaces is kept as "yt-dlp.previous" and can be put back.
//
// The updater blocks its caller while it waits for the network and for child processes (it runs a private event loop
// for its network replies), so it is meant for a background thread, never the GUI thread. It never throws: every
// failure is a value. It keeps no state of its own; all of it is in the managed tool directory.
class YtDlpUpdater final {
public:
    // The updater's own failures; `description()` is the text that ends up in Outcome::failed.
    struct UpdateError {
        enum class Kind { badResponse, verificationFailed, checksumMismatch, insecureLink, noAnswer, badSignature };

        Kind kind = Kind::badResponse;
        QString detail;

        [[nodiscard]] static UpdateError badResponse(const QString& detail) { return { Kind::badResponse, detail }; }
        [[nodiscard]] static UpdateError verificationFailed(const QString& detail)
        {
            return { Kind::verificationFailed, detail };
        }
        [[nodiscard]] static UpdateError checksumMismatch() { return { Kind::checksumMismatch, {} }; }
        // A link (configured, published or redirected to) that would be fetched without https.
        [[nodiscard]] static UpdateError insecureLink(const QUrl& url)
        {
            return { Kind::insecureLink, url.toDisplayString() };
        }
        // The downloaded program did not answer "--version" within the time allowed.
        [[nodiscard]] static UpdateError noAnswer() { return { Kind::noAnswer, {} }; }
        // The checksum list is not signed by a trusted key (or GnuPG could not tell); `detail` is GnuPG's word.
        [[nodiscard]] static UpdateError badSignature(const QString& detail) { return { Kind::badSignature, detail }; }

        [[nodiscard]] QString description() const;

        friend bool operator==(const UpdateError&, const UpdateError&) = default;
    };

    // The result of one update check. Only the fields of its kind are filled, so equal outcomes compare equal.
    struct Outcome {
        enum class Kind { upToDate, updated, failed, notDue, notApplicable, installed };

        Kind kind = Kind::notApplicable;
        QString version; // upToDate: the installed copy's version
        QString from; // updated: the version that was installed before
        QString to; // updated: the release tag now installed
        QString message; // failed: why, as a complete sentence

        [[nodiscard]] static Outcome upToDate(const QString& version)
        {
            return { Kind::upToDate, version, {}, {}, {} };
        }
        [[nodiscard]] static Outcome updated(const QString& from, const QString& to)
        {
            return { Kind::updated, {}, from, to, {} };
        }
        [[nodiscard]] static Outcome failed(const QString& message) { return { Kind::failed, {}, {}, {}, message }; }
        [[nodiscard]] static Outcome notDue() { return { Kind::notDue, {}, {}, {}, {} }; }
        [[nodiscard]] static Outcome notApplicable() { return { Kind::notApplicable, {}, {}, {}, {} }; }
        // The first copy, where there was none: `to` is its version.
        [[nodiscard]] static Outcome installed(const QString& to) { return { Kind::installed, {}, {}, to, {} }; }

        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    // The latest release as the release service describes it.
    struct Release {
        QString tag;
        QUrl binaryURL;
        QUrl sumsURL;
        QUrl signatureURL;

        friend bool operator==(const Release&, const Release&) = default;
    };

    // Failures travel as the complete sentence that ends up in Outcome::failed.
    using ReleaseResult = Expected<Release, QString>;
    using InstallResult = Expected<void, QString>;

    // Where the updater looks. The defaults are the real release service and the real folders; tests point it at a
    // server on the loopback interface and at temporary folders. Plain http is accepted only for a loopback host, so
    // no build can be talked into fetching a program over an unprotected connection.
    using Channel = ReleaseChannel;

    struct Config {
        Channel channel = Channel::stable;
        QUrl releaseApi = defaultReleaseApi(Channel::stable);
        // Asset links must lie on this host or one of its sub-domains.
        QString downloadDomain = defaultDownloadDomain();
        // The ASCII-armoured public keys whose signature the checksum list must carry.
        QByteArray signingKeys = defaultSigningKeys();
        // Whether a check with no copy installed fetches the first one (with Quillora's own yt-dlp chosen).
        bool fetchWhenMissing = true;
        // The release asset built for this computer's processor; absent where the project publishes none.
        std::optional<QString> assetName = assetNameForCpu(currentCpuArchitecture());
        std::function<QString()> managedDirectory = [] { return ToolLocator::managedDirectory(); };
        std::function<std::optional<QString>()> helpersDirectory = [] { return ToolLocator::bundledDirectory(); };
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        // How long a program has to answer "--version".
        std::chrono::milliseconds versionTimeLimit = defaultVersionTimeLimit;
    };

    // Why a program gave no version: it could not run, failed or printed nothing; or it did not answer in time and was
    // stopped.
    enum class VersionFailure { noVersion, noAnswer };
    using VersionResult = Expected<QString, VersionFailure>;

    // A version query prints one line at once; even a cold start of the self-extracting release build, on a slow
    // disk, takes a few seconds. One that has not answered after this never will.
    static constexpr std::chrono::milliseconds defaultVersionTimeLimit = std::chrono::seconds(30);

    // The real release service of `channel` and the real folders, unless the environment names a mirror
    // (QUILLORA_YTDLP_RELEASE_URL: the latest-release document, whose host then also serves the assets) or other keys
    // (QUILLORA_YTDLP_SIGNING_KEY: a file of ASCII-armoured public keys).
    [[nodiscard]] static Config configFor(Channel channel);

    YtDlpUpdater();
    explicit YtDlpUpdater(Config config);

    // What the managed tool directory holds besides the program itself.
    [[nodiscard]] static QString previousName() { return QStringLiteral("yt-dlp.previous"); }
    [[nodiscard]] static QString channelFileName() { return QStringLiteral("yt-dlp.channel"); }
    [[nodiscard]] static QString heldBackFileName() { return QStringLiteral("yt-dlp.held-back"); }
    [[nodiscard]] static QString markerName() { return QStringLiteral(".last-update-check"); }

    // The daily check. `userOverride` is the user's own downloader path from the settings (an empty text counts as
    // none); `force` skips the once-a-day rule.
    [[nodiscard]] Outcome updateIfDue(const std::optional<QString>& userOverride, bool force) const;

    [[nodiscard]] ReleaseResult latestRelease() const;

    // Downloads, verifies and installs the release's program at `path`; succeeds once the verified program is in
    // place.
    [[nodiscard]] InstallResult install(const Release& release, const QString& path) const;

    // Puts the copy that the last update replaced back in place, keeping the one it replaces as the previous copy, and
    // holds back that version: the daily check then waits for a release newer than it. Fails with a sentence when
    // there is no previous copy or the files cannot be swapped.
    [[nodiscard]] InstallResult usePrevious() const;

    // What the program at `path` prints for "--version", trimmed. A program that has not answered within `timeLimit`
    // is stopped, with everything it started, before this returns.
    [[nodiscard]] static VersionResult version(
        const QString& path, std::chrono::milliseconds timeLimit = defaultVersionTimeLimit);

    // Dotted versions compared number by number ("2024.10.22" is newer than "2024.10.7"); a piece that is not a
    // number counts as 0.
    [[nodiscard]] static bool isVersion(const QString& candidate, const QString& installed);

    // The lower-cased digest that the checksum list gives for `name` (optionally written "*name"), or absent.
    [[nodiscard]] static std::optional<QString> expectedHash(const QString& name, const QString& sums);

    // "yt-dlp_linux" on x86_64, "yt-dlp_linux_aarch64" on arm64, nothing elsewhere.
    [[nodiscard]] static std::optional<QString> assetNameForCpu(const QString& architecture);

    // Whether a link may be fetched at all: https, or plain http to a loopback address.
    [[nodiscard]] static bool isFetchable(const QUrl& url);

    static constexpr qint64 checkIntervalSeconds = 86400;

    [[nodiscard]] static QUrl defaultReleaseApi(Channel channel = Channel::stable);
    [[nodiscard]] static QString defaultDownloadDomain();
    [[nodiscard]] static QByteArray defaultSigningKeys();
    [[nodiscard]] static QString channelName(Channel channel);
    [[nodiscard]] static QString currentCpuArchitecture();

private:
    Config m_config;
};

} // namespace quillora

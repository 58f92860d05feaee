// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"
#include "ToolLocator.h"
#include "YtDlpUpdater.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace quillora {

// Keeps Quillora's own deno, the JavaScript runtime its own yt-dlp uses when the computer has none: the first check
// fetches it, later ones keep it current at most once a day. A release is installed only when its zip matches the
// SHA-256 digest published beside it (".sha256sum") and the program unpacked from it runs and reports the release's
// version; it is swapped in with one rename. Blocks like YtDlpUpdater; meant for a background thread. Never throws.
class DenoUpdater final {
public:
    using Outcome = YtDlpUpdater::Outcome;
    using InstallResult = Expected<void, QString>;

    struct Release {
        QString tag; // "v2.5.6"
        QUrl archiveURL;
        QUrl sumURL;

        friend bool operator==(const Release&, const Release&) = default;
    };
    using ReleaseResult = Expected<Release, QString>;

    struct Config {
        QUrl releaseApi = QUrl(QStringLiteral("https://api.github.com/repos/denoland/deno/releases/latest"));
        QString downloadDomain = QStringLiteral("github.com");
        // The zip built for this computer's processor; absent where deno publishes none.
        std::optional<QString> assetName = assetNameForCpu(YtDlpUpdater::currentCpuArchitecture());
        std::function<QString()> managedDirectory = [] { return ToolLocator::managedDirectory(); };
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        std::chrono::milliseconds versionTimeLimit = YtDlpUpdater::defaultVersionTimeLimit;
        // The unpacked program may be no larger than this; a bigger one is not deno.
        qint64 maximumProgramSize = qint64(1) << 30;
    };

    // The real release service and folder, unless QUILLORA_DENO_RELEASE_URL names a mirror's latest-release
    // document (whose host then also serves the assets).
    [[nodiscard]] static Config defaultConfig();

    DenoUpdater();
    explicit DenoUpdater(Config config);

    // Fetches deno when it is missing, otherwise updates it when a day has passed since the last check (or `force`).
    [[nodiscard]] Outcome updateIfDue(bool force) const;

    [[nodiscard]] ReleaseResult latestRelease() const;
    [[nodiscard]] InstallResult install(const Release& release, const QString& path) const;

    // "deno-x86_64-unknown-linux-gnu.zip" on x86_64, "deno-aarch64-unknown-linux-gnu.zip" on arm64.
    [[nodiscard]] static std::optional<QString> assetNameForCpu(const QString& architecture);
    // The digest for `name` in a ".sha256sum" file: a "digest  name" line, or the file's only digest.
    [[nodiscard]] static std::optional<QString> digestIn(const QString& text, const QString& name);
    // The program `deno` unpacked from a zip, or why not.
    [[nodiscard]] static Expected<QByteArray, QString> unpack(const QByteArray& zip, qint64 maximumSize);

    [[nodiscard]] static QString markerName() { return QStringLiteral(".last-deno-check"); }

private:
    Config m_config;
};

} // namespace quillora

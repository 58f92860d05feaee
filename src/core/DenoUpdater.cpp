// SPDX-License-Identifier: GPL-3.0-or-later
#include "DenoUpdater.h"

#include "ReleaseService.h"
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

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// Keeps a deno program in the managed folder up to date from its published releases. updateIfDue()
// decides whether to look, latestRelease() reads the release's tag and its two links, and
// install() fetches the checksum and the archive, compares them, unpacks the program and tries it
// out. The new program takes the final path only as the last step, so a failure before that leaves
// the installed one as it was. Errors travel back as sentences for the user, wrapped in
// Unexpected, and become a failed outcome.
QString tr(const char* text)
{
    return QCoreApplication::translate("DenoUpdater", text);
}

QString unexpected(const QString& detail)
{
    return tr("Unexpected response from deno's release service (%1).").arg(detail);
}

// "deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)" → "2.5.6".
std::optional<QString> reportedVersion(const QString& path, std::chrono::milliseconds timeLimit)
{
    // A program that gives no output becomes an empty text, which can't match, so it counts as
    // having no version.
    const std::optional<QString> text = ToolProbe::output(path, { u"--version"_s }, false, timeLimit);
    static const QRegularExpression pattern(u"^deno (\\S+)"_s);
    const QRegularExpressionMatch match = pattern.match(text.value_or(QString()).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString withoutV(const QString& tag)
{
    // Release tags may read “v2.5.6” while the program reports “2.5.6”; both must have the same
    // form before they are compared.
    return tag.startsWith(u'v') ? tag.mid(1) : tag;
}

// Frees the reader on each way out of unpack(), the early error returns included.
struct ArchiveDeleter {
    void operator()(archive* handle) const { archive_read_free(handle); }
};

} // namespace

DenoUpdater::Config DenoUpdater::defaultConfig()
{
    Config config;
    if (const std::optional<QUrl> mirror = ReleaseService::addressFromEnvironment("QUILLORA_DENO_RELEASE_URL")) {
        config.releaseApi = *mirror;
        // The links in a release must lie in this domain, so it has to follow the mirror;
        // otherwise latestRelease() would refuse the mirror's own files.
        config.downloadDomain = mirror->host();
    }
    return config;
}

DenoUpdater::DenoUpdater()
    : DenoUpdater(defaultConfig())
{ }

DenoUpdater::DenoUpdater(Config config)
    : m_config(std::move(config))
{ }

std::optional<QString> DenoUpdater::assetNameForCpu(const QString& architecture)
{
    if (architecture == "x86_64"_L1)
        return u"deno-x86_64-unknown-linux-gnu.zip"_s;
    if (architecture == "arm64"_L1)
        return u"deno-aarch64-unknown-linux-gnu.zip"_s;
    return std::nullopt;
}

std::optional<QString> DenoUpdater::digestIn(const QString& text, const QString& name)
{
    if (const std::optional<QString> listed = YtDlpUpdater::expectedHash(name, text))
        return listed;
    // The word boundaries keep a longer run of hex digits, such as a 128-digit digest, from being
    // read as a shorter one.
    static const QRegularExpression digest(u"\\b[0-9a-fA-F]{64}\\b"_s);
    QRegularExpressionMatchIterator matches = digest.globalMatch(text);
    QStringList found;
    while (matches.hasNext())
        found.append(matches.next().captured(0).toLower());
    // The same digest written twice, even in different case, counts once. Two different ones leave
    // open which belongs to the archive, so nothing is returned.
    found.removeDuplicates();
    if (found.size() != 1)
        return std::nullopt;
    return found.first();
}

Expected<QByteArray, QString> DenoUpdater::unpack(const QByteArray& zip, qint64 maximumSize)
{
    // The archive is read in memory from the caller's bytes, which must stay unchanged until the
    // reader is freed.
    const std::unique_ptr<archive, ArchiveDeleter> reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_memory(reader.get(), zip.constData(), size_t(zip.size())) != ARCHIVE_OK)
        return Unexpected {
            tr("The deno download isn't a zip archive (%1).").arg(QString::fromUtf8(archive_error_string(reader.get())))
        };
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // libarchive's codes are negative and fall with severity: a mere warning lets the entry
        // through, anything worse ends the unpacking.
        if (status < ARCHIVE_WARN)
            return Unexpected {
                tr("The deno download is damaged (%1).").arg(QString::fromUtf8(archive_error_string(reader.get())))
            };
        // Only the program itself, at the top of the archive, is taken; no other name is ever written anywhere.
        if (QString::fromUtf8(archive_entry_pathname_utf8(entry) ? archive_entry_pathname_utf8(entry) : "") != "deno"_L1
            || archive_entry_filetype(entry) != AE_IFREG)
            continue;
        QByteArray program;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t count = archive_read_data(reader.get(), buffer, sizeof buffer);
            if (count < 0)
                return Unexpected {
                    tr("The deno download is damaged (%1).").arg(QString::fromUtf8(archive_error_string(reader.get())))
                };
            if (count == 0)
                break;
            // Checked before the block is added, so the program never grows past the limit. With a
            // limit of 100,000 bytes and full blocks of 65,536, the second block would make
            // 131,072 and is refused; exactly 100,000 would pass.
            if (program.size() + count > maximumSize)
                return Unexpected { tr("The deno download unpacks to more than expected, so it wasn't installed.") };
            program.append(buffer, count);
        }
        return program;
    }
    return Unexpected { tr("The deno download doesn't hold the deno program.") };
}

DenoUpdater::Outcome DenoUpdater::updateIfDue(bool force) const
{
    // latestRelease() and install() use the asset name without checking it, so a configuration
    // without one must stop here.
    if (!m_config.assetName)
        return Outcome::notApplicable();
    const QString directory = m_config.managedDirectory();
    const QString program = directory + u"/deno"_s;
    const bool present = ToolLocator::isExecutable(program);
    const QString marker = directory + u'/' + markerName();
    const QDateTime now = m_config.now();
    // A missing program is looked for each time, whatever the marker says; the interval holds back
    // only checks for a program that is already there.
    if (!force && present && ReleaseService::checkedWithin(marker, now, YtDlpUpdater::checkIntervalSeconds))
        return Outcome::notDue();
    if (!QDir().mkpath(directory))
        return Outcome::failed(tr("Couldn't create the folder %1.").arg(directory));
    // Marked before the release is asked for, so a check that fails later also counts, and an
    // unforced run with a program present waits for the next interval instead of asking again at
    // once.
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !markerFile.setFileTime(now, QFileDevice::FileModificationTime))
        return Outcome::failed(tr("Couldn't write %1 (%2).").arg(marker, markerFile.errorString()));
    markerFile.close();

    const std::optional<QString> installed
        = present ? reportedVersion(program, m_config.versionTimeLimit) : std::nullopt;
    const ReleaseResult release = latestRelease();
    if (!release)
        return Outcome::failed(release.error());
    const QString version = withoutV(release->tag);
    // A program that is present but reports no version skips this and is replaced; the outcome
    // then says installed, not updated.
    if (installed && !YtDlpUpdater::isVersion(version, *installed))
        return Outcome::upToDate(*installed);
    if (const InstallResult done = install(*release, program); !done)
        return Outcome::failed(done.error());
    return installed ? Outcome::updated(*installed, version) : Outcome::installed(version);
}

DenoUpdater::ReleaseResult DenoUpdater::latestRelease() const
{
    const ReleaseService::FetchResult response = ReleaseService::fetch(m_config.releaseApi);
    if (!response)
        return Unexpected { response.error() };
    if (response->status != 200)
        return Unexpected { unexpected(u"status"_s) };
    const QJsonDocument document = QJsonDocument::fromJson(response->body);
    const QJsonObject root = document.object();
    if (!document.isObject() || !root.value("tag_name"_L1).isString() || !root.value("assets"_L1).isArray())
        return Unexpected { unexpected(u"release JSON"_s) };
    const QJsonArray assets = root.value("assets"_L1).toArray();
    const std::optional<QUrl> archiveURL = ReleaseService::assetLink(assets, *m_config.assetName);
    // The checksum is a separate asset named after the archive, with “.sha256sum” added. A release
    // without it is refused just like one without the archive.
    const std::optional<QUrl> sumURL = ReleaseService::assetLink(assets, *m_config.assetName + u".sha256sum"_s);
    if (!archiveURL || !sumURL)
        return Unexpected { unexpected(u"assets"_s) };
    // Both links are checked before either is fetched.
    for (const QUrl& link : { *archiveURL, *sumURL }) {
        if (!ReleaseService::isInDomain(link.host(), m_config.downloadDomain))
            return Unexpected { unexpected(u"unexpected host "_s + (link.host().isEmpty() ? u"?"_s : link.host())) };
        if (!ReleaseService::isFetchable(link))
            return Unexpected { ReleaseService::insecureLinkText(link) };
    }
    return Release { root.value("tag_name"_L1).toString(), *archiveURL, *sumURL };
}

DenoUpdater::InstallResult DenoUpdater::install(const Release& release, const QString& path) const
{
    const ReleaseService::FetchResult sum = ReleaseService::fetch(release.sumURL);
    if (!sum)
        return Unexpected { sum.error() };
    if (sum->status != 200)
        return Unexpected { unexpected(u"checksum"_s) };
    // The digest is settled before the archive is fetched, so an unusable checksum costs no large
    // download.
    const std::optional<QString> expected = digestIn(QString::fromUtf8(sum->body), *m_config.assetName);
    if (!expected)
        return Unexpected { unexpected(u"checksum"_s) };

    const ReleaseService::FetchResult zip = ReleaseService::fetch(release.archiveURL);
    if (!zip)
        return Unexpected { zip.error() };
    if (zip->status != 200)
        return Unexpected { unexpected(u"download"_s) };
    // Compared over the archive as it was received, before libarchive reads any of it.
    if (QString::fromLatin1(QCryptographicHash::hash(zip->body, QCryptographicHash::Sha256).toHex()) != *expected)
        return Unexpected { tr("The downloaded deno didn't match its published checksum.") };

    const Expected<QByteArray, QString> program = unpack(zip->body, m_config.maximumProgramSize);
    if (!program)
        return Unexpected { program.error() };

    // Staged beside the final path so that the rename below stays within one folder and can
    // replace the program in a single step.
    const QString staging = path + u".new"_s;
    QFile::remove(staging);
    {
        QSaveFile file(staging);
        if (!file.open(QIODevice::WriteOnly) || file.write(*program) != program->size() || !file.commit())
            return Unexpected { tr("Couldn't write %1 (%2).").arg(staging, file.errorString()) };
    }
    // The written file isn't executable by itself, and it must be before its version can be asked
    // for below.
    if (::chmod(QFile::encodeName(staging).constData(), 0755) != 0) {
        QFile::remove(staging);
        return Unexpected {
            tr("Couldn't make %1 executable (%2).").arg(staging, QString::fromLocal8Bit(std::strerror(errno)))
        };
    }
    // A trial run shows that the program works on this computer: for the tag “v2.5.6” it must
    // report “2.5.6”. No report at all is unequal too, and the staged file is removed.
    const std::optional<QString> reported = reportedVersion(staging, m_config.versionTimeLimit);
    if (reported != withoutV(release.tag)) {
        QFile::remove(staging);
        return Unexpected { tr("The downloaded deno didn't run correctly (reported %1, expected %2).")
                                .arg(reported.value_or(u"nothing"_s), withoutV(release.tag)) };
    }
    // std::rename replaces an existing file, which QFile::rename refuses to do. A deno that is
    // still running keeps its old file.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(staging);
        return Unexpected {
            tr("Couldn't put the new deno in place at %1 (%2).").arg(path, QString::fromLocal8Bit(std::strerror(errno)))
        };
    }
    return {};
}

} // namespace quillora

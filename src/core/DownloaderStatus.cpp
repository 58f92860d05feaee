// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloaderStatus.h"

#include "DenoUpdater.h"
#include "LaunchUpdateCheck.h"
#include "ToolLocator.h"
#include "ToolProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// The user's own file as the locator reads it: a leading "~" is the home folder.
QString chosenPath(const AppSettings& settings)
{
    const QString chosen = settings.tools.ytDlp.value_or(QString());
    // Only the tilde is cut and its slash kept, so with a home folder of /home/a, "~/bin/yt-dlp"
    // becomes "/home/a/bin/yt-dlp". A bare "~" or "~name/..." passes through unchanged.
    return chosen.startsWith(u"~/"_s) ? QDir::homePath() + chosen.mid(1) : chosen;
}

// A chosen file overrides the managed source only while it is executable. If it is deleted or
// loses its execute permission, this turns true again under the managed setting and check()
// resumes updating the own copy.
bool ownInUse(const AppSettings& settings)
{
    const bool chosenFile = ToolLocator::isExecutable(chosenPath(settings));
    return settings.ytDlpSource == DownloaderSource::managed && !chosenFile;
}

// What a check found, as the settings window says it; absent for a check that did nothing.
std::optional<std::pair<QString, bool>> describe(const YtDlpUpdater::Outcome& outcome)
{
    using Kind = YtDlpUpdater::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::upToDate:
        return std::pair { QCoreApplication::translate("DownloaderStatus", "Up to date."), false };
    case Kind::updated:
        // The two-argument arg() fills both places in one pass, so a "%2" inside the first version
        // text would not be replaced by the second.
        return std::pair {
            QCoreApplication::translate("DownloaderStatus", "Updated from %1 to %2.").arg(outcome.from, outcome.to),
            false
        };
    case Kind::installed:
        return std::pair { QCoreApplication::translate("DownloaderStatus", "Installed %1.").arg(outcome.to), false };
    case Kind::failed:
        return std::pair { outcome.message, true };
    // With no description, record() returns before touching the file, so the last result that did
    // say something stays for inspect() to show.
    case Kind::notDue:
    case Kind::notApplicable:
        return std::nullopt;
    }
    return std::nullopt;
}

void record(const YtDlpUpdater::Outcome& outcome)
{
    const auto described = describe(outcome);
    if (!described)
        return;
    // QSaveFile does not create folders, and a check that failed early may come before the folder
    // exists.
    QDir().mkpath(ToolLocator::managedDirectory());
    QSaveFile file(DownloaderStatus::lastCheckFile());
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The sentence is stored already translated, so it keeps the language in use at the time of
    // the check. The file's old content is replaced only on commit, so a reader never meets a
    // half-written one.
    file.write(QJsonDocument(QJsonObject {
                                 { u"time"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate) },
                                 { u"text"_s, described->first },
                                 { u"failed"_s, described->second },
                             })
                   .toJson());
    (void)file.commit();
}

} // namespace

QString DownloaderStatus::lastCheckFile()
{
    return ToolLocator::managedDirectory() + u"/last-check.json"_s;
}

std::optional<qint64> DownloaderStatus::ageInDays(const QDate& today) const
{
    return ytDlpVersion ? ToolProbe::ageInDays(*ytDlpVersion, today) : std::nullopt;
}

bool DownloaderStatus::isStale(const QDate& today) const
{
    const std::optional<qint64> age = ageInDays(today);
    // The limit itself still passes: 90 days is not stale, 91 is. An unknown age is never stale.
    return age && *age > staleAfterDays;
}

DownloaderStatus DownloaderStatus::inspect(const AppSettings& settings)
{
    DownloaderStatus status;
    status.channel = settings.ytDlpChannel;
    const QString managed = ToolLocator::managedDirectory();
    const QString ownCopy = managed + u"/yt-dlp"_s;
    const std::optional<QString> path = ToolLocator::locateDownloader(settings.ytDlpSource, settings.tools.ytDlp);
    if (path) {
        status.ytDlpPath = *path;
        status.ytDlpVersion = ToolProbe::ytDlpVersion(*path);
        // The chosen file is compared first, so a user who picked the own copy by its path gets
        // chosenFile, not own. The comparison is by text, which is why chosenPath() has to expand
        // "~/" first.
        if (*path == chosenPath(settings))
            status.origin = Origin::chosenFile;
        else if (*path == ownCopy)
            status.origin = Origin::own;
        else
            status.origin = Origin::system;
    }
    // This also holds when no downloader was found at all, since origin then keeps its default,
    // missing.
    status.ownMissing = ownInUse(settings) && status.origin != Origin::own;
    if (ToolLocator::isExecutable(managed + u'/' + YtDlpUpdater::previousName()))
        status.previousVersion = ToolProbe::ytDlpVersion(managed + u'/' + YtDlpUpdater::previousName());

    QFile last(lastCheckFile());
    if (last.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(last.readAll()).object();
        const QDateTime time = QDateTime::fromString(object.value("time"_L1).toString(), Qt::ISODate);
        // Unreadable JSON yields an empty object and so an invalid time. All three fields then
        // keep their defaults, and no text appears without its time.
        if (time.isValid()) {
            status.lastCheck = time;
            status.lastCheckText = object.value("text"_L1).toString();
            status.lastCheckFailed = object.value("failed"_L1).toBool();
        }
    }

    status.jsRuntime = JsRuntimes::findInstalled();
    if (!status.jsRuntime)
        status.jsRuntime = JsRuntimes::findOwn(managed);
    status.ffmpegPath = ToolLocator::locate(u"ffmpeg"_s, settings.tools.ffmpeg);
    if (status.ffmpegPath)
        status.ffmpegVersion = ToolProbe::ffmpegVersion(*status.ffmpegPath);
    return status;
}

YtDlpUpdater::Outcome DownloaderStatus::check(const AppSettings& settings, bool force, const Sink& sink)
{
    const bool own = ownInUse(settings);
    YtDlpUpdater::Outcome outcome = YtDlpUpdater::Outcome::notApplicable();
    if (own) {
        // record() runs on failures too, so inspect() can show them later.
        outcome = YtDlpUpdater(YtDlpUpdater::configFor(settings.ytDlpChannel)).updateIfDue(std::nullopt, force);
        record(outcome);
    }

    // Quillora's own deno only where our own yt-dlp runs and the computer offers no runtime it accepts.
    if (own && !JsRuntimes::findInstalled()) {
        const YtDlpUpdater::Outcome deno = DenoUpdater().updateIfDue(force);
        if (sink)
            sink((u"deno update check: "_s + LaunchUpdateCheck::line(deno) + u'\n').toUtf8());
    }
    return outcome;
}

} // namespace quillora

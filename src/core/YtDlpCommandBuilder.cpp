// SPDX-License-Identifier: GPL-3.0-or-later
#include "YtDlpCommandBuilder.h"

#include "ToolLocator.h"

namespace quillora::YtDlpCommandBuilder {

using namespace Qt::StringLiterals;

namespace {

// Whether the downloader can embed a cover picture into what this selection produces. It cannot for WAV or AIFF:
// asked to, it fails the whole run after converting ("Supported filetypes for thumbnail embedding are: ...") and
// leaves the picture behind as a stray file.
bool canCarryThumbnail(const FormatSelection& format)
{
    if (format.mode == FormatSelection::Mode::video || !format.audioFormat)
        return true;
    return *format.audioFormat != AudioFormat::wav && *format.audioFormat != AudioFormat::aiff;
}

QStringList audioOptions(const std::optional<AudioFormat>& audioFormat)
{
    if (audioFormat == AudioFormat::aiff) {
        // The downloader's audio-format option rejects "aiff" outright (exit 2, "invalid audio format"); re-encoding
        // the extracted audio into an AIFF container gives big-endian PCM, which is what AIFF means to everyone.
        return { u"--recode-video"_s, u"aiff"_s };
    }
    if (audioFormat) {
        if (const std::optional<QString> value = ytdlpValue(*audioFormat))
            return { u"--audio-format"_s, *value };
    }
    return { u"--audio-quality"_s, u"0"_s };
}

// `path` without its last component: "/usr/bin/ffmpeg" and "/usr/bin/ffmpeg/" give "/usr/bin", "/ffmpeg" gives "/",
// a bare name gives "".
QString containingDirectory(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? u"/"_s : path.left(slash);
}

QString videoFormatExpression(const std::optional<int>& maxVideoHeight)
{
    if (!maxVideoHeight || *maxVideoHeight <= 0)
        return u"bestvideo+bestaudio/best"_s;
    const QString height = QString::number(*maxVideoHeight);
    return u"bestvideo[height<="_s + height + u"]+bestaudio/best[height<="_s + height + u"]/best"_s;
}

// What the site offers at its best, when nothing matched the chosen format. For video: the best stream with video
// (with or without sound) and the best sound, else the single best file with video or sound. For audio: the best
// audio-only stream, else the best file that has sound, to extract it from.
const QString bestAvailableVideo = u"bv*+ba/b*"_s;
const QString bestAvailableAudio = u"ba/ba*"_s;

QString itemFields()
{
    return u"%(.{id,title,uploader,channel,webpage_url,url,extractor_key,extractor,duration,is_live,was_live,"
           u"live_status,view_count,release_date,upload_date,thumbnail,channel_url,uploader_url,availability,_has_drm,"
           u"playlist_index,playlist_title})j"_s;
}

QString formatFields()
{
    return u"%(formats.:.{format_id,format,format_note,ext,vcodec,acodec,height,width,tbr,vbr,abr,filesize,"
           u"filesize_approx,source_preference,has_drm})j"_s;
}

QString listFields()
{
    return u"%(.{id,title,playlist_count,webpage_url,extractor_key,uploader})j"_s;
}

// The downloader reads "BROWSER[+KEYRING][:PROFILE][::CONTAINER]" and takes a PROFILE with a "/" in it for the
// profile's folder, so a profile of any installation (Flatpak, Snap, a moved configuration folder) can be named, even
// to a downloader that only knows the classic folders.
QStringList cookieOptions(const std::optional<CookieSource>& cookies)
{
    if (!cookies)
        return {};
    if (const std::optional<QString>& file = cookies->filePath())
        return { u"--cookies"_s, *file };
    QString browser = ytdlpValue(*cookies->browser());
    if (const std::optional<QString>& profile = cookies->profileFolder())
        browser += u':' + *profile;
    return { u"--cookies-from-browser"_s, browser };
}

} // namespace

QString progressTemplate()
{
    // HLS and DASH downloads come in fragments and only ever know an estimated total, so the estimate stands in for a
    // missing exact total (otherwise their bar never fills). "d" prints a whole number of seconds: newer downloader
    // builds compute the time remaining as a fraction, which would not read as an integer. A missing value is still
    // printed as "NA".
    return u"download:"_s + progressPrefix
        + u"%(progress.status)s|%(progress.downloaded_bytes)s|%(progress.total_bytes,progress.total_bytes_estimate)d|"
          u"%(progress.speed)s|%(progress.eta)d"_s;
}

Command makeCommand(const QString& url, const FormatSelection& chosen, const QString& outputDirectory,
    const std::optional<QString>& toolOverride, const std::optional<CookieSource>& cookies,
    const std::optional<QString>& ffmpegLocation, const std::optional<int>& itemIndex,
    const QStringList& runtimeArguments, bool bestAvailable, bool lookUpOnly)
{
    FormatSelection format = chosen;
    if (bestAvailable) {
        // No height cap, and audio as it comes: a conversion could fail where the download did not.
        format.maxVideoHeight.reset();
        format.audioFormat.reset();
    }
    Command command;
    command.executable = ToolLocator::locate(u"yt-dlp"_s, toolOverride).value_or(u"/usr/local/bin/yt-dlp"_s);

    QStringList& arguments = command.arguments;
    // Warnings are not silenced: some name the cause of a failure that the error line does not (no JavaScript
    // runtime for YouTube's challenges). The engine keeps them out of the failure text.
    arguments << u"--newline"_s << u"--progress-template"_s << progressTemplate();
    // What the link is, printed as soon as the downloader knows: before downloading a single item, and for every
    // entry of a list as it is listed. Selected fields only: a whole item (every format's fragment list, every
    // caption's address) can run to megabytes.
    arguments << u"--print"_s << u"video:"_s + itemPrefix + itemFields() << u"--print"_s
              << u"video:"_s + formatsPrefix + formatFields() << u"--print"_s
              << u"video:"_s + subtitlesPrefix + u"%(subtitles)l|%(automatic_captions)l"_s << u"--print"_s
              << u"playlist:"_s + listPrefix + listFields();
    arguments << u"--print"_s << u"after_move:"_s + finishedFilePrefix + u"%(filepath)s"_s << u"--progress"_s;
    arguments << u"-P"_s << outputDirectory << u"-o"_s << workingStem + u".%(ext)s"_s;
    if (itemIndex) {
        arguments << u"--playlist-items"_s << QString::number(*itemIndex);
    } else {
        // Lists are listed flat and nothing in them is downloaded: an entry that is a link of its own is printed and
        // left alone, and an entry the list holds in full (videos embedded in one page) fails both filters, which
        // only a single video (no place in a list) or a flat entry (no formats yet) passes.
        arguments << u"--no-playlist"_s << u"--flat-playlist"_s << u"--match-filter"_s << u"!playlist_index"_s
                  << u"--match-filter"_s << u"!formats"_s;
    }
    if (ffmpegLocation && !ffmpegLocation->isEmpty()) {
        // The downloader takes the folder, where it also finds ffprobe next to ffmpeg.
        arguments << u"--ffmpeg-location"_s << containingDirectory(*ffmpegLocation);
    }
    if (format.writeDescription)
        arguments << u"--write-description"_s;
    if (!format.subtitleCodes.isEmpty()) {
        // Subtitles are always converted: SRT is what every player and editor reads.
        arguments << u"--write-subs"_s << u"--sub-langs"_s << format.subtitleCodes.join(u',') << u"--convert-subs"_s
                  << u"srt"_s;
    }
    if (format.mode == FormatSelection::Mode::audio) {
        if (bestAvailable)
            arguments << u"-f"_s << bestAvailableAudio;
        arguments << u"-x"_s << audioOptions(format.audioFormat);
    } else {
        arguments << u"-f"_s << (bestAvailable ? bestAvailableVideo : videoFormatExpression(format.maxVideoHeight))
                  << u"--merge-output-format"_s << u"mp4"_s;
    }
    if (format.embedMetadata) {
        arguments << u"--embed-metadata"_s;
        if (format.embedThumbnail && canCarryThumbnail(format))
            arguments << u"--embed-thumbnail"_s;
    }
    arguments << u"--no-mtime"_s << runtimeArguments;
    if (lookUpOnly)
        arguments << u"--simulate"_s;
    arguments << cookieOptions(cookies);
    arguments << u"--"_s << url;
    return command;
}

} // namespace quillora::YtDlpCommandBuilder

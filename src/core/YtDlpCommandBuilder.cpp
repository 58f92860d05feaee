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

Command makeCommand(const QString& url, const FormatSelection& format, const QString& outputDirectory,
    const std::optional<QString>& toolOverride, const std::optional<CookieBrowser>& cookiesFromBrowser,
    const std::optional<QString>& ffmpegLocation)
{
    Command command;
    command.executable = ToolLocator::locate(u"yt-dlp"_s, toolOverride).value_or(u"/usr/local/bin/yt-dlp"_s);

    QStringList& arguments = command.arguments;
    arguments << u"--newline"_s << u"--no-warnings"_s << u"--progress-template"_s << progressTemplate() << u"--print"_s
              << u"after_move:"_s + finishedFilePrefix + u"%(filepath)s"_s << u"--progress"_s;
    arguments << u"-P"_s << outputDirectory;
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
    if (format.mode == FormatSelection::Mode::audio)
        arguments << u"-x"_s << audioOptions(format.audioFormat);
    else
        arguments << u"-f"_s << videoFormatExpression(format.maxVideoHeight) << u"--merge-output-format"_s << u"mp4"_s;
    if (format.embedMetadata) {
        arguments << u"--embed-metadata"_s;
        if (format.embedThumbnail && canCarryThumbnail(format))
            arguments << u"--embed-thumbnail"_s;
    }
    arguments << u"--restrict-filenames"_s << u"--no-mtime"_s;
    if (cookiesFromBrowser)
        arguments << u"--cookies-from-browser"_s << ytdlpValue(*cookiesFromBrowser);
    arguments << u"--"_s << url;
    return command;
}

} // namespace quillora::YtDlpCommandBuilder

// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSamples.h"

#include "JsonCodec.h"

namespace quillora::test {

namespace {

// Appends the seed in decimal, so numbered(u"137+", 3) gives "137+3" and different seeds give
// different texts. `prefix` must end with a null character, as the u"" literals do.
QString numbered(const char16_t* prefix, int seed)
{
    return QString::fromUtf16(prefix) + QString::number(seed);
}

} // namespace

QDateTime sampleTime(int seed)
{
    // Each step of 61 seconds changes both the minute and the second: seed 0 is 14:07:09 and seed
    // 1 is 14:08:10. UTC keeps the result independent of the machine's time zone, and widening the
    // seed first keeps the product from overflowing an int.
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC).addSecs(static_cast<qint64>(seed) * 61);
}

MediaFormat fullMediaFormat(int seed)
{
    // The values are there to fill the fields, not to describe a real format: hasAudio is false
    // although abr is 128. Only formatId and tbr follow the seed.
    return MediaFormat {
        .formatId = numbered(u"137+", seed),
        .title = QStringLiteral("1920x1080 (1080p) – avc1"),
        .sourcePreference = QStringLiteral("https"),
        .ext = QStringLiteral("mp4"),
        .hasVideo = true,
        .hasAudio = false,
        .tbr = 4400 + seed,
        .vbr = 4300,
        .abr = 128,
        .height = 1080,
        .width = 1920,
        .videoCodec = QStringLiteral("avc1.640028"),
        .audioCodec = QStringLiteral("none"),
        .formatNote = QStringLiteral("1080p"),
        .isLive = false,
        .liveStatus = MediaFormat::LiveProgression::upcoming,
        .size = 1048576,
        .is_estimate = true,
        .use_final_extension = false,
        .priority = -2,
    };
}

MediaMetadata fullMetadata(int seed)
{
    // The title mixes quotes, a backslash, a line break and a character outside the 16-bit range,
    // which a writer must escape or encode correctly. The view count does not fit in 32 bits. The
    // lists hold full and sparse entries side by side: the second format sets only six fields and
    // the second subtitle track has no file type, so present and absent values are both covered
    // within one record.
    return MediaMetadata {
        .id = numbered(u"dQw4w9WgXcQ", seed),
        .title = QStringLiteral("Ein Lied \"mit\" Ümlauten / und \\ Zeichen\n\u263A \U0001F3B5"),
        .uploader = QStringLiteral("Channel"),
        .webpageURL = QStringLiteral("https://www.example.com/watch?v=1&t=2"),
        .extractor = QStringLiteral("youtube"),
        .service = QStringLiteral("YouTube"),
        .durationSeconds = 212,
        .isLive = false,
        .wasLive = true,
        .viewCount = 9'000'000'000LL,
        .lastUpdated = QStringLiteral("20240301"),
        .releaseDate = QStringLiteral("20240229"),
        .formats = { fullMediaFormat(seed),
            MediaFormat { .formatId = QStringLiteral("140"),
                .title = QStringLiteral("audio only"),
                .sourcePreference = QStringLiteral("https"),
                .ext = QStringLiteral("m4a"),
                .hasVideo = false,
                .hasAudio = true } },
        .subtitles = { SubtitleTrack { QStringLiteral("en"), false, QStringLiteral("vtt") },
            SubtitleTrack { QStringLiteral("de"), true, std::nullopt } },
        .thumbnail = QStringLiteral("https://i.example.com/vi/1/maxresdefault.jpg"),
        .channelURL = QStringLiteral("https://www.example.com/channel/UC1"),
        .uploaderURL = QStringLiteral("https://www.example.com/@channel"),
        .isMemberOnly = false,
        .drmProtected = true,
    };
}

FormatSelection fullFormatSelection()
{
    // Takes no seed, so every full job, history entry and settings record carries an equal
    // selection. Tests that need two different selections must change one themselves.
    return FormatSelection {
        .mode = FormatSelection::Mode::audio,
        .maxVideoHeight = 720,
        .audioFormat = AudioFormat::flac,
        .subtitleCodes = { QStringLiteral("en"), QStringLiteral("pt-BR") },
        .convertSubtitlesToSrt = false,
        .embedMetadata = false,
        .embedThumbnail = false,
        .writeDescription = true,
    };
}

DownloadProgress fullProgress(int seed)
{
    // For seed 0 the numbers fit together: 734,003,200 is exactly half of totalBytes, and the
    // other half at about 2.5 million bytes a second takes 293 whole seconds. The estimate differs
    // from totalBytes, so mixing up the two fields shows. The speed's fraction of .75 is exact in
    // binary and is not rounded.
    return DownloadProgress {
        .downloadedBytes = 734'003'200 + seed,
        .totalBytes = 1'468'006'400,
        .totalBytesEstimate = 1'470'000'000,
        .speedBytesPerSecond = 2'500'000.75,
        .estimatedSecondsRemaining = 293,
        .stage = QStringLiteral("Downloading"),
        .elapsedSeconds = 301,
        .isLive = false,
        .finalExtension = QStringLiteral("mkv"),
        .processing = true,
    };
}

DownloadJob fullJob(int seed)
{
    // All times derive from this one, which keeps them in order. The run lasts from second 2 to
    // second 303, the 301 seconds that fullProgress() reports as elapsed.
    const QDateTime created = sampleTime(seed);
    // The id is random on every call, so two jobs with the same seed are not equal; keep the
    // returned job to compare against. retryCount runs 1, 2, 3 and then 1 again for seeds 0 to 3,
    // so it is not zero for any seed from 0 up.
    return DownloadJob {
        .id = QUuid::createUuid(),
        .url = numbered(u"https://www.example.com/watch?v=video", seed),
        .metadata = fullMetadata(seed),
        .format = fullFormatSelection(),
        .state = JobState::failed,
        .progress = fullProgress(seed),
        .outputFiles = { numbered(u"/home/ann/Downloads/Video ", seed) + u".mkv",
            numbered(u"/home/ann/Downloads/Video ", seed) + u".en.srt" },
        .errorMessage = QStringLiteral("Quillora lost the connection to the site. Check your internet connection and "
                                       "press Retry."),
        .errorDetail = QStringLiteral("ERROR: [youtube] video: Unable to download webpage: <urlopen error [Errno -3] "
                                      "Temporary failure in name resolution> (caused by URLError)"),
        .notice = QStringLiteral("The chosen format wasn't offered, so Quillora downloaded the best available one."),
        .createdAt = created,
        .startedAt = created.addSecs(2),
        .completedAt = created.addSecs(303),
        .retryCount = 1 + seed % 3,
        .lastAttemptAt = created.addSecs(2),
    };
}

DownloadJob minimalJob(int seed)
{
    DownloadJob job = DownloadJob::create(numbered(u"https://example.org/v/", seed), FormatSelection::bestVideo());
    // Replaces whatever time create() set, so that the job's age depends on the seed alone and
    // falls on a whole second.
    job.createdAt = sampleTime(seed);
    return job;
}

HistoryEntry fullHistoryEntry(int seed)
{
    // Shared by outputFiles and primaryFile below, so the primary file is always one of the listed
    // outputs.
    const QString file = numbered(u"/home/ann/Downloads/Song ", seed) + u".flac";
    return HistoryEntry {
        .id = QUuid::createUuid(),
        .url = numbered(u"https://music.example.com/track/", seed),
        .displayTitle = numbered(u"Song ", seed),
        .outputFiles = { file, numbered(u"/home/ann/Downloads/Song ", seed) + u".description" },
        .primaryFile = file,
        .fileExtension = QStringLiteral("flac"),
        .format = fullFormatSelection(),
        .completedAt = sampleTime(seed),
        .service = QStringLiteral("Bandcamp"),
    };
}

HistoryEntry minimalHistoryEntry(int seed)
{
    // The absent values are spelled out to show that they are intended. As in fullHistoryEntry(),
    // the id is new on every call, while the URL and the time follow the seed.
    return HistoryEntry {
        .id = QUuid::createUuid(),
        .url = numbered(u"https://example.org/v/", seed),
        .displayTitle = QStringLiteral("example.org"),
        .outputFiles = {},
        .primaryFile = std::nullopt,
        .fileExtension = std::nullopt,
        .format = FormatSelection::bestVideo(),
        .completedAt = sampleTime(seed),
        .service = std::nullopt,
    };
}

AppSettings fullSettings()
{
    // Starts from the defaults, so a setting added to AppSettings later keeps its default here
    // until a line is added for it.
    AppSettings settings;
    settings.schemaVersion = 1;
    // The tilde is part of the stored text. The browser profile below uses an absolute path, so
    // both forms occur in one record.
    settings.outputDirectory = QStringLiteral("~/Media/Quillora");
    settings.organizeBySite = true;
    settings.defaultFormat = fullFormatSelection();
    settings.maxConcurrentDownloads = 8;
    settings.clipboardSuggestions = true;
    // The three paths are given by position, and swapping two of them would still compile.
    settings.tools
        = ToolPaths { QStringLiteral("/opt/yt-dlp"), QStringLiteral("/opt/ffmpeg"), QStringLiteral("/opt/ffprobe") };
    settings.preventSleep = false;
    settings.cookiesFromBrowser = CookieBrowser::vivaldi;
    settings.cookiesBrowserProfile = QStringLiteral("/home/ann/.config/vivaldi/Profile 2");
    settings.cookiesFile = QStringLiteral("~/Private/cookies.txt"); // stored, though the browser is in effect
    settings.appearance = Appearance::dark;
    return settings;
}

} // namespace quillora::test

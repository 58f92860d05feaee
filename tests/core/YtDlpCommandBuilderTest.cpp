// SPDX-License-Identifier: GPL-3.0-or-later
#include "YtDlpCommandBuilder.h"

#include "LocalMediaServer.h"
#include "ProgressParser.h"
#include "ToolLocator.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace quillora {
namespace {

using namespace Qt::StringLiterals;
using test::LocalMediaServer;
using test::runTool;
using test::ToolRun;

// The link and folder are plain text to the argument tests, which compare the built command
// without running it. The tests that do run it use the local server and a temporary folder.
const QString link = u"https://example.com/watch?v=1"_s;
const QString folder = u"/home/ann/Downloads/Quillora"_s;

// A missing limit means no height cap. The cases below expect the same arguments for 0 and for -5,
// so only a positive number reaches the format expression.
FormatSelection video(std::optional<int> maxHeight = std::nullopt)
{
    FormatSelection selection = FormatSelection::bestVideo();
    selection.maxVideoHeight = maxHeight;
    return selection;
}

// Starts from the best-video selection and changes only the mode and the format, so the embedding
// settings are the same defaults the video cases have.
FormatSelection audio(std::optional<AudioFormat> format)
{
    FormatSelection selection = FormatSelection::bestVideo();
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

// Works on its own copy and returns it, so a row of a case table can adjust one or two settings in
// a single expression.
FormatSelection with(FormatSelection selection, auto change)
{
    change(selection);
    return selection;
}

// Every command starts with the protocol options and the output folder.
QStringList printing()
{
    // The order counts, because whole lists are compared. Each printed line opens with its own
    // marker, which lets a reader of the output tell progress, media, formats, subtitles, lists
    // and finished files apart. In the progress template the comma names a fallback: when
    // total_bytes is missing, total_bytes_estimate is printed instead.
    return { u"--newline"_s, u"--progress-template"_s,
        u"download:BRPROG|%(progress.status)s|%(progress.downloaded_bytes)s|"
        u"%(progress.total_bytes,progress.total_bytes_estimate)d|%(progress.speed)s|%(progress.eta)d"_s,
        u"--print"_s,
        u"video:BRMETA|%(.{id,title,uploader,channel,webpage_url,url,extractor_key,extractor,duration,is_live,was_live,"
        u"live_status,view_count,release_date,upload_date,thumbnail,channel_url,uploader_url,availability,_has_drm,"
        u"playlist_index,playlist_title})j"_s,
        u"--print"_s,
        u"video:BRFMTS|%(formats.:.{format_id,format,format_note,ext,vcodec,acodec,height,width,tbr,vbr,abr,filesize,"
        u"filesize_approx,source_preference,has_drm})j"_s,
        u"--print"_s, u"video:BRSUBS|%(subtitles)l|%(automatic_captions)l"_s, u"--print"_s,
        u"playlist:BRLIST|%(.{id,title,playlist_count,webpage_url,extractor_key,uploader})j"_s, u"--print"_s,
        u"after_move:BRFILE|%(filepath)s"_s, u"--progress"_s, u"-P"_s, folder, u"-o"_s, u"media.%(ext)s"_s };
}

// Everything up to the format options: lists are listed flat, a video that names a list is the video alone.
QStringList head()
{
    // In yt-dlp "!field" means that the field is absent, and an entry passes when it meets at
    // least one of several match filters. A single video has no playlist_index and passes, and so
    // does a flat list entry without formats. Only an entry that has both is turned away.
    return printing()
        + QStringList { u"--no-playlist"_s, u"--flat-playlist"_s, u"--match-filter"_s, u"!playlist_index"_s,
              u"--match-filter"_s, u"!formats"_s };
}

TEST(YtDlpCommandBuilderTest, BuildsTheExactArgumentList)
{
    const QString bestVideo = u"bestvideo+bestaudio/best"_s;
    // The pieces are joined in a fixed order: format options, embedding, the file time option,
    // cookies, then "--" and the link. A new option has to be added at the place where the builder
    // emits it, or every comparison that includes it fails.
    const QStringList videoTail = { u"--merge-output-format"_s, u"mp4"_s };
    const QStringList embedBoth = { u"--embed-metadata"_s, u"--embed-thumbnail"_s };
    const QStringList end = { u"--no-mtime"_s };
    struct Case {
        const char* name;
        FormatSelection format;
        std::optional<CookieSource> cookies;
        std::optional<QString> ffmpeg;
        QStringList afterHead; // everything after "-P <folder>"
        // Defaults to the shared link, so only a row that is about the link itself has to give
        // one.
        QString url = link;
    };
    // The ffmpeg setting names the program, while the option is given its folder:
    // /opt/tools/bin/ffmpeg becomes /opt/tools/bin, and /ffmpeg becomes / rather than an empty
    // text. An empty setting adds no option. A cap of 1080 appears in the first two choices of the
    // expression, and the final "best" has none, so a video that exists only in larger sizes is
    // still accepted.
    const Case cases[] = {
        { "best video", video(), {}, {},
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end + QStringList { u"--"_s, link } },
        { "capped video, cookies, ffmpeg", video(1080), CookieBrowser::chrome, u"/opt/tools/bin/ffmpeg"_s,
            QStringList { u"--ffmpeg-location"_s, u"/opt/tools/bin"_s, u"-f"_s,
                u"bestvideo[height<=1080]+bestaudio/best[height<=1080]/best"_s }
                + videoTail + embedBoth + end
                + QStringList { u"--cookies-from-browser"_s, u"chrome"_s, u"--"_s, link } },
        { "720 cap", video(720), CookieBrowser::edge, u"/ffmpeg"_s,
            QStringList {
                u"--ffmpeg-location"_s, u"/"_s, u"-f"_s, u"bestvideo[height<=720]+bestaudio/best[height<=720]/best"_s }
                + videoTail + embedBoth + end + QStringList { u"--cookies-from-browser"_s, u"edge"_s, u"--"_s, link } },
        { "zero cap, empty ffmpeg", video(0), {}, u""_s,
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end + QStringList { u"--"_s, link } },
        { "negative cap", video(-5), {}, {},
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end + QStringList { u"--"_s, link } },
        { "audio, no format", audio({}), {}, {},
            QStringList { u"-x"_s, u"--audio-quality"_s, u"0"_s } + embedBoth + end + QStringList { u"--"_s, link } },
        { "audio original", audio(AudioFormat::original), {}, {},
            QStringList { u"-x"_s, u"--audio-quality"_s, u"0"_s } + embedBoth + end + QStringList { u"--"_s, link } },
        { "audio mp3", audio(AudioFormat::mp3), {}, {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"mp3"_s } + embedBoth + end + QStringList { u"--"_s, link } },
        { "audio m4a", audio(AudioFormat::m4a), {}, {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"m4a"_s } + embedBoth + end + QStringList { u"--"_s, link } },
        { "audio flac", audio(AudioFormat::flac), CookieBrowser::firefox, {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"flac"_s } + embedBoth + end
                + QStringList { u"--cookies-from-browser"_s, u"firefox"_s, u"--"_s, link } },
        { "audio opus", audio(AudioFormat::opus), {}, {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"opus"_s } + embedBoth + end + QStringList { u"--"_s, link } },
        // WAV and AIFF cannot carry a picture: the thumbnail is left out rather than failing the run.
        { "audio wav", audio(AudioFormat::wav), {}, {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"wav"_s, u"--embed-metadata"_s } + end
                + QStringList { u"--"_s, link } },
        { "audio aiff", audio(AudioFormat::aiff), {}, u"/usr/bin/ffmpeg"_s,
            QStringList {
                u"--ffmpeg-location"_s, u"/usr/bin"_s, u"-x"_s, u"--recode-video"_s, u"aiff"_s, u"--embed-metadata"_s }
                + end + QStringList { u"--"_s, link } },
        { "thumbnail without metadata", with(video(), [](auto& f) { f.embedMetadata = false; }), {}, {},
            QStringList { u"-f"_s, bestVideo } + videoTail + end + QStringList { u"--"_s, link } },
        { "metadata without thumbnail", with(audio(AudioFormat::mp3), [](auto& f) { f.embedThumbnail = false; }), {},
            {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"mp3"_s, u"--embed-metadata"_s } + end
                + QStringList { u"--"_s, link } },
        { "subtitles and description",
            with(video(),
                [](auto& f) {
                    // The codes become one value joined by commas in the order given, here en,de.
                    f.subtitleCodes = { u"en"_s, u"de"_s };
                    f.convertSubtitlesToSrt = false;
                    f.writeDescription = true;
                    // Switching the metadata off takes the thumbnail with it: the expected list
                    // for this row holds neither embedding option, although embedThumbnail is not
                    // touched.
                    f.embedMetadata = false;
                }),
            {}, {},
            QStringList { u"--write-description"_s, u"--write-subs"_s, u"--sub-langs"_s, u"en,de"_s,
                u"--convert-subs"_s, u"srt"_s, u"-f"_s, bestVideo }
                + videoTail + end + QStringList { u"--"_s, link } },
        // A profile goes by its folder, which the downloader tells from a profile's name by its "/"; spaces and a
        // single colon stay part of it.
        { "cookies of a browser profile", audio(AudioFormat::mp3),
            CookieSource(CookieBrowser::chromium, u"/home/me/snap/chromium/common/chromium/Profile 1"_s), {},
            QStringList { u"-x"_s, u"--audio-format"_s, u"mp3"_s } + embedBoth + end
                + QStringList { u"--cookies-from-browser"_s,
                    u"chromium:/home/me/snap/chromium/common/chromium/Profile 1"_s, u"--"_s, link } },
        { "cookies of a profile with a colon in its folder", video(),
            CookieSource(CookieBrowser::firefox, u"/home/me/.mozilla/firefox/a:b.default"_s), {},
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end
                + QStringList { u"--cookies-from-browser"_s, u"firefox:/home/me/.mozilla/firefox/a:b.default"_s,
                    u"--"_s, link } },
        { "cookies file", video(), CookieSource::file(u"/dev/fd/3"_s), {},
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end
                + QStringList { u"--cookies"_s, u"/dev/fd/3"_s, u"--"_s, link } },
        { "link that looks like an option", video(), {}, {},
            QStringList { u"-f"_s, bestVideo } + videoTail + embedBoth + end
                + QStringList { u"--"_s, u"--exec=rm -rf ~"_s },
            u"--exec=rm -rf ~"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fourth argument is the user's own downloader. It is left out because this test looks
        // at the arguments and not at which program is started.
        const Command command
            = YtDlpCommandBuilder::makeCommand(c.url, c.format, folder, std::nullopt, c.cookies, c.ffmpeg);
        EXPECT_EQ(command.arguments, head() + c.afterHead) << command.arguments.join(u' ').toStdString();

        // A look-up is the same run that downloads nothing: one option more, among the options (before "--"), so
        // what it finds out is what the download would find.
        const Command lookUp = YtDlpCommandBuilder::makeCommand(
            c.url, c.format, folder, std::nullopt, c.cookies, c.ffmpeg, std::nullopt, {}, false, true);
        EXPECT_EQ(lookUp.executable, command.executable);
        QStringList withoutSimulate = lookUp.arguments;
        // removeAll() returns how many entries it took out, so this proves the option is there
        // exactly once. It also leaves the copy ready for the comparison with the plain command.
        EXPECT_EQ(withoutSimulate.removeAll(u"--simulate"_s), 1) << lookUp.arguments.join(u' ').toStdString();
        EXPECT_EQ(withoutSimulate, command.arguments);
        // indexOf() matches whole entries, so options that merely begin with two dashes are not
        // mistaken for the separator. Whatever follows "--" is read as a link, and an option
        // placed there would have no effect.
        EXPECT_LT(lookUp.arguments.indexOf(u"--simulate"_s), lookUp.arguments.lastIndexOf(u"--"_s));
    }
}

// When the site did not offer the chosen format: the best it has, without the height cap, the audio unconverted (and
// so able to carry the thumbnail again).
TEST(YtDlpCommandBuilderTest, TheBestAvailableDropsTheCapAndTheConversion)
{
    const QStringList embedBoth = { u"--embed-metadata"_s, u"--embed-thumbnail"_s };
    // The same tail serves the WAV row too. Nothing is converted to WAV in this mode, so the
    // thumbnail does not have to be left out.
    const QStringList tail = embedBoth + QStringList { u"--no-mtime"_s, u"--"_s, link };
    const struct {
        const char* name;
        FormatSelection format;
        QStringList afterHead;
    } cases[] = {
        { "capped video", video(720),
            QStringList { u"-f"_s, u"bv*+ba/b*"_s, u"--merge-output-format"_s, u"mp4"_s } + tail },
        { "best video", video(), QStringList { u"-f"_s, u"bv*+ba/b*"_s, u"--merge-output-format"_s, u"mp4"_s } + tail },
        { "mp3", audio(AudioFormat::mp3),
            QStringList { u"-f"_s, u"ba/ba*"_s, u"-x"_s, u"--audio-quality"_s, u"0"_s } + tail },
        { "wav", audio(AudioFormat::wav),
            QStringList { u"-f"_s, u"ba/ba*"_s, u"-x"_s, u"--audio-quality"_s, u"0"_s } + tail },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ninth argument asks for the best available. In yt-dlp's format language bv* may be a
        // video format that already contains sound, and b* accepts a format with either kind of
        // stream, so the expression also matches media that offers only one of them.
        const Command command = YtDlpCommandBuilder::makeCommand(link, c.format, folder, {}, {}, {}, {}, {}, true);
        EXPECT_EQ(command.arguments, head() + c.afterHead) << command.arguments.join(u' ').toStdString();
    }
}

TEST(YtDlpCommandBuilderTest, AnItemOfAListIsPickedByItsPlaceWithoutListingTheList)
{
    const Command command = YtDlpCommandBuilder::makeCommand(link, video(), folder, {}, {}, {}, 3);
    // Built from printing() and not from head(): picking one item replaces the options that list a
    // playlist flat and the filters that go with them.
    const QStringList expected = printing() + QStringList { u"--playlist-items"_s, u"3"_s };
    EXPECT_EQ(command.arguments.mid(0, expected.size()), expected);
    EXPECT_FALSE(command.arguments.contains(u"--flat-playlist"_s));
    // The end of the list is checked by itself, because the format options in between are covered
    // by the exact comparisons above.
    EXPECT_EQ(command.arguments.mid(command.arguments.size() - 2), (QStringList { u"--"_s, link }));
}

TEST(YtDlpCommandBuilderTest, StartsTheUsersDownloaderWhenItIsExecutable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tool = dir.filePath(u"my-yt-dlp"_s);
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The execute bit is added to the permissions the new file already has. It makes the
    // difference between this path being used and being passed over.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));

    EXPECT_EQ(YtDlpCommandBuilder::makeCommand(link, video(), folder, tool, {}, {}).executable, tool);
    // A user path that is no program is passed over for the one the search finds.
    const QString found = ToolLocator::locate(u"yt-dlp"_s, std::nullopt).value_or(u"/usr/local/bin/yt-dlp"_s);
    // The folder exists but is no program. When the search finds nothing either, the builder is
    // expected to name /usr/local/bin/yt-dlp, so the test gives the same answer on a machine
    // without the downloader.
    EXPECT_EQ(YtDlpCommandBuilder::makeCommand(link, video(), folder, dir.path(), {}, {}).executable, found);
}

// The built command against the real downloader and ffmpeg, downloading from a web site on this machine.
class YtDlpCommandBuilderRealTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so a missing ffmpeg shows up as
    // one clear message and not as a series of failed downloads.
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.errorString().toStdString();
        ASSERT_TRUE(output.isValid());
        ffmpeg = ToolLocator::locate(u"ffmpeg"_s, std::nullopt);
        ASSERT_TRUE(ffmpeg) << "ffmpeg is needed for these tests";
    }

    // Builds the command just as the argument tests do, but with the real ffmpeg and the temporary
    // folder, and runs it to the end. The caller checks the exit code, since some details are
    // worth printing only on failure.
    ToolRun download(const QString& url, const FormatSelection& format, bool bestAvailable = false)
    {
        const Command command = YtDlpCommandBuilder::makeCommand(
            url, format, output.path(), std::nullopt, std::nullopt, ffmpeg, std::nullopt, {}, bestAvailable);
        return test::runCommand(command);
    }

    // The final files the downloader announced.
    static QStringList finishedFiles(const ToolRun& run)
    {
        // The marker comes from the after_move print option, which fires once a file is at its
        // final place, so files that were merged or converted away are not announced. The path is
        // what remains of the line after the marker.
        QStringList files;
        for (const QString& line : run.outputLines) {
            if (line.startsWith(YtDlpCommandBuilder::finishedFilePrefix))
                files << line.mid(YtDlpCommandBuilder::finishedFilePrefix.size()).trimmed();
        }
        return files;
    }

    QStringList filesInOutput() const { return QDir(output.path()).entryList(QDir::Files); }

    static QString probe(const QString& file, const QString& entries)
    {
        // With csv=p=0 ffprobe prints bare values, one line per stream. Joining the lines with
        // spaces turns an MP3 with a picture into "mp3 mjpeg", which one text comparison can
        // check.
        const ToolRun run
            = runTool(u"ffprobe"_s, { u"-v"_s, u"error"_s, u"-show_entries"_s, entries, u"-of"_s, u"csv=p=0"_s, file });
        return run.outputLines.join(u' ');
    }

    // The fixture is created anew for each test, so no test sees the server or the files of
    // another. Cases within one test do share them.
    LocalMediaServer server;
    QTemporaryDir output;
    std::optional<QString> ffmpeg;
};

TEST_F(YtDlpCommandBuilderRealTest, AudioFormatsFromAPageWithAThumbnail)
{
    struct Case {
        AudioFormat format;
        QString extension;
        QString container; // as ffprobe names it
        QString codecs; // every stream's codec, in order
    };
    const Case cases[] = {
        // The downloader has no "aiff" audio format; this must still give a real AIFF file.
        { AudioFormat::aiff, u"aiff"_s, u"aiff"_s, u"pcm_s16be"_s },
        // WAV cannot hold the page's thumbnail; asking to embed it would fail the run.
        { AudioFormat::wav, u"wav"_s, u"wav"_s, u"pcm_s16le"_s },
        // MP3 can, and still gets it.
        { AudioFormat::mp3, u"mp3"_s, u"mp3"_s, u"mp3 mjpeg"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        // The cases share one output folder, so it is emptied and made again each time. Otherwise
        // the file of the previous case would still be there when the listing is compared.
        ASSERT_TRUE(QDir(output.path()).removeRecursively() && QDir().mkpath(output.path()));

        const ToolRun run = download(server.videoPageUrl(), audio(c.format));
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        const QStringList files = finishedFiles(run);
        ASSERT_EQ(files.size(), 1) << run.transcript();
        EXPECT_EQ(QFileInfo(files[0]).suffix(), c.extension);
        EXPECT_EQ(QFileInfo(files[0]).absolutePath(), output.path());
        // Nothing but the final file is left: no stray thumbnail, no intermediate download.
        EXPECT_EQ(filesInOutput(), QStringList { QFileInfo(files[0]).fileName() }) << run.transcript();
        // The extension alone would not show a conversion, since a file can carry any name. The
        // container and the codecs are read from the data itself.
        EXPECT_EQ(probe(files[0], u"format=format_name"_s), c.container);
        EXPECT_EQ(probe(files[0], u"stream=codec_name"_s), c.codecs);
    }
}

// The downloader takes the expressions of the best available format and fetches the page's clip with them.
TEST_F(YtDlpCommandBuilderRealTest, TheBestAvailableFormatDownloads)
{
    // The second row asks for MP3 and expects m4a: the conversion is dropped in this mode, so the
    // sound keeps the form the page offers.
    const std::pair<FormatSelection, QString> cases[] = {
        { video(360), u"mp4"_s }, { audio(AudioFormat::mp3), u"m4a"_s }, // the clip's AAC sound as it comes
    };
    for (const auto& [format, extension] : cases) {
        SCOPED_TRACE(extension.toStdString());
        ASSERT_TRUE(QDir(output.path()).removeRecursively() && QDir().mkpath(output.path()));
        const ToolRun run = download(server.videoPageUrl(), format, true);
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        const QStringList files = finishedFiles(run);
        ASSERT_EQ(files.size(), 1) << run.transcript();
        EXPECT_EQ(QFileInfo(files[0]).suffix(), extension) << run.transcript();
    }
}

// A look-up of a page prints what the page offers and downloads nothing: no progress, no file, no finished-file line.
// A list is listed just as by the downloading run.
TEST_F(YtDlpCommandBuilderRealTest, ALookUpNamesTheMediaAndDownloadsNothing)
{
    const struct {
        QString url;
        QString prefix; // of the line that says what the link is
        QString title;
    } cases[] = {
        { server.videoPageUrl(), YtDlpCommandBuilder::itemPrefix.toString(), u"Test Pattern Clip"_s },
        { server.feedUrl(2, 0, u"Looked Up"_s), YtDlpCommandBuilder::listPrefix.toString(), u"Looked Up"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // The look-up gets the same output folder a download would, so a file written by mistake
        // would be seen by the check at the end of the loop.
        const Command command = YtDlpCommandBuilder::makeCommand(
            c.url, video(), output.path(), std::nullopt, std::nullopt, ffmpeg, std::nullopt, {}, false, true);
        const ToolRun run = test::runCommand(command);
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        const auto said = std::find_if(run.outputLines.begin(), run.outputLines.end(),
            [&](const QString& line) { return line.startsWith(c.prefix); });
        ASSERT_NE(said, run.outputLines.end()) << run.transcript();
        // The title is looked for as raw text, including the space that follows the colon in the
        // printed JSON. The closing quote makes sure the title ends there.
        EXPECT_TRUE(said->contains(u"\"title\": \""_s + c.title + u'"')) << said->toStdString();
        // The page's clip is asked for once, as the downloading run does, to learn what it is; its data is never
        // read: no progress, no file.
        const bool progress = std::any_of(run.outputLines.begin(), run.outputLines.end(),
            [](const QString& line) { return line.startsWith(YtDlpCommandBuilder::progressPrefix); });
        EXPECT_FALSE(progress) << run.transcript();
        EXPECT_TRUE(finishedFiles(run).isEmpty()) << run.transcript();
        // Wider than filesInOutput(): hidden entries and folders count too, so a partial or
        // temporary download would also be noticed.
        EXPECT_TRUE(QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
}

TEST_F(YtDlpCommandBuilderRealTest, FragmentedStreamReportsATotal)
{
    // The size of a stream made of fragments is not known beforehand. This is the case for which
    // the progress template falls back to the estimated total.
    const ToolRun run = download(server.hlsUrl(), video());
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    ASSERT_EQ(finishedFiles(run).size(), 1) << run.transcript();
    EXPECT_EQ(QFileInfo(finishedFiles(run)[0]).suffix(), u"mp4"_s);

    int downloading = 0;
    bool finished = false;
    for (const QString& line : run.outputLines) {
        if (!line.startsWith(YtDlpCommandBuilder::progressPrefix))
            continue;
        // Every progress line has to parse and carry a positive total, the first one included, not
        // just the last.
        const std::optional<ParsedProgress> progress = ProgressParser::parse(line);
        ASSERT_TRUE(progress) << line.toStdString();
        ASSERT_TRUE(progress->totalBytes) << line.toStdString();
        EXPECT_GT(*progress->totalBytes, 0) << line.toStdString();
        ASSERT_TRUE(progress->downloadedBytes) << line.toStdString();
        if (progress->status == u"downloading")
            ++downloading;
        // Once true it stays true, so lines that follow the finishing one do not matter.
        finished = finished || progress->isFinished();
    }
    // More than one such line shows that progress is reported along the way and not just once.
    EXPECT_GT(downloading, 1) << run.transcript();
    EXPECT_TRUE(finished) << run.transcript();
}

} // namespace
} // namespace quillora

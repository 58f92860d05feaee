// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureAdvisor.h"

#include "TestPaths.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

using namespace quillora;
using namespace Qt::StringLiterals;
using FailureAdvisor::Diagnosis;
using FailureAdvisor::Kind;

namespace quillora::FailureAdvisor {
void PrintTo(const Diagnosis& d, std::ostream* os)
{
    *os << rawValue(d.kind).toStdString() << ": \"" << d.message.toStdString() << '"';
}
} // namespace quillora::FailureAdvisor

namespace {

const QString notFoundMessage
    = u"The video couldn't be found. It may have been removed or made private, or the link may be incomplete."_s;
const QString networkMessage = u"Couldn't reach the site. Check your internet connection, then press Retry."_s;
const QString ffmpegMessage = u"FFmpeg is needed to finish this download. Install it with your package manager (for "
                              u"example: sudo apt install ffmpeg) or set its location in Settings."_s;
const QString drmMessage = u"This video is protected by DRM, so it can't be downloaded."_s;
const QString regionMessage = u"This video isn't available in your region."_s;
const QString offlineMessage = u"The stream isn't live right now. Press Retry once it has started."_s;
const QString forbiddenMessage
    = u"The site refused the download (HTTP 403). Some sites only allow playback inside their own pages."_s;
const QString signInWithoutBrowser = u"This site only shows the video to a signed-in visitor. Sign in to it in your "
                                     u"browser, choose that browser under Settings › Use cookies from, then press "
                                     u"Retry."_s;

const QString botCheckWithoutBrowser = u"The site wants to be sure you're not a bot. Sign in to it in your browser, "
                                       u"choose that browser under Settings › Use cookies from, then press Retry."_s;
const QString rateLimitedMessage = u"The site is turning requests away because too many came from this computer. Wait "
                                   u"a few minutes, then press Retry. Quillora waits a minute before its next download "
                                   u"from this site."_s;
const QString javascriptRuntimeMessage
    = u"YouTube now needs a JavaScript runtime, and yt-dlp couldn't use one. Quillora's own copy of yt-dlp brings "
      u"deno along: check that yt-dlp is set to Quillora's own in Settings › Downloader, or install deno, then press "
      u"Retry."_s;
const QString formatUnavailableMessage = u"The site doesn't offer this video in the chosen format, nor in any other "
                                         u"that Quillora could download."_s;
const QString cutShortMessage
    = u"The server stopped sending before the file was complete. Press Retry to download the rest."_s;
const QString damagedFileMessage = u"The downloaded file is incomplete or damaged, most likely because the server "
                                   u"stopped sending early. Press Retry to download it again."_s;
const QString diskFullGeneric = u"The disk is full. Free up some space on it, then press Retry."_s;

QString botCheckWith(const QString& browser)
{
    return u"The site wants to be sure you're not a bot. Sign in to the site in "_s + browser
        + u", then press Retry."_s;
}

QString signInWith(const QString& browser)
{
    return u"This site only shows the video to a signed-in visitor. Sign in to the site in "_s + browser
        + u", then press Retry."_s;
}

QString cookiesUnreadableFor(const QString& browser)
{
    return u"Quillora couldn't read "_s + browser + u"'s cookies. Check that "_s + browser
        + u" is installed and has been opened at least once, unlock your keyring if your desktop asks, or pick "
          u"another browser in Settings."_s;
}

// ---- Real output of the downloader -------------------------------------------------------------------------

// A captured run: header lines ("cookies:", "link:" when the job's link matters, "kind:", "message:", "#"
// comments), a blank line, then the downloader's standard error exactly as it printed it.
struct Capture {
    std::optional<CookieBrowser> cookies;
    QString link;
    Kind kind = Kind::other;
    QString message;
    QString standardError;
};

Capture loadCapture(const QString& name)
{
    QFile file(quillora::test::testSourceDir() + u"/core/fixtures/advisor/"_s + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString content = QString::fromUtf8(file.readAll());
    const qsizetype split = content.indexOf(u"\n\n"_s);
    EXPECT_GT(split, 0) << name.toStdString() << " has no header";

    Capture capture;
    capture.standardError = content.mid(split + 2);
    for (const QString& line : content.left(split).split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const QString key = line.section(u": "_s, 0, 0);
        const QString value = line.section(u": "_s, 1);
        if (key == u"cookies") {
            capture.cookies = fromRawValue<CookieBrowser>(value);
            EXPECT_TRUE(value == u"none" || capture.cookies) << name.toStdString() << ": " << value.toStdString();
        } else if (key == u"link") {
            capture.link = value;
        } else if (key == u"kind") {
            const auto kind = fromRawValue<Kind>(value);
            EXPECT_TRUE(kind) << name.toStdString() << ": " << value.toStdString();
            capture.kind = kind.value_or(Kind::other);
        } else if (key == u"message") {
            capture.message = value;
        } else {
            ADD_FAILURE() << name.toStdString() << ": unknown header " << line.toStdString();
        }
    }
    return capture;
}

// What the download engine hands over for a failed run: the standard-error lines trimmed, empty ones dropped, the
// warnings apart from the rest; the rest joined by line feeds, beyond 500 characters the first 200 and the last 297
// around an ellipsis line, so that the last line of a long traceback (the one that names the cause) survives. The
// captures are ASCII where they are that long, so characters and UTF-16 units agree here.
struct HandedOver {
    QString text;
    QStringList warnings;
};

HandedOver engineFailureText(const QString& standardError)
{
    QStringList lines;
    QStringList warnings;
    for (const QString& line : standardError.split(u'\n')) {
        if (const QString trimmed = line.trimmed(); trimmed.startsWith(u"WARNING:"_s))
            warnings << trimmed;
        else if (!trimmed.isEmpty())
            lines << trimmed;
    }
    const QString joined = lines.join(u'\n').trimmed();
    if (joined.size() <= 500)
        return { joined, warnings };
    return { joined.first(200) + u"\n…\n"_s + joined.last(297), warnings };
}

enum class Form { asPrinted, asHandedOverByEngine };

struct CaptureCase {
    const char* file;
    Form form;
};

void PrintTo(const CaptureCase& c, std::ostream* os)
{
    *os << c.file << (c.form == Form::asPrinted ? " as printed" : " as handed over");
}

class RealOutputTest : public testing::TestWithParam<CaptureCase> { };

TEST_P(RealOutputTest, GivesTheRecordedDiagnosis)
{
    const Capture capture = loadCapture(QString::fromUtf8(GetParam().file));
    ASSERT_FALSE(capture.standardError.trimmed().isEmpty());
    const HandedOver run = GetParam().form == Form::asPrinted ? HandedOver { capture.standardError, {} }
                                                              : engineFailureText(capture.standardError);
    EXPECT_EQ(FailureAdvisor::diagnose(run.text, capture.cookies, { capture.link, run.warnings }),
        (Diagnosis { capture.kind, capture.message }));
}

const char* const captures[] = {
    "http-404.txt",
    "http-403.txt",
    "http-500.txt",
    "connection-refused.txt",
    "unknown-host.txt",
    "unsupported-page.txt",
    "ffmpeg-location-missing.txt",
    "ffmpeg-not-on-path.txt",
    "firefox-no-profile.txt",
    "chrome-no-profile.txt",
    "chrome-kwallet-missing.txt",
    "chrome-secretstorage-missing.txt",
    "safari-unsupported-platform.txt",
    "youtube-bot-check.txt",
    "youtube-bot-check-with-cookies.txt",
    "http-429.txt",
    "youtube-rate-limited.txt",
    "youtube-no-javascript-runtime.txt",
    "youtube-challenge-not-solved.txt",
    "format-unavailable.txt",
    "no-data-blocks.txt",
    "cut-short.txt",
    "file-cut-without-length.txt",
    "disk-full.txt",
};

std::vector<CaptureCase> captureCases()
{
    std::vector<CaptureCase> cases;
    for (const char* file : captures) {
        cases.push_back({ file, Form::asPrinted });
        cases.push_back({ file, Form::asHandedOverByEngine });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Downloader, RealOutputTest, testing::ValuesIn(captureCases()));

// The cookie tracebacks are the reason the engine keeps the tail of long output: make sure the captures are
// long enough that the handed-over rows above really test the shortened form.
TEST(RealOutputTest, CookieTracebacksAreShortenedByTheEngine)
{
    for (const char* file : { "firefox-no-profile.txt", "chrome-no-profile.txt" }) {
        const QString handedOver = engineFailureText(loadCapture(QString::fromUtf8(file)).standardError).text;
        EXPECT_TRUE(handedOver.contains(u"\n…\n"_s)) << file;
        EXPECT_FALSE(handedOver.contains(u"YoutubeDL.py"_s)) << file << ": the traceback middle should be cut";
    }
}

// ---- Patterns, their groups and their order ----------------------------------------------------------------

struct DiagnoseCase {
    const char* why;
    QString text;
    std::optional<CookieBrowser> cookies;
    Diagnosis expected;
};

void PrintTo(const DiagnoseCase& c, std::ostream* os)
{
    *os << c.why;
}

class DiagnoseTest : public testing::TestWithParam<DiagnoseCase> { };

TEST_P(DiagnoseTest, Diagnoses)
{
    EXPECT_EQ(FailureAdvisor::diagnose(GetParam().text, GetParam().cookies), GetParam().expected);
}

const DiagnoseCase diagnoseCases[] = {
    { "empty text", u""_s, std::nullopt, { Kind::other, u"The download failed."_s } },
    { "only line feeds", u"\n\n\n"_s, CookieBrowser::firefox, { Kind::other, u"The download failed."_s } },
    { "engine exit text comes back unchanged", u"engine exited with status 1"_s, std::nullopt,
        { Kind::other, u"engine exited with status 1"_s } },
    { "engine exit text without a status", u"engine exited with status ?"_s, CookieBrowser::chrome,
        { Kind::other, u"engine exited with status ?"_s } },

    // The cookie group is tested only when cookies were read, and then wins over everything.
    { "keychain with a browser", u"ERROR: cannot access the Keychain"_s, CookieBrowser::edge,
        { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Microsoft Edge"_s) } },
    { "keychain without a browser", u"ERROR: cannot access the Keychain"_s, std::nullopt,
        { Kind::other, u"cannot access the Keychain"_s } },
    { "operation not permitted with a browser", u"ERROR: [Errno 1] Operation not permitted: '/x/Cookies'"_s,
        CookieBrowser::safari, { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Safari"_s) } },
    { "operation not permitted without a browser", u"ERROR: [Errno 1] Operation not permitted: '/x/Cookies'"_s,
        std::nullopt, { Kind::other, u"Operation not permitted: '/x/Cookies'"_s } },
    { "GNOME Keyring locked", u"ERROR: failed to read from keyring"_s, CookieBrowser::chromium,
        { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Chromium"_s) } },
    { "GNOME Keyring text without a browser", u"ERROR: failed to read from keyring"_s, std::nullopt,
        { Kind::other, u"failed to read from keyring"_s } },
    { "secretstorage missing", u"ERROR: secretstorage not available as the `secretstorage` module is not installed."_s,
        CookieBrowser::brave, { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Brave"_s) } },
    { "kwallet-query missing",
        u"ERROR: kwallet-query command not found. KWallet and kwallet-query must be installed to read from KWallet."_s,
        CookieBrowser::vivaldi, { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Vivaldi"_s) } },
    { "cookie failure wins over every later group",
        u"DRM. Sign in to confirm. ffmpeg not found. Could not find opera cookies database"_s, CookieBrowser::opera,
        { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Opera"_s) } },
    { "with cookies but no cookie pattern, later groups decide", u"ERROR: ffmpeg not found"_s, CookieBrowser::chrome,
        { Kind::ffmpegMissing, ffmpegMessage } },

    // FFmpeg before not-found; DRM before sign-in; sign-in before region and not-found.
    { "ffmpeg not found is no missing video", u"ERROR: ffmpeg not found. Please install"_s, std::nullopt,
        { Kind::ffmpegMissing, ffmpegMessage } },
    { "FFmpeg could not be found", u"FFmpeg could not be found"_s, std::nullopt,
        { Kind::ffmpegMissing, ffmpegMessage } },
    { "drm anywhere wins over a sign-in", u"ERROR: [site] 1: This video is DRM protected; sign in to confirm"_s,
        CookieBrowser::firefox, { Kind::drm, drmMessage } },
    { "sign-in with the browser that was used",
        u"ERROR: [youtube] 123: Sign in to confirm your age. This video may be inappropriate for some users. Use "
        u"--cookies-from-browser or --cookies for the authentication."_s,
        CookieBrowser::firefox, { Kind::loginRequired, signInWith(u"Firefox"_s) } },
    { "sign-in without cookies", u"ERROR: [youtube] 123: Sign in to confirm your age."_s, std::nullopt,
        { Kind::loginRequired, signInWithoutBrowser } },
    // The bot check asks for cookies too, but of a browser where anybody is signed in: it has a sentence of its own,
    // with a straight apostrophe as well as YouTube's typographic one.
    { "bot check with the browser that was used",
        u"ERROR: [site] 123: Sign in to confirm you're not a bot. Use --cookies-from-browser or --cookies for the "
        u"authentication."_s,
        CookieBrowser::firefox, { Kind::botCheck, botCheckWith(u"Firefox"_s) } },
    { "bot check without cookies", u"ERROR: [site] 123: Sign in to confirm you're not a bot."_s, std::nullopt,
        { Kind::botCheck, botCheckWithoutBrowser } },
    { "sign-in wins over region and not-found",
        u"Private video. This video is not available in your country or was not found"_s, std::nullopt,
        { Kind::loginRequired, signInWithoutBrowser } },
    { "members-only", u"ERROR: Join this channel to get access to members-only content"_s, std::nullopt,
        { Kind::membersOnly,
            u"This video is only for the channel's paying members. If you are one, sign in to the site in your "
            u"browser, choose that browser under Settings › Use cookies from, then press Retry."_s } },
    { "members-only with a browser", u"ERROR: [youtube] x: This video is available to this channel's members"_s,
        CookieBrowser::firefox,
        { Kind::membersOnly,
            u"This video is only for the channel's paying members. If you are one, sign in to the site in Firefox, "
            u"then press Retry."_s } },
    { "live stream not started", u"ERROR: [youtube] x: This live event will begin in 2 days."_s, std::nullopt,
        { Kind::notStarted, u"This live stream hasn't started yet. Press Retry once it's live."_s } },
    { "empty playlist", u"ERROR: [youtube:tab] PL1: This playlist has no videos"_s, std::nullopt,
        { Kind::emptyList, u"This list has no videos to download."_s } },

    { "upper-case input matches", u"ERROR: GEO RESTRICTED"_s, std::nullopt, { Kind::geoRestricted, regionMessage } },
    { "region wins over not-found", u"Video unavailable. This video is not available in your region"_s, std::nullopt,
        { Kind::geoRestricted, regionMessage } },
    { "stream not live", u"ERROR: [twitch:stream] somebody: The channel is not currently live"_s, std::nullopt,
        { Kind::offline, offlineMessage } },
    { "premiere", u"ERROR: [youtube] x: Premieres in 3 hours"_s, std::nullopt,
        { Kind::notStarted, u"This live stream hasn't started yet. Press Retry once it's live."_s } },
    { "unsupported beats not-found", u"ERROR: Unsupported URL: https://example.com/x\nvideo not found"_s, std::nullopt,
        { Kind::unsupportedLink,
            u"Quillora couldn't find a video at this link. Try the link of the video's own page."_s } },
    { "404", u"HTTP Error 404: Not Found"_s, std::nullopt, { Kind::notFound, notFoundMessage } },
    { "video unavailable", u"ERROR: [youtube] abc: Video unavailable"_s, std::nullopt,
        { Kind::notFound, notFoundMessage } },
    { "403", u"HTTP Error 403: Forbidden"_s, std::nullopt, { Kind::forbidden, forbiddenMessage } },
    { "403 and not found: not-found is earlier", u"HTTP Error 403: Forbidden\nfragment not found"_s, std::nullopt,
        { Kind::notFound, notFoundMessage } },

    // How current yt-dlp words the failures its 2023 release words otherwise (the captures above are of that one).
    { "429 while downloading", u"ERROR: unable to download video data: HTTP Error 429: Too Many Requests"_s,
        std::nullopt, { Kind::rateLimited, rateLimitedMessage } },
    { "429 from YouTube's API",
        u"ERROR: [youtube] dQw4w9WgXcQ: Unable to download API page: HTTP Error 429: Too Many Requests (caused by "
        u"<HTTPError 429: Too Many Requests>)"_s,
        std::nullopt, { Kind::rateLimited, rateLimitedMessage } },
    { "a read cut short",
        u"ERROR: \r[download] Got error: 11000 bytes read, 37241 more expected. Giving up after 10 retries"_s,
        std::nullopt, { Kind::cutShort, cutShortMessage } },
    { "content too short", u"ERROR: content too short (expected 48241 bytes and served 22000)"_s, std::nullopt,
        { Kind::cutShort, cutShortMessage } },
    // Short files say "not found" about what is missing from them; the video itself is there.
    { "a lost fragment is no missing video", u"ERROR: fragment 3 not found, unable to continue"_s, std::nullopt,
        { Kind::cutShort, cutShortMessage } },
    { "a file without its index is no missing video",
        u"ERROR: Postprocessing: [mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d] moov atom not found"_s, std::nullopt,
        { Kind::damagedFile, damagedFileMessage } },
    { "a full disk is full whatever else fails with it",
        u"ERROR: Postprocessing: file:/x/media.mp4: Invalid data found when processing input\nERROR: [Errno 28] No "
        u"space left on device"_s,
        std::nullopt, { Kind::diskFull, diskFullGeneric } },
    { "a used-up quota is a full disk", u"ERROR: unable to write data: [Errno 122] Disk quota exceeded"_s, std::nullopt,
        { Kind::diskFull, diskFullGeneric } },
    { "the solver's own error",
        u"ERROR: [youtube] [jsc] Unexpected error solving 1 challenge request(s) using "
        u"\"deno\" provider: TimeoutError()"_s,
        std::nullopt, { Kind::javascriptRuntime, javascriptRuntimeMessage } },

    { "read timed out", u"ERROR: Read timed out."_s, std::nullopt, { Kind::network, networkMessage } },
    { "resolver without network", u"[Errno -3] Temporary failure in name resolution"_s, std::nullopt,
        { Kind::network, networkMessage } },
    { "Linux: no route to host", u"<urlopen error [Errno 113] No route to host>"_s, std::nullopt,
        { Kind::network, networkMessage } },
    { "Linux: failed to resolve", u"Failed to resolve 'example.com'"_s, std::nullopt,
        { Kind::network, networkMessage } },
    { "connection reset", u"ERROR: [Errno 104] Connection reset by peer"_s, std::nullopt,
        { Kind::network, networkMessage } },

    { "unknown failure is summarised", u"WARNING: slow\nERROR: [site] abc: Something odd (caused by X)"_s, std::nullopt,
        { Kind::other, u"Something odd"_s } },
    { "summary keeps the original case", u"ERROR: Weird THING happened"_s, std::nullopt,
        { Kind::other, u"Weird THING happened"_s } },
};

INSTANTIATE_TEST_SUITE_P(Patterns, DiagnoseTest, testing::ValuesIn(diagnoseCases));

// A network failure on a link to this computer or the local network is about the server there, never about the
// internet connection; every other link keeps the internet sentence.
TEST(DiagnoseTest, NetworkFailuresOnLocalLinksSpeakOfTheServerThere)
{
    const QString refused = u"ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection "
                            u"refused>"_s;
    const QString timedOut = u"ERROR: [generic] None: Unable to download webpage: The read operation timed out"_s;
    const auto refusedBy = [](const QString& server) -> QString {
        return u"The server at "_s + server + u" refused the connection. Check that it is running, then press Retry."_s;
    };
    const auto unreachable = [](const QString& server) -> QString {
        return u"Couldn't reach the server at "_s + server
            + u". Check that it is running and connected to your network, then press Retry."_s;
    };
    const struct {
        QString link;
        QString text;
        QString message;
    } cases[] = {
        { u"http://127.0.0.1:8080/clip.mp4"_s, refused, refusedBy(u"127.0.0.1:8080"_s) },
        { u"http://localhost/page.html"_s, refused, refusedBy(u"localhost"_s) },
        { u"http://app.localhost:3000/v"_s, refused, refusedBy(u"app.localhost:3000"_s) },
        { u"http://[::1]:8000/v.mp4"_s, refused, refusedBy(u"[::1]:8000"_s) },
        { u"https://10.1.2.3/v"_s, refused, refusedBy(u"10.1.2.3"_s) },
        { u"http://172.16.0.9/v"_s, refused, refusedBy(u"172.16.0.9"_s) },
        { u"http://172.31.255.1/v"_s, refused, refusedBy(u"172.31.255.1"_s) },
        { u"http://user:secret@192.168.1.20:8096/v"_s, refused, refusedBy(u"192.168.1.20:8096"_s) },
        { u"http://169.254.10.1/v"_s, refused, refusedBy(u"169.254.10.1"_s) },
        { u"http://[fd12:3456::1]/v"_s, refused, refusedBy(u"[fd12:3456::1]"_s) },
        { u"http://[fe80::1]/v"_s, refused, refusedBy(u"[fe80::1]"_s) },
        { u"http://[::ffff:192.168.0.5]/v"_s, refused, refusedBy(u"[::ffff:192.168.0.5]"_s) },
        { u"http://nas.local:8080/v"_s, refused, refusedBy(u"nas.local:8080"_s) },
        { u"http://192.168.1.20/v"_s, timedOut, unreachable(u"192.168.1.20"_s) },
        { u"http://127.0.0.1:9/v"_s, u"[Errno 113] No route to host"_s, unreachable(u"127.0.0.1:9"_s) },
        // Anywhere else, and without a link, the internet connection is the likely cause.
        { u"https://example.com/v"_s, refused, networkMessage },
        { u"http://172.32.0.1/v"_s, refused, networkMessage },
        { u"http://8.8.8.8/v"_s, timedOut, networkMessage },
        { u"http://localhost.example.com/v"_s, refused, networkMessage },
        { u""_s, refused, networkMessage },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        EXPECT_EQ(FailureAdvisor::diagnose(c.text, std::nullopt, c.link), (Diagnosis { Kind::network, c.message }));
    }
    // Other kinds do not depend on the link.
    EXPECT_EQ(FailureAdvisor::diagnose(u"HTTP Error 404: Not Found"_s, std::nullopt, u"http://127.0.0.1/x"_s),
        (Diagnosis { Kind::notFound, notFoundMessage }));
}

// A cookies file is named by its name (never its folder, never what it holds), and its failures send the user back to
// exporting it; a browser's profile changes nothing in how the browser is named.
TEST(DiagnoseTest, CookieFilesAndProfilesAreNamedInTheAdvice)
{
    const CookieSource file = CookieSource::file(u"/home/me/Private/youtube cookies.txt"_s);
    const CookieSource profile(CookieBrowser::chromium, u"/home/me/snap/chromium/common/chromium/Default"_s);
    const QString unreadableFile = u"Quillora couldn't read the cookies file “youtube cookies.txt”. Export your "
                                   u"cookies from the browser again, or choose another file in Settings."_s;
    struct Case {
        const char* why;
        QString text;
        std::optional<CookieSource> cookies;
        Diagnosis expected;
    };
    const Case cases[] = {
        // The downloader of Debian 12, given a file it cannot read, ends with its cookie jar's traceback.
        { "not the Netscape format",
            u"raise LoadError(\nhttp.cookiejar.LoadError: '/dev/fd/3' does not look like a Netscape format cookies "
            u"file"_s,
            file, { Kind::cookiesUnreadable, unreadableFile } },
        { "a JSON export",
            u"http.cookiejar.LoadError: Cookies file must be Netscape formatted, not JSON. See  "
            u"https://github.com/yt-dlp/yt-dlp/wiki/FAQ#how-do-i-pass-cookies-to-yt-dlp"_s,
            file, { Kind::cookiesUnreadable, unreadableFile } },
        { "newer downloaders", u"ERROR: failed to load cookies"_s, file, { Kind::cookiesUnreadable, unreadableFile } },
        { "the same text without cookies", u"ERROR: '/x' does not look like a Netscape format cookies file"_s,
            std::nullopt, { Kind::other, u"'/x' does not look like a Netscape format cookies file"_s } },
        { "sign-in with a file",
            u"ERROR: [site] 123: Sign in to confirm you're not a bot. Use --cookies-from-browser or --cookies for the "
            u"authentication."_s,
            file,
            { Kind::botCheck,
                u"The site wants to be sure you're not a bot, and the cookies in “youtube cookies.txt” didn't get you "
                u"past it. Sign in to the site in your browser, export its cookies to that file again, then press "
                u"Retry."_s } },
        { "a sign-in with a file", u"ERROR: [site] 123: This video is only available for registered users"_s, file,
            { Kind::loginRequired,
                u"This site only shows the video to a signed-in visitor, and the cookies in “youtube cookies.txt” "
                u"didn't get you in. Sign in to the site in your browser, export its cookies to that file again, "
                u"then press Retry."_s } },
        { "members-only with a file", u"ERROR: Join this channel to get access to members-only content"_s, file,
            { Kind::membersOnly,
                u"This video is only for the channel's paying members. If you are one, sign in to the site in your "
                u"browser, export its cookies to “youtube cookies.txt” again, then press Retry."_s } },
        { "a profile's keyring", u"ERROR: failed to read from keyring"_s, profile,
            { Kind::cookiesUnreadable, cookiesUnreadableFor(u"Chromium"_s) } },
        { "sign-in with a profile", u"ERROR: [site] 1: Private video. Sign in if you've been granted access"_s, profile,
            { Kind::loginRequired, signInWith(u"Chromium"_s) } },
        { "the bot check with a profile", u"ERROR: [site] 1: Sign in to confirm you're not a bot."_s, profile,
            { Kind::botCheck,
                u"The site wants to be sure you're not a bot. Sign in to the site in Chromium, then press Retry."_s } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureAdvisor::diagnose(c.text, c.cookies), c.expected) << c.why;
}

// yt-dlp reports a missing JavaScript runtime only as a warning, and the run then fails with whatever the missing
// runtime left it without. The warnings name that cause when the failure text names no clearer one; no other kind is
// taken from them.
TEST(DiagnoseTest, WarningsNameAMissingJavaScriptRuntimeOnlyWhenNothingClearerFailed)
{
    const QString noRuntime = u"WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is "
                              u"enabled by default; to use another runtime add  --js-runtimes RUNTIME[:PATH]  to "
                              u"your command/config."_s;
    const QString unsolved = u"WARNING: [youtube] dQw4w9WgXcQ: Signature solving failed: Some formats may be "
                             u"missing. Ensure you have a supported JavaScript runtime and challenge solver script "
                             u"distribution installed."_s;
    const QString formatMissing = u"ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use "
                                  u"--list-formats for a list of available formats"_s;
    const struct {
        const char* why;
        QString text;
        QStringList warnings;
        Diagnosis expected;
    } cases[] = {
        { "formats hidden by the missing runtime", formatMissing, { noRuntime },
            { Kind::javascriptRuntime, javascriptRuntimeMessage } },
        { "unsolved signatures", formatMissing, { u"WARNING: [youtube] slow"_s, unsolved },
            { Kind::javascriptRuntime, javascriptRuntimeMessage } },
        { "an unknown failure", u"ERROR: [youtube] dQw4w9WgXcQ: Something odd"_s, { noRuntime },
            { Kind::javascriptRuntime, javascriptRuntimeMessage } },
        { "without the warning the format is missing", formatMissing, {},
            { Kind::formatUnavailable, formatUnavailableMessage } },
        { "the bot check is the clearer cause",
            u"ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you’re not a bot. Use --cookies-from-browser or "
            u"--cookies for the authentication."_s,
            { noRuntime }, { Kind::botCheck, botCheckWithoutBrowser } },
        { "a missing video is the clearer cause", u"ERROR: [youtube] dQw4w9WgXcQ: Video unavailable"_s, { noRuntime },
            { Kind::notFound, notFoundMessage } },
        { "other warnings name nothing", formatMissing,
            { u"WARNING: ffmpeg not found. The downloaded format may not be the best available."_s },
            { Kind::formatUnavailable, formatUnavailableMessage } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FailureAdvisor::diagnose(c.text, std::nullopt, { QString(), c.warnings }), c.expected);
    }
}

// The queue knows which folder was full and what is left there; the sentence names both, in the user's terms.
TEST(DiskFullMessageTest, NamesTheFullFolderAndItsFreeSpace)
{
    using FailureAdvisor::FullFolder;
    EXPECT_EQ(FailureAdvisor::diskFullMessage(
                  { FullFolder::Role::work, u"/home/ann/.cache/Quillora/partial"_s, 1'500'000'000 }),
        u"The disk is full. Quillora keeps downloads in /home/ann/.cache/Quillora/partial until they are finished, "
        u"and only 1.5 GB is free there. Free up space on that disk, then press Retry."_s);
    EXPECT_EQ(FailureAdvisor::diskFullMessage({ FullFolder::Role::destination, u"/media/ann/Stick/Videos"_s, 12'300 }),
        u"The disk of the download folder /media/ann/Stick/Videos is full: only 12.3 kB is free there. Free up space "
        u"on it or choose another download folder in Settings, then press Retry."_s);
}

// ---- The one-line summary ----------------------------------------------------------------------------------

struct CleanedCase {
    const char* why;
    QString text;
    QString expected;
};

void PrintTo(const CleanedCase& c, std::ostream* os)
{
    *os << c.why;
}

class CleanedTest : public testing::TestWithParam<CleanedCase> { };

TEST_P(CleanedTest, Summarises)
{
    EXPECT_EQ(FailureAdvisor::cleaned(GetParam().text), GetParam().expected);
}

const CleanedCase cleanedCases[] = {
    { "extractor and id go", u"WARNING: retrying\nERROR: [site] abc123: Video unavailable. This video is private"_s,
        u"Video unavailable. This video is private"_s },
    { "caused-by tail goes",
        u"ERROR: unable to download video data: HTTP Error 416: Requested range not satisfiable (caused by a reset)"_s,
        u"unable to download video data: HTTP Error 416: Requested range not satisfiable"_s },
    { "last ERROR line wins even with lines after it", u"ERROR: first\nERROR: second\nWARNING: later\nnote"_s,
        u"second"_s },
    { "no ERROR line: the last line", u"one\ntwo\n"_s, u"two"_s },
    { "empty lines are dropped", u"ERROR: real\n\n\n"_s, u"real"_s },
    { "whole text when there is only one line", u"just this"_s, u"just this"_s },
    { "empty", u""_s, u"The download failed."_s },
    { "ERROR with nothing after it", u"ERROR: "_s, u"The download failed."_s },
    { "nothing after the id", u"ERROR: [site] id:"_s, u"The download failed."_s },
    { "no space after ERROR: keeps the line", u"ERROR:[site] x: y"_s, u"ERROR:[site] x: y"_s },
    { "space before the colon keeps the text", u"[site] a b: message"_s, u"a b: message"_s },
    { "prefix of 39 characters goes", u"[site] "_s + QString(39, u'x') + u": message"_s, u"message"_s },
    { "prefix of 40 characters stays", u"[site] "_s + QString(40, u'x') + u": message"_s,
        QString(40, u'x') + u": message"_s },
    { "no colon after the bracket", u"ERROR: [site] plain words"_s, u"plain words"_s },
    { "spaces and tabs are trimmed around the parts", u"ERROR: [site] \t id:\t message \t"_s, u"message"_s },
    { "unclosed bracket is left alone", u"[site x: y"_s, u"[site x: y"_s },
    { "bracket not at the start is left alone", u"WARNING: [site] x: y"_s, u"WARNING: [site] x: y"_s },
    { "caused-by is case-sensitive", u"ERROR: broken (Caused by X)"_s, u"broken (Caused by X)"_s },
    { "cut at the first caused-by, nothing trimmed after", u"ERROR: a  (caused by b) (caused by c)"_s, u"a "_s },
    { "real 500 from the downloader",
        u"ERROR: [generic] None: Unable to download webpage: HTTP Error 500: Internal Server Error (caused by "
        u"<HTTPError 500: 'Internal Server Error'>); please report this issue on  https://github.com/yt-dlp/yt-dlp"_s,
        u"Unable to download webpage: HTTP Error 500: Internal Server Error"_s },
    { "traceback: its last line", u"Traceback (most recent call last):\n  File \"x\", line 1\nValueError: bad"_s,
        u"ValueError: bad"_s },
};

INSTANTIATE_TEST_SUITE_P(Summaries, CleanedTest, testing::ValuesIn(cleanedCases));

TEST(FailureKindTest, RawValuesRoundTripAndUnknownTextIsNoKind)
{
    for (const Kind kind : allCases<Kind>())
        EXPECT_EQ(fromRawValue<Kind>(rawValue(kind)), kind);
    EXPECT_EQ(rawValue(Kind::cookiesUnreadable), u"cookiesUnreadable"_s);
    EXPECT_EQ(rawValue(Kind::other), u"other"_s);
    EXPECT_EQ(fromRawValue<Kind>(u"Other"), std::nullopt);
    EXPECT_EQ(fromRawValue<Kind>(u""), std::nullopt);
}

} // namespace

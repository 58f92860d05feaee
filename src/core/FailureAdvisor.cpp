// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureAdvisor.h"

#include "ByteCountFormatter.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace quillora::FailureAdvisor {

namespace {

struct PatternGroup {
    Kind kind;
    // The cookie group is only meaningful when the run asked the downloader to read cookies: without that,
    // words like "keychain" or "operation not permitted" point elsewhere.
    bool onlyWithCookies;
    std::initializer_list<QStringView> patterns;
    // Also looked for in the run's warnings, not only in its failure text.
    bool inWarnings = false;
};

// Tested in this order, first match wins. The order is the tie-break: "ffmpeg not found" must be an FFmpeg
// failure before "not found" can call it a missing video, a text naming DRM anywhere is DRM even when it
// also asks for a sign-in, and a sign-in request beats region and not-found wording.
// The Linux additions: Chrome-based browsers keep their cookie key in GNOME Keyring or KWallet, and the
// Linux resolver and socket errors stand where macOS prints "nodename nor servname".
const std::array<PatternGroup, 21> groups { {
    // "unsupported platform": the downloader's own traceback for a browser that does not exist on this system
    // (Safari, named by a settings file from a Mac); "unsupported browser": one it does not know; "netscape format":
    // a cookies file that is not one ("does not look like a Netscape format cookies file", "must be Netscape
    // formatted, not JSON").
    { Kind::cookiesUnreadable, true,
        { u"cookies database", u"could not find firefox", u"could not find chrome", u"failed to decrypt",
            u"cannot extract cookies", u"failed to load cookies", u"keychain", u"operation not permitted", u"keyring",
            u"secretstorage", u"kwallet", u"unsupported platform", u"unsupported browser", u"netscape format" } },
    { Kind::ffmpegMissing, false,
        { u"ffmpeg is not installed", u"ffmpeg not found", u"ffprobe and ffmpeg not found",
            u"ffmpeg could not be found" } },
    // "unable to write data: [Errno 28] No space left on device"; ffmpeg says the same words. A quota that is used
    // up is a full disk for whoever has it.
    { Kind::diskFull, false, { u"no space left on device", u"disk quota exceeded" } },
    { Kind::drm, false, { u"drm" } },
    // YouTube's "Sign in to confirm you’re not a bot" (its apostrophe is typographic) before the sign-in group,
    // which its hint "--cookies-from-browser" would match: the visitor has to be a signed-in person, not a member.
    { Kind::botCheck, false, { u"not a bot" } },
    // Before the sign-in group: a members-only video also asks for a sign-in, but signing in alone does not help.
    { Kind::membersOnly, false,
        { u"members-only", u"members only", u"join this channel", u"available to this channel's members",
            u"subscriber_only", u"premium members", u"requires a premium", u"only available to premium" } },
    { Kind::loginRequired, false,
        { u"--cookies-from-browser", u"only works when logged-in", u"sign in to confirm", u"login required",
            u"login_required", u"requires authentication", u"account authentication is required",
            u"only available for registered users", u"private video" } },
    { Kind::geoRestricted, false,
        { u"geo-restricted", u"geo restricted", u"not available in your country", u"not available in your region",
            u"blocked it in your country" } },
    // A live stream that is announced but has not begun, before one that is simply off the air.
    { Kind::notStarted, false,
        { u"will begin in", u"premieres in", u"has not started", u"not started yet", u"this live event will begin",
            u"upcoming live", u"scheduled to start", u"waiting for the stream to start" } },
    { Kind::offline, false,
        { u"is offline", u"currently offline", u"not currently live", u"is not live", u"stream is offline" } },
    { Kind::emptyList, false,
        { u"playlist has no videos", u"this playlist is empty", u"the channel has no videos", u"has no items",
            u"no videos in this playlist" } },
    { Kind::unsupportedLink, false, { u"unsupported url" } },
    // "HTTP Error 429: Too Many Requests"; YouTube's own "The current session has been rate-limited by YouTube".
    { Kind::rateLimited, false, { u"http error 429", u"too many requests", u"has been rate-limited" } },
    // The three ways a download comes out short, before the not-found group: ffmpeg's "moov atom not found" and a
    // lost fragment ("fragment 3 not found, unable to continue") are about a file that is there, only incomplete.
    // A file that arrived without its end looks whole to the downloader until ffmpeg reads it.
    { Kind::damagedFile, false, { u"invalid data found when processing input", u"moov atom not found" } },
    // "Got error: Downloaded 11000 bytes, expected 200000 bytes. Giving up after 10 retries", "content too short
    // (expected ... bytes and served ...)", the reader's "11000 bytes read, 189000 more expected".
    { Kind::cutShort, false,
        { u"bytes, expected", u"content too short", u"more expected", u"not found, unable to continue" } },
    { Kind::noData, false, { u"did not get any data blocks" } },
    { Kind::notFound, false,
        { u"video unavailable", u"this video is unavailable", u"does not exist", u"has been removed",
            u"no video could be found", u"http error 404", u"not found" } },
    { Kind::forbidden, false, { u"http error 403", u"403: forbidden" } },
    { Kind::network, false,
        { u"timed out", u"nodename nor servname", u"network is unreachable",
            u"internet connection appears to be offline", u"connection refused",
            u"temporary failure in name resolution", u"connection reset", u"name or service not known",
            u"no route to host", u"failed to resolve" } },
    // yt-dlp warns that it has no runtime ("No supported JavaScript runtime could be found") or could not solve the
    // player's challenges ("n challenge solving failed", "Signature solving failed", "Remote component challenge
    // solver script (deno) was skipped"), then fails for want of the formats those hid, typically with "Requested
    // format is not available". So the runtime comes before the format group, and after every clearer cause.
    { Kind::javascriptRuntime, false,
        { u"javascript runtime", u"challenge solving failed", u"signature solving failed", u"challenge solver",
            u"js challenge", u"challenge request" },
        true },
    { Kind::formatUnavailable, false, { u"requested format is not available" } },
} };

} // namespace

QString message(Kind kind, const std::optional<CookieSource>& cookies)
{
    const QString browser = cookies && cookies->browser() ? displayName(*cookies->browser()) : QString();
    // A cookies file is named by its name alone: the user knows where they saved it, and the sentence stays short.
    const QString file = cookies ? cookies->fileName() : QString();
    const bool fromFile = cookies && cookies->filePath();
    switch (kind) {
    case Kind::cookiesUnreadable:
        if (fromFile)
            return QCoreApplication::translate("FailureAdvisor",
                "Quillora couldn't read the cookies file “%1”. Export your cookies from the browser again, or "
                "choose another file in Settings.")
                .arg(file);
        return QCoreApplication::translate("FailureAdvisor",
            "Quillora couldn't read %1's cookies. Check that %1 is installed and has been opened at least "
            "once, unlock your keyring if your desktop asks, or pick another browser in Settings.")
            .arg(browser);
    case Kind::ffmpegMissing:
        return QCoreApplication::translate("FailureAdvisor",
            "FFmpeg is needed to finish this download. Install it with your package manager (for example: "
            "sudo apt install ffmpeg) or set its location in Settings.");
    case Kind::drm:
        return QCoreApplication::translate(
            "FailureAdvisor", "This video is protected by DRM, so it can't be downloaded.");
    case Kind::membersOnly:
        if (fromFile)
            return QCoreApplication::translate("FailureAdvisor",
                "This video is only for the channel's paying members. If you are one, sign in to the site in your "
                "browser, export its cookies to “%1” again, then press Retry.")
                .arg(file);
        if (cookies)
            return QCoreApplication::translate("FailureAdvisor",
                "This video is only for the channel's paying members. If you are one, sign in to the site in %1, "
                "then press Retry.")
                .arg(browser);
        return QCoreApplication::translate("FailureAdvisor",
            "This video is only for the channel's paying members. If you are one, sign in to the site in your "
            "browser, choose that browser under Settings › Use cookies from, then press Retry.");
    case Kind::notStarted:
        return QCoreApplication::translate(
            "FailureAdvisor", "This live stream hasn't started yet. Press Retry once it's live.");
    case Kind::emptyList:
        return QCoreApplication::translate("FailureAdvisor", "This list has no videos to download.");
    case Kind::loginRequired:
        if (fromFile)
            return QCoreApplication::translate("FailureAdvisor",
                "This site only shows the video to a signed-in visitor, and the cookies in “%1” didn't get you in. "
                "Sign in to the site in your browser, export its cookies to that file again, then press Retry.")
                .arg(file);
        if (cookies)
            return QCoreApplication::translate("FailureAdvisor",
                "This site only shows the video to a signed-in visitor. Sign in to the site in %1, then press "
                "Retry.")
                .arg(browser);
        return QCoreApplication::translate("FailureAdvisor",
            "This site only shows the video to a signed-in visitor. Sign in to it in your browser, choose "
            "that browser under Settings › Use cookies from, then press Retry.");
    case Kind::geoRestricted:
        return QCoreApplication::translate("FailureAdvisor", "This video isn't available in your region.");
    case Kind::offline:
        return QCoreApplication::translate(
            "FailureAdvisor", "The stream isn't live right now. Press Retry once it has started.");
    case Kind::unsupportedLink:
        return QCoreApplication::translate(
            "FailureAdvisor", "Quillora couldn't find a video at this link. Try the link of the video's own page.");
    case Kind::notFound:
        return QCoreApplication::translate("FailureAdvisor",
            "The video couldn't be found. It may have been removed or made private, or the link may be "
            "incomplete.");
    case Kind::forbidden:
        return QCoreApplication::translate("FailureAdvisor",
            "The site refused the download (HTTP 403). Some sites only allow playback inside their own pages.");
    case Kind::network:
        return QCoreApplication::translate(
            "FailureAdvisor", "Couldn't reach the site. Check your internet connection, then press Retry.");
    case Kind::botCheck:
        if (fromFile)
            return QCoreApplication::translate("FailureAdvisor",
                "The site wants to be sure you're not a bot, and the cookies in “%1” didn't get you past it. Sign in "
                "to the site in your browser, export its cookies to that file again, then press Retry.")
                .arg(file);
        if (cookies)
            return QCoreApplication::translate("FailureAdvisor",
                "The site wants to be sure you're not a bot. Sign in to the site in %1, then press Retry.")
                .arg(browser);
        return QCoreApplication::translate("FailureAdvisor",
            "The site wants to be sure you're not a bot. Sign in to it in your browser, choose that browser under "
            "Settings › Use cookies from, then press Retry.");
    case Kind::rateLimited:
        return QCoreApplication::translate("FailureAdvisor",
            "The site is turning requests away because too many came from this computer. Wait a few minutes, then "
            "press Retry. Quillora waits a minute before its next download from this site.");
    case Kind::javascriptRuntime:
        return QCoreApplication::translate("FailureAdvisor",
            "YouTube now needs a JavaScript runtime, and yt-dlp couldn't use one. Quillora's own copy of yt-dlp "
            "brings deno along: check that yt-dlp is set to Quillora's own in Settings › Downloader, or install deno, "
            "then press Retry.");
    case Kind::formatUnavailable:
        return QCoreApplication::translate("FailureAdvisor",
            "The site doesn't offer this video in the chosen format, nor in any other that Quillora could download.");
    case Kind::noData:
        return QCoreApplication::translate("FailureAdvisor",
            "The server sent no data for this file. Press Retry to try again; what has arrived so far is kept.");
    case Kind::cutShort:
        return QCoreApplication::translate("FailureAdvisor",
            "The server stopped sending before the file was complete. Press Retry to download the rest.");
    case Kind::damagedFile:
        return QCoreApplication::translate("FailureAdvisor",
            "The downloaded file is incomplete or damaged, most likely because the server stopped sending early. "
            "Press Retry to download it again.");
    case Kind::diskFull:
        return QCoreApplication::translate(
            "FailureAdvisor", "The disk is full. Free up some space on it, then press Retry.");
    case Kind::other:
        break;
    }
    return QString();
}

namespace {

// Spaces and tabs only: the summary is one line, and a line break inside it would be the caller's business.
QString trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin).toString();
}

constexpr qsizetype maxPrefixLength = 39;

} // namespace

namespace {

bool isLocalAddress(const QHostAddress& address)
{
    bool mapped = false;
    if (const quint32 ipv4 = address.toIPv4Address(&mapped);
        mapped && address.protocol() != QAbstractSocket::IPv4Protocol)
        return isLocalAddress(QHostAddress(ipv4)); // ::ffff:192.168.1.2
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast() || address.isSiteLocal())
        return true;
    for (const QStringView subnet : { u"10.0.0.0/8", u"172.16.0.0/12", u"192.168.0.0/16" }) {
        if (address.isInSubnet(QHostAddress::parseSubnet(subnet.toString())))
            return true;
    }
    return false;
}

// The server's address as the link writes it ("192.168.1.20:8080", "[::1]:3000", "localhost"), when the link
// points at this computer or the local network; nothing for anywhere else.
std::optional<QString> localServer(const QString& link)
{
    const QUrl url(link);
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    const QHostAddress address(host);
    const bool local = address.isNull()
        ? host == u"localhost" || host.endsWith(u".localhost") || host.endsWith(u".local")
        : isLocalAddress(address);
    if (!local)
        return std::nullopt;
    return url.adjusted(QUrl::RemoveUserInfo).authority();
}

// A network failure on a link to the local network: a server that is not running, or a device that is off.
QString localNetworkMessage(const QString& lowered, const QString& server)
{
    if (lowered.contains(u"connection refused"))
        return QCoreApplication::translate(
            "FailureAdvisor", "The server at %1 refused the connection. Check that it is running, then press Retry.")
            .arg(server);
    return QCoreApplication::translate("FailureAdvisor",
        "Couldn't reach the server at %1. Check that it is running and connected to your network, then press "
        "Retry.")
        .arg(server);
}

} // namespace

Diagnosis diagnose(const QString& text, const std::optional<CookieSource>& cookies, const RunFacts& facts)
{
    const QString lowered = text.toLower();
    const QString loweredWarnings = facts.warnings.join(u'\n').toLower();
    for (const PatternGroup& group : groups) {
        if (group.onlyWithCookies && !cookies)
            continue;
        for (QStringView pattern : group.patterns) {
            if (!lowered.contains(pattern) && !(group.inWarnings && loweredWarnings.contains(pattern)))
                continue;
            if (group.kind == Kind::network) {
                if (const std::optional<QString> server = localServer(facts.link))
                    return { group.kind, localNetworkMessage(lowered, *server) };
            }
            return { group.kind, message(group.kind, cookies) };
        }
    }
    return { Kind::other, cleaned(text) };
}

Diagnosis diagnose(const QString& text, const std::optional<CookieSource>& cookies, const QString& link)
{
    return diagnose(text, cookies, RunFacts { link, {} });
}

QString diskFullMessage(const FullFolder& folder)
{
    const QString path = QDir::toNativeSeparators(folder.path);
    const QString free = ByteCountFormatter::format(std::max<std::int64_t>(0, folder.freeBytes));
    switch (folder.role) {
    case FullFolder::Role::work:
        return QCoreApplication::translate("FailureAdvisor",
            "The disk is full. Quillora keeps downloads in %1 until they are finished, and only %2 is free there. "
            "Free up space on that disk, then press Retry.")
            .arg(path, free);
    case FullFolder::Role::destination:
        break;
    }
    return QCoreApplication::translate("FailureAdvisor",
        "The disk of the download folder %1 is full: only %2 is free there. Free up space on it or choose another "
        "download folder in Settings, then press Retry.")
        .arg(path, free);
}

QString cleaned(const QString& text)
{
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // A text of nothing but line feeds has no line to summarise; it reads as the generic sentence below.
    QString result;
    if (!lines.isEmpty()) {
        result = lines.last();
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (line->startsWith(u"ERROR:")) {
                result = *line;
                break;
            }
        }
    }

    if (result.startsWith(u"ERROR: "))
        result.remove(0, 7);

    // "[youtube] abc123: Video unavailable": the extractor in brackets and the short id before the first colon
    // mean nothing to the user. A longer or spaced part before the colon is message text and stays.
    if (result.startsWith(u'[')) {
        if (const qsizetype bracket = result.indexOf(u']'); bracket >= 0) {
            result = trimmedBlanks(QStringView(result).sliced(bracket + 1));
            if (const qsizetype colon = result.indexOf(u':');
                colon >= 0 && colon <= maxPrefixLength && !QStringView(result).first(colon).contains(u' '))
                result = trimmedBlanks(QStringView(result).sliced(colon + 1));
        }
    }

    if (const qsizetype cause = result.indexOf(u" (caused by"); cause >= 0)
        result.truncate(cause);

    if (result.isEmpty())
        return QCoreApplication::translate("FailureAdvisor", "The download failed.");
    return result;
}

} // namespace quillora::FailureAdvisor

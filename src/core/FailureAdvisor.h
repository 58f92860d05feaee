// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CookieSource.h"
#include "RawValueEnum.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillora {

// Turns the failure text of a download run into a kind and one plain sentence for the user. The queue shows
// the sentence on the job and keys its one cookie-less retry on the kind.
namespace FailureAdvisor {

enum class Kind {
    cookiesUnreadable,
    loginRequired,
    geoRestricted,
    notFound,
    offline,
    drm,
    membersOnly,
    notStarted,
    emptyList,
    unsupportedLink,
    forbidden,
    ffmpegMissing,
    network,
    botCheck, // the site asks for proof that a person is watching: a signed-in browser's cookies
    rateLimited, // the site turns requests away for a while (HTTP 429)
    javascriptRuntime, // YouTube's challenges could not be solved: no usable JavaScript runtime
    formatUnavailable, // nothing the site offers matches the format asked for
    noData, // the server sent no data for the file
    cutShort, // the server stopped sending before the end of the file; its partial data can be resumed
    damagedFile, // the finished file cannot be read, most likely cut short by a server that never gave its size
    diskFull,
    other,
};

struct Diagnosis {
    Kind kind = Kind::other;
    QString message;

    friend bool operator==(const Diagnosis&, const Diagnosis&) = default;
};

// What the advisor knows of a run besides its failure text and its cookies, gathered by the caller.
struct RunFacts {
    // The job's link. A network failure on a link to this computer or the local network (localhost, a private or
    // link-local address, a ".local" name) speaks of the server there, not of the internet connection.
    QString link {};
    // The downloader's warnings during the run, which are not part of the failure text. Only one kind is read from
    // them: a missing JavaScript runtime, which yt-dlp reports as a warning and which then explains a failure that
    // has no clearer cause.
    QStringList warnings {};
};

// `text` is the run's failure text; `cookies` is where the run read cookies from (a browser, or the cookies file by
// the path the user chose), or nothing when it read none (including the cookie-less retry). Total: every text, the
// empty one included, gives a diagnosis.
[[nodiscard]] Diagnosis diagnose(
    const QString& text, const std::optional<CookieSource>& cookies, const RunFacts& facts);
[[nodiscard]] Diagnosis diagnose(
    const QString& text, const std::optional<CookieSource>& cookies, const QString& link = QString());

// The sentence for `kind` on a link to anywhere; for `other`, which has no sentence of its own, an empty text.
[[nodiscard]] QString message(Kind kind, const std::optional<CookieSource>& cookies);

// A folder on a disk that was full, and the room left there when the failure was seen.
struct FullFolder {
    enum class Role {
        work, // where downloads are written until they are finished
        destination, // the download folder, where finished files are moved
    };
    Role role = Role::work;
    QString path;
    std::int64_t freeBytes = 0;
};

// The sentence for a full disk that names the folder the user has to make room in and what is left there: the
// generic one for `diskFull` says neither, as the advisor does not look at disks.
[[nodiscard]] QString diskFullMessage(const FullFolder& folder);

// The one-line summary of a raw failure text that the kind `other` shows: the downloader's last "ERROR:" line
// without its "ERROR: [extractor] id:" prefix and without the "(caused by ...)" tail.
[[nodiscard]] QString cleaned(const QString& text);

} // namespace FailureAdvisor

// Raw values name the kinds in tests and diagnostics; no file stores a kind.
template <> struct RawValues<FailureAdvisor::Kind> {
    static constexpr std::array<std::u16string_view, 22> names { u"cookiesUnreadable", u"loginRequired",
        u"geoRestricted", u"notFound", u"offline", u"drm", u"membersOnly", u"notStarted", u"emptyList",
        u"unsupportedLink", u"forbidden", u"ffmpegMissing", u"network", u"botCheck", u"rateLimited",
        u"javascriptRuntime", u"formatUnavailable", u"noData", u"cutShort", u"damagedFile", u"diskFull", u"other" };
};

} // namespace quillora

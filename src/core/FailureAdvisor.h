// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CookieSource.h"
#include "RawValueEnum.h"

#include <QString>
#include <array>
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
    other,
};

struct Diagnosis {
    Kind kind = Kind::other;
    QString message;

    friend bool operator==(const Diagnosis&, const Diagnosis&) = default;
};

// `text` is the run's failure text; `cookies` is where the run read cookies from (a browser, or the cookies file by
// the path the user chose), or nothing when it read none (including the cookie-less retry); `link` is the job's link. A
// network failure on a link to this computer or the local network (localhost, a private or link-local address, a
// ".local" name) speaks of the server there, not of the internet connection. Total: every text, the empty one included,
// gives a diagnosis.
[[nodiscard]] Diagnosis diagnose(
    const QString& text, const std::optional<CookieSource>& cookies, const QString& link = QString());

// The sentence for `kind` on a link to anywhere; for `other`, which has no sentence of its own, an empty text.
[[nodiscard]] QString message(Kind kind, const std::optional<CookieSource>& cookies);

// The one-line summary of a raw failure text that the kind `other` shows: the downloader's last "ERROR:" line
// without its "ERROR: [extractor] id:" prefix and without the "(caused by ...)" tail.
[[nodiscard]] QString cleaned(const QString& text);

} // namespace FailureAdvisor

// Raw values name the kinds in tests and diagnostics; no file stores a kind.
template <> struct RawValues<FailureAdvisor::Kind> {
    static constexpr std::array<std::u16string_view, 14> names { u"cookiesUnreadable", u"loginRequired",
        u"geoRestricted", u"notFound", u"offline", u"drm", u"membersOnly", u"notStarted", u"emptyList",
        u"unsupportedLink", u"forbidden", u"ffmpegMissing", u"network", u"other" };
};

} // namespace quillora

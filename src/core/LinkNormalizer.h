// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace quillora {

// Cleans up a link as the user pasted it before it goes on the downloader's command line. The job keeps the
// link as typed; only the command sees the normalised form.
namespace LinkNormalizer {

// The Vimeo site serves its video pages behind a sign-in wall far more often than its embeddable player
// does, so page links are handed to the downloader as player links.
inline constexpr char16_t vimeoSiteHost[] = u"vimeo.com";
inline constexpr char16_t vimeoPlayerHost[] = u"player.vimeo.com";

// Trims the link, drops surrounding angle brackets, puts "https://" in front of a bare host and rewrites
// Vimeo page links to the player. Never fails: text that fits no rule comes back trimmed, otherwise as given.
[[nodiscard]] QString normalize(const QString& link);
// The first three steps of normalize(): the link as its writer meant it, before any site's own rewriting.
[[nodiscard]] QString completed(const QString& link);

// Whether text without a scheme starts with something that reads as a host name: a dotted name whose last
// label is at least two letters (so an IPv4 address, a port or a "clip.mp4" file name is not one).
[[nodiscard]] bool looksLikeHost(const QString& text);

// The player link for a video page on the Vimeo site, or nothing when the link is not such a page.
[[nodiscard]] std::optional<QString> vimeoPlayerLink(const QString& link);

} // namespace LinkNormalizer

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
// The clean-up of one link before it goes on the downloader's command line, on any text a job can hold.
#include "FuzzCheck.h"

#include "LinkNormalizer.h"

#include <QUrl>

using namespace quillora;
using fuzz::require;

namespace {

void check(const QString& link)
{
    const QString completed = LinkNormalizer::completed(link);
    const QString normalized = LinkNormalizer::normalize(link);

    // Every way in cuts text at white space, so a link holds none. (Inside angle brackets white space is kept as the
    // writer put it; trimmed away by the second pass, it would make the link another one.)
    if (std::none_of(link.begin(), link.end(), [](QChar c) { return c.isSpace(); })) {
        require(LinkNormalizer::normalize(normalized) == normalized, "normalising twice changes nothing",
            link + u"\n -> " + normalized);
        require(LinkNormalizer::completed(completed) == completed, "completing twice changes nothing",
            link + u"\n -> " + completed);
    }
    require(normalized == completed || LinkNormalizer::vimeoPlayerLink(completed) == normalized,
        "normalising only completes the link or makes it a player link", link);
    // Completing takes away what surrounds the link and may put a scheme in front, nothing else.
    const QString https = QStringLiteral("https://");
    require(link.contains(completed) || (completed.startsWith(https) && link.contains(completed.mid(https.size()))),
        "completing keeps the link as written", link + u"\n -> " + completed);

    if (const std::optional<QString> player = LinkNormalizer::vimeoPlayerLink(completed)) {
        const QUrl url(*player, QUrl::StrictMode);
        require(url.isValid() && url.scheme() == u"https"
                && url.host() == QString::fromUtf16(LinkNormalizer::vimeoPlayerHost),
            "a player link is an https link to the player", link + u"\n -> " + *player);
        const QString number = url.path().startsWith(u"/video/") ? url.path().mid(7) : QString();
        require(!number.isEmpty()
                && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }),
            "a player link names the video by its number", link + u"\n -> " + *player);
        const QStringList items = url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
        require(items.size() <= 1 && (items.isEmpty() || items.first().startsWith(u"h=")),
            "a player link carries at most the video's hash", link + u"\n -> " + *player);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(fuzz::utf8Text(data, size));
    check(fuzz::utf16Units(data, size));
    return 0;
}

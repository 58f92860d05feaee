// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkNormalizer.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace quillora::LinkNormalizer {

using namespace Qt::StringLiterals;

namespace {

// Video numbers are plain ASCII digits. Other Unicode digits (Arabic-Indic, fractions...) would only build a
// player link that cannot exist, so a path holding them is left for the downloader as it was pasted.
bool isNumeric(QStringView segment)
{
    return !segment.isEmpty()
        && std::all_of(segment.begin(), segment.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isHexadecimal(QStringView segment)
{
    return std::all_of(segment.begin(), segment.end(),
        [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); });
}

// The value of the first query item named exactly "h", kept percent-encoded as it was in the link so that
// whatever it holds cannot add items of its own to the player link.
std::optional<QString> hashFromQuery(const QUrl& url)
{
    if (!url.hasQuery())
        return std::nullopt;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    const auto item = std::find_if(items.begin(), items.end(), [](const auto& pair) { return pair.first == u"h"; });
    if (item == items.end())
        return std::nullopt;
    return item->second;
}

// Whether `text` starts with a scheme of its own ("mailto:", "javascript:"). A host followed by its port
// ("example.com:8080/…") reads like one but is not: what follows its colon is a number.
bool hasScheme(const QString& text)
{
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"_s);
    return scheme.match(text).hasMatch();
}

} // namespace

QString normalize(const QString& link)
{
    QString result = completed(link);
    if (auto player = vimeoPlayerLink(result))
        return *player;
    return result;
}

QString completed(const QString& link)
{
    QString result = link.trimmed();
    // Mail programs and chat clients wrap links as <https://...>, and a quoted message may wrap them again. The
    // brackets go, but nothing inside them is trimmed: what the user put between them is what they meant.
    while (result.size() >= 2 && result.startsWith(u'<') && result.endsWith(u'>'))
        result = result.mid(1, result.size() - 2);
    if (!result.contains(u"://") && !hasScheme(result) && looksLikeHost(result))
        result.prepend(u"https://");
    return result;
}

bool looksLikeHost(const QString& text)
{
    const QStringList pieces = text.split(u'/', Qt::SkipEmptyParts);
    const QString host = pieces.isEmpty() ? QString() : pieces.first();
    if (!host.contains(u'.') || host.contains(u' '))
        return false;
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    const QString last = labels.isEmpty() ? QString() : labels.last();
    const QList<uint> codePoints = last.toUcs4();
    return codePoints.size() >= 2
        && std::all_of(codePoints.begin(), codePoints.end(), [](uint c) { return QChar::isLetter(char32_t(c)); });
}

std::optional<QString> vimeoPlayerLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    const QString siteHost = QString::fromUtf16(vimeoSiteHost);
    if (host != siteHost && host != u"www." + siteHost)
        return std::nullopt;

    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    QString videoNumber;
    std::optional<QString> hash;
    if (segments.size() == 1 && isNumeric(segments[0])) {
        videoNumber = segments[0];
        hash = hashFromQuery(url);
    } else if (segments.size() == 2 && isNumeric(segments[0]) && segments[1].size() >= 6
        && isHexadecimal(segments[1])) {
        // vimeo.com/<number>/<hash>: the hash of an unlisted video travels in the path here, not the query.
        videoNumber = segments[0];
        hash = segments[1];
    } else if (segments.size() == 3 && segments[0] == u"channels" && isNumeric(segments[2])) {
        videoNumber = segments[2];
        hash = hashFromQuery(url);
    } else if (segments.size() == 4 && segments[0] == u"groups" && segments[2] == u"videos" && isNumeric(segments[3])) {
        videoNumber = segments[3];
        hash = hashFromQuery(url);
    } else {
        return std::nullopt;
    }

    QString player = u"https://" + QString::fromUtf16(vimeoPlayerHost) + u"/video/" + videoNumber;
    if (hash && !hash->isEmpty())
        player += u"?h=" + *hash;
    return player;
}

} // namespace quillora::LinkNormalizer

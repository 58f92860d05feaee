// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkIntake.h"

#include "LinkNormalizer.h"

#include <QCoreApplication>
#include <QUrl>

namespace quillora {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c == QChar(0);
}

} // namespace

// `start` is the index where the current piece began, or -1 between pieces, so a run of separators
// yields no empty pieces. For "a, b" the comma closes "a", the space finds nothing open, and "b"
// is closed by the end of the text.
QStringList LinkIntake::split(const QString& text)
{
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end counts as a separator, which closes a last piece. It is tested first because
        // at() must not be called with an index equal to the size.
        const bool separator = i == text.size() || isSeparator(text.at(i));
        if (separator && start >= 0) {
            pieces.append(text.mid(start, i - start));
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return pieces;
}

std::optional<QString> LinkIntake::problemWith(const QString& link)
{
    const QString normalized = LinkNormalizer::normalize(link);
    const QUrl url(normalized, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        return QCoreApplication::translate("LinkIntake", "This is not a web link.");
    if (scheme != u"http" && scheme != u"https")
        return QCoreApplication::translate("LinkIntake", "Only web links (http or https) can be downloaded.");
    if (url.host().isEmpty())
        return QCoreApplication::translate("LinkIntake", "This link does not name a website.");
    return std::nullopt;
}

LinkIntake LinkIntake::check(const QStringList& pieces)
{
    LinkIntake intake;
    for (const QString& piece : pieces) {
        // Kept as meant: a link in angle brackets or without its scheme is kept whole, so that the row, the site's
        // folder and the history know its host.
        const QString link = LinkNormalizer::completed(piece);
        // Nothing is left of a piece such as "<>" once its brackets are gone; it is neither a link
        // nor a refusal.
        if (link.isEmpty())
            continue;
        if (const std::optional<QString> problem = problemWith(link))
            intake.refused.push_back({ link, *problem });
        else
            intake.links.append(link);
    }
    return intake;
}

QStringList LinkIntake::linksIn(const QString& prose)
{
    QStringList links;
    for (const QString& piece : split(prose)) {
        // The scheme must be in the text itself, since problemWith() completes what it is given
        // and would accept a bare "example.com". Repeats are dropped by exact text here, whereas
        // check() keeps them.
        const bool written
            = piece.startsWith(u"http://", Qt::CaseInsensitive) || piece.startsWith(u"https://", Qt::CaseInsensitive);
        if (written && !problemWith(piece) && !links.contains(piece))
            links.append(piece);
    }
    return links;
}

LinkIntake LinkIntake::read(const QString& text)
{
    return check(split(text));
}

} // namespace quillora

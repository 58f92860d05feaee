// SPDX-License-Identifier: GPL-3.0-or-later
// Links taken from any text: typed, pasted, dropped, copied prose or given on the command line.
#include "FuzzCheck.h"

#include "LinkIntake.h"
#include "LinkNormalizer.h"

#include <QUrl>

using namespace quillora;
using fuzz::require;

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c == QChar(0);
}

// What the downloader is handed for a link taken in: an http or https link that names a host, and that normalising
// again leaves as it is.
void checkUsable(const QString& link, const QString& text)
{
    const QString command = LinkNormalizer::normalize(link);
    const QUrl url(command, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    require(url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty(),
        "a link taken in is an http or https link with a host", text + u"\n -> " + command);
    require(LinkNormalizer::normalize(command) == command, "normalising a link taken in twice changes nothing",
        text + u"\n -> " + command);
    require(LinkNormalizer::completed(link) == link, "a link taken in is already complete", text + u"\n -> " + link);
}

void check(const QString& text)
{
    // The pieces: in order, non-empty, without separators, and split the same once joined again.
    const QStringList pieces = LinkIntake::split(text);
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        require(!piece.isEmpty() && std::none_of(piece.begin(), piece.end(), isSeparator),
            "a piece is non-empty and holds no separator", text);
        const qsizetype at = text.indexOf(piece, from);
        require(at >= 0, "the pieces are the text's, in order", text);
        from = at + piece.size();
    }
    require(LinkIntake::split(pieces.join(u'\n')) == pieces, "joined pieces split the same", text);

    // Every piece is taken or refused with a reason, except those that hold nothing ("<>").
    const LinkIntake intake = LinkIntake::read(text);
    require(intake.links.size() + qsizetype(intake.refused.size()) <= pieces.size(), "one result per piece", text);
    for (const QString& link : intake.links)
        checkUsable(link, text);
    for (const LinkIntake::Refusal& refusal : intake.refused) {
        require(!refusal.text.isEmpty() && !refusal.reason.isEmpty(), "a refusal names the text and a reason", text);
        require(LinkIntake::problemWith(refusal.text).has_value(), "a refused link has a problem", text);
    }

    // Links in prose: written out in full, each once, and taken in the same as any other way in takes them.
    const QStringList inProse = LinkIntake::linksIn(text);
    for (const QString& link : inProse) {
        require(link.startsWith(u"http://", Qt::CaseInsensitive) || link.startsWith(u"https://", Qt::CaseInsensitive),
            "a link in prose is written with its scheme", text);
        require(inProse.count(link) == 1, "a link in prose is given once", text);
        require(intake.links.contains(link), "a link in prose is a link the field would take", text);
        checkUsable(link, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(fuzz::utf8Text(data, size));
    check(fuzz::utf16Units(data, size));
    return 0;
}

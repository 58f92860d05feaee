// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFolder.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quillora::SiteFolder {

namespace {

// File systems limit one name to 255 bytes; a long international host can exceed that once decoded.
constexpr qsizetype maxNameBytes = 255;

QString reduced(const QString& host)
{
    QString name;
    name.reserve(host.size());
    // Step by code point so that a character outside the basic plane becomes one "-", not two. Marks count as
    // letters: many scripts cannot spell a word without their combining vowel signs.
    for (const char32_t codePoint : QStringView(host).toUcs4()) {
        if (QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint) || codePoint == U'.' || codePoint == U'-')
            name += QString::fromUcs4(&codePoint, 1);
        else
            name += u'-';
    }
    // "example.com." is the same site as "example.com"; dots at either end only make names like "." or ".." possible.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

} // namespace

QString nameFor(const QUrl& link)
{
    // The ACE form is what every host reduces to; decoding it ourselves, without Qt's list of trusted top-level
    // domains, gives the same folder for a site whatever its domain.
    const QByteArray ace = link.host(QUrl::EncodeUnicode).toLatin1();
    if (ace.isEmpty())
        return {};
    QString host = QUrl::fromAce(ace, QUrl::IgnoreIDNWhitelist).toLower();
    if (host.isEmpty()) // an IP address is not a domain name and has nothing to decode
        host = QString::fromLatin1(ace).toLower();
    if (host.startsWith(u"www."_s) && host.size() > 4)
        host.remove(0, 4);

    QString name = reduced(host);
    if (name.toUtf8().size() > maxNameBytes) {
        // The ASCII form of a host is at most 253 characters long.
        QString asciiHost = QString::fromLatin1(ace).toLower();
        if (asciiHost.startsWith(u"www."_s) && asciiHost.size() > 4)
            asciiHost.remove(0, 4);
        name = reduced(asciiHost).left(maxNameBytes);
    }
    return name;
}

QString directoryFor(const QString& outputDirectory, const QUrl& link, bool organize)
{
    if (!organize)
        return outputDirectory;
    const QString name = nameFor(link);
    if (name.isEmpty())
        return outputDirectory;
    return QDir(outputDirectory).filePath(name);
}

} // namespace quillora::SiteFolder

// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookiesFile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quillora::CookiesFile {

namespace {

// The first line the downloader requires, as Python's cookie jar matches it: at the very start of the file.
bool startsWithHeader(QByteArrayView content)
{
    return content.startsWith("# Netscape HTTP Cookie File") || content.startsWith("# HTTP Cookie File");
}

// "domain  flag  path  secure  expires  name  value"; a cookie marked HTTP-only starts with "#HttpOnly_".
bool isCookieLine(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.startsWith("#HttpOnly_"))
        line = line.sliced(10);
    return !line.startsWith('#') && line.count('\t') == 6;
}

bool holdsACookie(QByteArrayView content)
{
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        if (isCookieLine(content.sliced(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

// What a JSON export (an array or object of cookies) starts with, after any white space.
bool looksLikeJson(QByteArrayView content)
{
    const QByteArrayView text = content.trimmed();
    return text.startsWith('[') || text.startsWith('{');
}

} // namespace

std::optional<QString> problemWith(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate(
            "CookiesFile", "Quillora can't open “%1”. Choose a cookies file you can read.")
            .arg(name);
    }
    const QByteArray content = file.read(maximumSize + 1);
    const auto noCookies = [&] {
        return QCoreApplication::translate("CookiesFile",
            "“%1” holds no cookies. Sign in to the site in your browser, export its cookies again and choose the new "
            "file.")
            .arg(name);
    };
    const auto notCookies = [&] {
        return QCoreApplication::translate("CookiesFile",
            "“%1” isn't a cookies file. Export your cookies in the Netscape format (cookies.txt) with a browser "
            "extension and choose that file.")
            .arg(name);
    };
    if (content.trimmed().isEmpty())
        return noCookies();
    // The downloader reads the file as UTF-8 text and stops at anything else.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(content);
    if (content.size() > maximumSize || content.contains('\0') || utf8.hasError())
        return notCookies();
    if (looksLikeJson(content)) {
        return QCoreApplication::translate("CookiesFile",
            "“%1” holds cookies in JSON, which yt-dlp can't read. Export them again in the Netscape format "
            "(cookies.txt).")
            .arg(name);
    }
    const bool header = startsWithHeader(content);
    const bool cookie = holdsACookie(content);
    if (!header && !cookie)
        return notCookies();
    if (!cookie)
        return noCookies();
    if (!header) {
        return QCoreApplication::translate("CookiesFile",
            "“%1” doesn't start with the line “# Netscape HTTP Cookie File”, which yt-dlp needs. Export your cookies "
            "again, or add that line at the top of the file.")
            .arg(name);
    }
    return std::nullopt;
}

} // namespace quillora::CookiesFile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookiesFile.h"
#include "TempHome.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Checks how CookiesFile::problemWith judges a path. The first test writes a table of contents
// into a temporary folder and expects either no problem or a sentence about the file; the second
// uses paths that can't be opened. This shared cookie line carries a recognisable value, so a
// sentence that repeats it is noticed.
constexpr QByteArrayView cookie = "127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\tS3CR3T-VALUE\n";

// Files as exporters write them, and what people choose by mistake. Each is judged by what the downloader would make
// of it, and the sentence never repeats what the file holds.
TEST(CookiesFileTest, AcceptsOnlyWhatTheDownloaderReads)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        QByteArray content;
        QString problem; // empty: accepted
    };
    const QString notCookies = u"isn't a cookies file."_s;
    const QString noCookies = u"holds no cookies."_s;
    // A header with no cookie under it holds no cookies, and neither does a line with six fields
    // instead of seven. One byte that isn't UTF-8, \xe9 in latin1.txt, turns the whole file down.
    // The picture gives its length, 16, because a conversion without it would stop at the first
    // zero byte.
    const Case cases[] = {
        { "netscape.txt", "# Netscape HTTP Cookie File\n# https://curl.se/docs/http-cookies.html\n\n" + cookie, {} },
        { "older-header.txt", "# HTTP Cookie File\r\n#HttpOnly_.example.com\tTRUE\t/\tTRUE\t1900000000\tid\tx\r\n",
            {} },
        { "no-header.txt", cookie.toByteArray(), u"doesn't start with the line “# Netscape HTTP Cookie File”"_s },
        { "export.json", R"(  [{"domain": ".example.com", "name": "session", "value": "S3CR3T-VALUE"}])",
            u"holds cookies in JSON, which yt-dlp can't read."_s },
        { "empty.txt", "", noCookies },
        { "blank.txt", "\n \n", noCookies },
        { "header-only.txt", "# Netscape HTTP Cookie File\n# nothing exported\n", noCookies },
        { "notes.txt", "session S3CR3T-VALUE for example.com\n", notCookies },
        { "picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), notCookies },
        { "latin1.txt", "# Netscape HTTP Cookie File\n.example.com\tTRUE\t/\tFALSE\t0\tname\tcaf\xe9\n", notCookies },
        { "six-fields.txt", "# Netscape HTTP Cookie File\n.example.com\tTRUE\t/\tFALSE\tname\tvalue\n", noCookies },
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        test::writeFile(path, c.content);
        const std::optional<QString> problem = CookiesFile::problemWith(path);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problem, std::nullopt) << c.name;
            continue;
        }
        // Has to end the test on failure, as the lines below dereference the optional.
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_TRUE(problem->startsWith(u"“"_s + QString::fromUtf8(c.name) + u"” "_s)) << qPrintable(*problem);
        EXPECT_TRUE(problem->contains(c.problem)) << qPrintable(*problem);
        EXPECT_FALSE(problem->contains(u"S3CR3T"_s)) << c.name;
    }
}

TEST(CookiesFileTest, RefusesWhatCannotBeOpened)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString unreadable = folder.filePath(u"locked.txt"_s);
    test::writeFile(unreadable, "# Netscape HTTP Cookie File\n" + cookie.toByteArray());
    // The owner keeps only the right to write, so the file exists but an ordinary user can't open
    // it for reading.
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool readableAnyway = QFile(unreadable).open(QIODevice::ReadOnly); // as root
    QDir().mkpath(folder.filePath(u"cookies.d"_s));

    // Neither path depends on permissions: one doesn't exist, the other is a folder, so both hold
    // for every user.
    QStringList paths { folder.filePath(u"gone.txt"_s), folder.filePath(u"cookies.d"_s) };
    if (!readableAnyway)
        paths.append(unreadable);
    for (const QString& path : paths) {
        EXPECT_EQ(CookiesFile::problemWith(path),
            u"Quillora can't open “"_s + QFileInfo(path).fileName() + u"”. Choose a cookies file you can read."_s);
    }
}

} // namespace

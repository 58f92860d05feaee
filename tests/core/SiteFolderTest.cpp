// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteFolder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

struct NameCase {
    const char* why;
    QString link;
    QString expected;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.why;
}

class SiteFolderNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(SiteFolderNameTest, NamesTheSite)
{
    EXPECT_EQ(SiteFolder::nameFor(QUrl(GetParam().link)), GetParam().expected);
}

const NameCase nameCases[] = {
    { "plain host", u"https://example.com/watch?v=1"_s, u"example.com"_s },
    { "leading www. goes", u"https://www.youtube.com/watch?v=1"_s, u"youtube.com"_s },
    { "hosts are case-insensitive", u"https://WWW.YouTube.COM/watch"_s, u"youtube.com"_s },
    { "only a leading www. goes", u"https://media.www.example.com/a"_s, u"media.www.example.com"_s },
    { "www2 is a different host", u"https://www2.example.com/a"_s, u"www2.example.com"_s },
    { "a host that is only www. keeps its name", u"https://www./a"_s, u"www"_s },
    { "subdomains stay", u"https://player.vimeo.com/video/1"_s, u"player.vimeo.com"_s },
    { "the port is not part of the site", u"http://www.example.com:8080/clip"_s, u"example.com"_s },
    { "port on a plain host", u"http://127.0.0.1:8000/clip.mp4"_s, u"127.0.0.1"_s },
    { "IPv6 colons become hyphens", u"http://[::1]:8000/clip.mp4"_s, u"--1"_s },
    { "user info is not part of the site", u"https://user:secret@example.com/a"_s, u"example.com"_s },
    { "international host keeps its letters", u"https://bücher.de/a"_s, u"bücher.de"_s },
    { "ASCII form of an international host is decoded", u"https://xn--bcher-kva.de/a"_s, u"bücher.de"_s },
    { "Cyrillic host and top-level domain", u"https://www.пример.рф/видео"_s, u"пример.рф"_s },
    { "combining vowel signs are kept", u"https://हिन्दी.भारत/a"_s, u"हिन्दी.भारत"_s },
    { "a symbol outside the basic plane becomes one hyphen", u"https://😀.example/a"_s, u"-.example"_s },
    { "underscore becomes a hyphen", u"http://my_site.example.com/a"_s, u"my-site.example.com"_s },
    { "percent-encoded host letters are decoded", u"http://ex%41mple.com/a"_s, u"example.com"_s },
    { "trailing dot of a fully qualified host goes", u"https://example.com./a"_s, u"example.com"_s },
    { "no host: no site folder", u"file:///home/user/clip.mp4"_s, u""_s },
    { "not a link: no site folder", u"not a link"_s, u""_s },
    { "an invalid host: no site folder", u"http://../a"_s, u""_s },
};

INSTANTIATE_TEST_SUITE_P(Hosts, SiteFolderNameTest, testing::ValuesIn(nameCases));

TEST(SiteFolderTest, NameIsAlwaysOneSafeFolderName)
{
    // Whatever the host, the name must stay inside the output folder and be a name the file system accepts.
    const QString links[] = {
        u"https://example.com/a"_s,
        u"http://[::1]:80/"_s,
        u"https://www./"_s,
        u"https://xn--zz.com/"_s,
        u"https://"_s + QString(50, u'中') + u"."_s + QString(50, u'中') + u".cn/"_s,
    };
    for (const QString& link : links) {
        const QString name = SiteFolder::nameFor(QUrl(link));
        SCOPED_TRACE(link.toStdString());
        EXPECT_NE(name, u"."_s);
        EXPECT_NE(name, u".."_s);
        EXPECT_FALSE(name.contains(u'/'));
        EXPECT_LE(name.toUtf8().size(), 255);
    }
}

TEST(SiteFolderTest, VeryLongInternationalHostFallsBackToItsAsciiForm)
{
    // 100 three-byte characters decode to more than a folder name may hold; the ASCII form is far shorter.
    const QString label(50, u'中');
    const QUrl link(u"https://www."_s + label + u"."_s + label + u".cn/a"_s);
    ASSERT_TRUE(link.isValid());
    const QString name = SiteFolder::nameFor(link);
    EXPECT_TRUE(name.startsWith(u"xn--"_s)) << name.toStdString();
    EXPECT_EQ(u"www."_s + name, link.host(QUrl::EncodeUnicode));
}

TEST(SiteFolderTest, DirectoryIsTheSiteFolderOnlyWhenOrganizing)
{
    const QString output = u"/home/user/Downloads"_s;
    const QUrl link(u"https://www.youtube.com/watch?v=1"_s);
    EXPECT_EQ(SiteFolder::directoryFor(output, link, false), output);
    EXPECT_EQ(SiteFolder::directoryFor(output, link, true), u"/home/user/Downloads/youtube.com"_s);
    EXPECT_EQ(SiteFolder::directoryFor(u"/home/user/Downloads/"_s, link, true), u"/home/user/Downloads/youtube.com"_s);
    // A link without a usable host goes where it would go with the switch off.
    EXPECT_EQ(SiteFolder::directoryFor(output, QUrl(u"file:///tmp/a"_s), true), output);
}

} // namespace

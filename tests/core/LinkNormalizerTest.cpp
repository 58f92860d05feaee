// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkNormalizer.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Runs LinkNormalizer::normalize() over a table of pasted texts and compares each result with the
// exact link expected. A row goes through the one parameterized test below, so a new rule is
// covered by adding a row and no code. The rows follow the order in which the rules build on each
// other: trimming and brackets, then a missing scheme, then the rewriting of Vimeo pages. Rows
// whose text stays the same matter as much as the others, since they mark where a rule has to
// stop.
struct NormalizeCase {
    // Names the rule the row stands for; it is what a failure prints.
    const char* why;
    QString pasted;
    // Compared character by character, so blanks and capitals count.
    QString expected;
};

// gtest finds this overload through the argument's namespace and prints the reason in place of the
// struct's raw bytes.
void PrintTo(const NormalizeCase& c, std::ostream* os)
{
    *os << c.why;
}

class LinkNormalizerTest : public testing::TestWithParam<NormalizeCase> { };

TEST_P(LinkNormalizerTest, Normalizes)
{
    // The input is not prepared in any way, so each row shows the effect of the whole chain of
    // rules.
    EXPECT_EQ(LinkNormalizer::normalize(GetParam().pasted), GetParam().expected);
}

const NormalizeCase cases[] = {
    // Trimming and brackets
    { "surrounding blanks and line breaks go", u" \t\nhttps://example.com/v?x=1 \r\n"_s,
        u"https://example.com/v?x=1"_s },
    { "angle brackets go", u"<https://example.com/watch>"_s, u"https://example.com/watch"_s },
    { "blanks outside the brackets are trimmed first", u"  <https://example.com/a>\n"_s, u"https://example.com/a"_s },
    { "blanks inside the brackets stay", u"< https://example.com/a >"_s, u" https://example.com/a "_s },
    { "a lone bracket is kept", u"<https://example.com/a"_s, u"<https://example.com/a"_s },
    { "brackets around brackets go too", u"<<https://example.com/a>>"_s, u"https://example.com/a"_s },
    { "nothing in brackets is nothing", u"<<>>"_s, u""_s },
    { "empty text stays empty", u"   "_s, u""_s },

    // Supplying a scheme
    { "a link with a scheme gets no second one", u"http://example.com/a"_s, u"http://example.com/a"_s },
    { "any scheme separator counts", u"ftp://files.example.com/clip.mov"_s, u"ftp://files.example.com/clip.mov"_s },
    { "bare host with a path", u"www.example.com/watch?v=1"_s, u"https://www.example.com/watch?v=1"_s },
    { "bare host alone", u"example.org"_s, u"https://example.org"_s },
    { "non-ASCII letters in the last label", u"пример.рф/видео"_s, u"https://пример.рф/видео"_s },
    { "file name with a letters-only extension reads as a host", u"clip.mov"_s, u"https://clip.mov"_s },
    { "file name with a digit in the extension does not", u"clip.mp4"_s, u"clip.mp4"_s },
    { "IPv4 address", u"192.168.1.10/video"_s, u"192.168.1.10/video"_s },
    { "host with a port", u"example.com:8080/video"_s, u"example.com:8080/video"_s },
    { "a scheme without slashes is a scheme", u"mailto:me@example.com"_s, u"mailto:me@example.com"_s },
    { "so is one the downloader would take for an option", u"http:--exec=x.sh"_s, u"http:--exec=x.sh"_s },
    { "one-letter last label", u"example.c/video"_s, u"example.c/video"_s },
    { "hyphen in the last label", u"example.co-uk/video"_s, u"example.co-uk/video"_s },
    { "trailing dot leaves the previous label last", u"example.com./video"_s, u"https://example.com./video"_s },
    { "single word without a dot", u"localhost/video"_s, u"localhost/video"_s },
    { "space in the first segment", u"my site.com/video"_s, u"my site.com/video"_s },
    { "space after the first segment does not matter", u"example.com/my video"_s, u"https://example.com/my video"_s },

    // Vimeo page links become player links
    { "Vimeo: number", u"https://vimeo.com/76979871"_s, u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: trailing slash changes nothing", u"https://vimeo.com/76979871/"_s,
        u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: h query item is carried, others and the fragment are dropped",
        u"http://vimeo.com/76979871?utm=x&h=abc123&h=zzz#t=10"_s,
        u"https://player.vimeo.com/video/76979871?h=abc123"_s },
    { "Vimeo: empty h adds nothing", u"https://vimeo.com/76979871?h="_s, u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: h without a value adds nothing", u"https://vimeo.com/76979871?h"_s,
        u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: H is not h", u"https://vimeo.com/76979871?H=abc"_s, u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: h cannot smuggle extra query items", u"https://vimeo.com/1?h=a%26b%3Dc"_s,
        u"https://player.vimeo.com/video/1?h=a%26b%3Dc"_s },
    { "Vimeo: number and hash", u"https://vimeo.com/76979871/8272103f6e?h=ignored"_s,
        u"https://player.vimeo.com/video/76979871?h=8272103f6e"_s },
    { "Vimeo: six hex digits are a hash", u"https://vimeo.com/1/ABCDEF"_s,
        u"https://player.vimeo.com/video/1?h=ABCDEF"_s },
    { "Vimeo: five hex digits are not", u"https://vimeo.com/1/abcde"_s, u"https://vimeo.com/1/abcde"_s },
    { "Vimeo: a letter beyond f is not hex", u"https://vimeo.com/1/abcdeg"_s, u"https://vimeo.com/1/abcdeg"_s },
    { "Vimeo: channel", u"https://vimeo.com/channels/staffpicks/76979871?h=9f"_s,
        u"https://player.vimeo.com/video/76979871?h=9f"_s },
    { "Vimeo: Channels is not channels", u"https://vimeo.com/Channels/staffpicks/76979871"_s,
        u"https://vimeo.com/Channels/staffpicks/76979871"_s },
    { "Vimeo: group video", u"https://vimeo.com/groups/motion/videos/76979871"_s,
        u"https://player.vimeo.com/video/76979871"_s },
    { "Vimeo: group page without videos", u"https://vimeo.com/groups/motion/clips/76979871"_s,
        u"https://vimeo.com/groups/motion/clips/76979871"_s },
    { "Vimeo: non-numeric page", u"https://vimeo.com/staffpicks"_s, u"https://vimeo.com/staffpicks"_s },
    { "Vimeo: Arabic-Indic digits are no video number", u"https://vimeo.com/١٢٣"_s, u"https://vimeo.com/١٢٣"_s },
    { "Vimeo: too many segments", u"https://vimeo.com/1/abcdef/extra"_s, u"https://vimeo.com/1/abcdef/extra"_s },
    { "Vimeo: host compared case-insensitively", u"HTTPS://VIMEO.COM/42"_s, u"https://player.vimeo.com/video/42"_s },
    { "Vimeo: www is accepted", u"https://www.vimeo.com/42"_s, u"https://player.vimeo.com/video/42"_s },
    { "Vimeo: other sub-domains are not", u"https://help.vimeo.com/42"_s, u"https://help.vimeo.com/42"_s },
    { "Vimeo: player links stay", u"https://player.vimeo.com/video/42?h=abc"_s,
        u"https://player.vimeo.com/video/42?h=abc"_s },
    { "Vimeo: look-alike host", u"https://notvimeo.com/42"_s, u"https://notvimeo.com/42"_s },
    { "Vimeo: bare host gains a scheme, then is rewritten", u"  <vimeo.com/42>  "_s,
        u"https://player.vimeo.com/video/42"_s },
    { "Vimeo: unparsable link is left alone", u"https://vimeo.com/4 2"_s, u"https://vimeo.com/4 2"_s },
};

// Each row becomes a test of its own, numbered by its place in the table, so inserting a row in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Links, LinkNormalizerTest, testing::ValuesIn(cases));

} // namespace

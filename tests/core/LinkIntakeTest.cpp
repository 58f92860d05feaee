// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkIntake.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

// Checks how pasted text becomes links. split() only cuts text into pieces, while read() also
// sorts the pieces of a text into links to keep, completed where needed, and refusals that carry a
// reason for the user.
TEST(LinkIntakeTest, SplitsAtEveryKindOfSpaceAndBreakCommasAndNul)
{
    // Separators in a row leave no empty pieces: ",,A, B,," gives just A and B, and text made of
    // blanks alone gives an empty list.
    const std::pair<QString, QStringList> cases[] = {
        { u"https://a.test/1 https://b.test/2"_s, { u"https://a.test/1"_s, u"https://b.test/2"_s } },
        // A lone carriage return separates as much as a line feed does.
        { u"A\rB\r\nC\tD"_s, { u"A"_s, u"B"_s, u"C"_s, u"D"_s } },
        { u",,A, B,,"_s, { u"A"_s, u"B"_s } },
        { u"A"_s + QChar(0) + u"B"_s, { u"A"_s, u"B"_s } },
        { u"A\u00a0B\u2003C\u2028D"_s, { u"A"_s, u"B"_s, u"C"_s, u"D"_s } },
        { u" \n\t "_s, {} },
        { QString(), {} },
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(LinkIntake::split(text), pieces) << text.toStdString();
}

TEST(LinkIntakeTest, KeepsWebLinksWithAHostAndSaysWhyTheOthersCannotBeDownloaded)
{
    const QString notWeb = u"This is not a web link."_s;
    const QString otherScheme = u"Only web links (http or https) can be downloaded."_s;
    const QString noHost = u"This link does not name a website."_s;
    const LinkIntake intake = LinkIntake::read(u"https://a.test/1 HTTP://B.test/2 <https://c.test/3> www.d.test/4 "
                                               "e.test/v/5 http:--exec=x http:///path ftp://f.test/x "
                                               "mailto:x@y.test hello clip.mp4 https://[::1/ <<https://g.test/6>>"_s);
    // A link is kept as its writer meant it, so that the row, the site's folder and the history know its host.
    EXPECT_EQ(intake.links,
        QStringList({ u"https://a.test/1"_s, u"HTTP://B.test/2"_s, u"https://c.test/3"_s, u"https://www.d.test/4"_s,
            u"https://e.test/v/5"_s, u"https://g.test/6"_s }));
    // Refusals are compared in the order of the text. The reason depends on how far a piece gets:
    // no usable link at all, a scheme other than http or https, or a web scheme without a host.
    const std::vector<LinkIntake::Refusal> refused {
        { u"http:--exec=x"_s, noHost },
        { u"http:///path"_s, noHost },
        { u"ftp://f.test/x"_s, otherScheme },
        { u"mailto:x@y.test"_s, otherScheme },
        { u"hello"_s, notWeb },
        { u"clip.mp4"_s, notWeb },
        { u"https://[::1/"_s, notWeb },
    };
    EXPECT_EQ(intake.refused, refused);
}

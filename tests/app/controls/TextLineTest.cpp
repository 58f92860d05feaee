// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/TextLine.h"
#include "theme/Theme.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Paints short texts into an image in memory and measures where the dark pixels fall, to check how
// paintTextLine places a line. The image from painted is as tall as one line of the theme font,
// and inkOf reduces it to the box around its ink. The first test compares the bottom of that box
// between scripts, the second its left and right ends between alignments and directions. A
// coordinate of -1 means that no dark pixel was found.
struct Ink {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

// Where the dark pixels of `image` lie.
Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Faint pixels at the edges of glyphs are left out; only those at half grey or darker
            // count as ink.
            if (qGray(image.pixel(x, y)) > 128)
                continue;
            // The starting -1 would win every std::min, so the first hit is taken as it is.
            // std::max needs no such case.
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            // Rows are visited from the top down: the first one with ink fixes top, and each later
            // one overwrites bottom.
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
        }
    }
    return ink;
}

// `text` painted into a line exactly as tall as the font's line, the way a row's cell holds it.
QImage painted(const QString& text, Qt::Alignment alignment, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    const QFont font = Theme::font(11);
    // Rounded up, because an image has whole rows and a fraction cut off could cost the line its
    // lowest pixels.
    const int lineHeight = int(std::ceil(QFontMetricsF(font).height()));
    QImage image(300, lineHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(direction);
    painter.setClipRect(image.rect());
    paintTextLine(painter, QRectF(image.rect()), text, alignment);
    return image;
}

} // namespace

TEST(TextLineTest, ALineInAnotherScriptSitsOnTheSameBaselineAndKeepsItsDescenders)
{
    // Japanese falls back to a font with a much taller line; drawn in a rectangle, the whole line moved down and
    // "quality" lost the tails of its q and y.
    const Ink latin = inkOf(painted(u"Best quality"_s, Qt::AlignLeft | Qt::AlignTop));
    const Ink mixed = inkOf(painted(u"夜景チャンネル · Best quality"_s, Qt::AlignLeft | Qt::AlignTop));
    const Ink cyrillic = inkOf(painted(u"Год в горах · Best quality"_s, Qt::AlignLeft | Qt::AlignTop));
    ASSERT_GE(latin.bottom, 0);
    // Each text ends in the same Latin words, so an equal lowest row means that neither fallback
    // font moved the baseline or cost the tails their end.
    EXPECT_EQ(mixed.bottom, latin.bottom);
    EXPECT_EQ(cyrillic.bottom, latin.bottom);
    EXPECT_LT(latin.bottom, painted(u""_s, Qt::AlignLeft).height() - 1) << "the descenders end inside the line";
}

TEST(TextLineTest, TheLineIsPlacedByItsAlignmentMirroredRightToLeft)
{
    struct Case {
        const char* name;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        bool nearLeft;
        bool nearRight;
    };
    // Qt takes AlignLeft as the leading edge, which is on the right in a right-to-left layout.
    // AlignAbsolute switches that mirroring off.
    const Case cases[] = {
        { "left", Qt::AlignLeft, Qt::LeftToRight, true, false },
        { "right", Qt::AlignRight, Qt::LeftToRight, false, true },
        { "centre", Qt::AlignHCenter, Qt::LeftToRight, false, false },
        { "leading edge, right to left", Qt::AlignLeft, Qt::RightToLeft, false, true },
        { "absolute left, right to left", Qt::AlignLeft | Qt::AlignAbsolute, Qt::RightToLeft, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = painted(u"Done"_s, c.alignment | Qt::AlignVCenter, c.direction);
        const Ink ink = inkOf(image);
        ASSERT_GE(ink.left, 0);
        EXPECT_EQ(ink.left < 5, c.nearLeft) << ink.left;
        // With an image 300 pixels wide, near the right means column 295 or later, as near the
        // left means column 4 or earlier.
        EXPECT_EQ(ink.right > image.width() - 6, c.nearRight) << ink.right;
        if (!c.nearLeft && !c.nearRight) {
            // Centred ink has equal margins, so its ends add up to about the width: 130 and 169
            // give 299, which is 1 off. A sum 4 off is a shift of about 2 pixels.
            EXPECT_LE(std::abs((ink.left + ink.right) - image.width()), 4);
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "theme/SymbolIcon.h"

#include <QDir>
#include <QImage>
#include <QSvgRenderer>

using namespace quillora;

namespace {

// Every symbol the interface asks for. A symbol missing here would be a blank button on screen.
const QStringList interfaceSymbols = {
    QStringLiteral("gearshape"),
    QStringLiteral("link"),
    QStringLiteral("arrow.down"),
    QStringLiteral("magnifyingglass"),
    QStringLiteral("clock"),
    QStringLiteral("dot.radiowaves.left.and.right"),
    QStringLiteral("sparkles"),
    QStringLiteral("music.note"),
    QStringLiteral("list.bullet"),
    QStringLiteral("chevron.down"),
    QStringLiteral("chevron.right"),
    QStringLiteral("chevron.left"),
    QStringLiteral("checkmark"),
    QStringLiteral("stop.fill"),
    QStringLiteral("pause.fill"),
    QStringLiteral("exclamationmark"),
    QStringLiteral("forward.fill"),
    QStringLiteral("arrow.clockwise"),
    QStringLiteral("play.fill"),
    QStringLiteral("folder"),
    QStringLiteral("xmark"),
    QStringLiteral("exclamationmark.triangle.fill"),
    QStringLiteral("info.circle.fill"),
    QStringLiteral("clock.arrow.circlepath"),
    QStringLiteral("play.rectangle.fill"),
};

// Tally of one pass over a pixmap. onlyTint starts true and can only fall to false, so a pixmap
// with no inked pixel still reports true; it proves something only next to a lower bound on inked.
struct Coverage {
    int inked = 0;
    bool onlyTint = true;
};

Coverage inspect(const QPixmap& pixmap, QColor tint)
{
    Coverage coverage;
    // Format_ARGB32 keeps colour apart from alpha, so a partly covered edge pixel can be compared
    // with the tint channel by channel.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only pixels more than about half opaque count: alpha 129 is inked, 128 is not.
            // Fainter ones are skipped, since their colour loses too much to rounding to be
            // compared.
            if (pixel.alpha() > 128) {
                ++coverage.inked;
                // Edge pixels are only partly covered; their colour is the tint up to rounding.
                coverage.onlyTint = coverage.onlyTint && std::abs(pixel.red() - tint.red()) <= 2
                    && std::abs(pixel.green() - tint.green()) <= 2 && std::abs(pixel.blue() - tint.blue()) <= 2;
            }
        }
    }
    return coverage;
}

} // namespace

TEST(SymbolIconTest, EverySymbolOfTheInterfaceIsAValidTwentyFourPointDrawing)
{
    for (const QString& name : interfaceSymbols) {
        // Names the symbol in each failure below; the assertions themselves don't say which turn
        // of the loop they belong to.
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(SymbolIcon::exists(name));
        QSvgRenderer renderer(SymbolIcon::resourcePath(name));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));
    }
}

TEST(SymbolIconTest, SymbolsAreTintedAndNeverBlank)
{
    const QColor tint(219, 39, 119);
    for (const QString& name : interfaceSymbols) {
        SCOPED_TRACE(name.toStdString());
        const QPixmap pixmap = SymbolIcon::pixmap(name, 24, tint, 2.0);
        ASSERT_FALSE(pixmap.isNull());
        // A size of 24 at a device pixel ratio of 2.0 has to give 24 * 2 = 48 real pixels a side.
        EXPECT_EQ(pixmap.size(), QSize(48, 48));
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0);
        const Coverage coverage = inspect(pixmap, tint);
        // A real glyph covers a fair part of its square, but never all of it.
        EXPECT_GT(coverage.inked, 48 * 48 / 20);
        // With 48 * 48 = 2304 pixels and integer division, the two bounds are 115 and 1728, so a
        // drawing passes with 116 to 1727 inked pixels. A square filled to the edges would have
        // 2304 and fail here.
        EXPECT_LT(coverage.inked, 48 * 48 * 3 / 4);
        EXPECT_TRUE(coverage.onlyTint);
    }
}

TEST(SymbolIconTest, AnUnknownSymbolGivesNoImage)
{
    EXPECT_FALSE(SymbolIcon::exists(QStringLiteral("no.such.symbol")));
    EXPECT_FALSE(SymbolIcon::exists(QString()));
    EXPECT_TRUE(SymbolIcon::pixmap(QStringLiteral("no.such.symbol"), 16, Qt::black, 1.0).isNull());
}

TEST(SymbolIconTest, EveryIconFileIsOneTheInterfaceUses)
{
    // A stray file would mean a misspelt name somewhere, which shows as a missing symbol at run time.
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({ QStringLiteral("*.svg") });
    for (const QString& file : files) {
        // Dropping the four characters of ".svg" turns "arrow.down.svg" into "arrow.down"; the dot
        // inside the name stays.
        EXPECT_TRUE(interfaceSymbols.contains(file.chopped(4))) << file.toStdString();
    }
    // The loop shows that no file is unlisted; equal counts then show that no listed symbol lacks
    // its file. This holds because the list has no repeats: a name entered twice would make the
    // counts differ.
    EXPECT_EQ(files.size(), interfaceSymbols.size());
}

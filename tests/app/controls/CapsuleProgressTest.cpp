// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/CapsuleProgress.h"
#include "theme/Theme.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

using namespace quillora;

TEST(CapsuleProgressTest, TheFillIsNeverNarrowerThanItIsTallAndStaysOnTheTrack)
{
    // The track starts at x = 10, not 0, so the check on the left edge shows that the fill follows
    // the track's own position.
    const QRectF track(10, 0, 200, CapsuleProgress::height);
    // On a 200 wide track 0.01 would give 2, which is raised to the height of 6 so that the
    // rounded ends still fit. 1.7 is held to 200, while -3.0 and NaN both fall back to the minimum
    // of 6.
    const std::pair<std::optional<qreal>, qreal> cases[] = { { 0.0, 6.0 }, { 0.01, 6.0 }, { 0.5, 100.0 },
        { 1.0, 200.0 }, { 1.7, 200.0 }, { -3.0, 6.0 }, { std::nan(""), 6.0 } };
    for (const auto& [fraction, width] : cases) {
        const QRectF fill = CapsuleProgress::fillRect(track, fraction);
        EXPECT_DOUBLE_EQ(fill.width(), width) << fraction.value_or(-1);
        EXPECT_DOUBLE_EQ(fill.left(), 10.0);
    }
    // With no fraction known, the rectangle has the width of the sweeping band, a fixed share of
    // the track.
    EXPECT_DOUBLE_EQ(CapsuleProgress::fillRect(track, std::nullopt).width(), 200 * CapsuleProgress::sweepBandRatio);
}

TEST(CapsuleProgressTest, TheBandSweepsInAndOutOfTheWholeTrackOncePerPass)
{
    const QRectF track(0, 0, 200, CapsuleProgress::height);
    const qreal band = 200 * CapsuleProgress::sweepBandRatio;
    // At time 0 the band's centre is half a band left of the track, so the band is entirely
    // outside. It passes the middle at half time and leaves by the same distance on the right.
    EXPECT_DOUBLE_EQ(CapsuleProgress::sweepCentreAt(track, 0), -band / 2);
    EXPECT_NEAR(CapsuleProgress::sweepCentreAt(track, CapsuleProgress::sweepDurationMs / 2), 100.0, 1e-6);
    EXPECT_NEAR(CapsuleProgress::sweepCentreAt(track, CapsuleProgress::sweepDurationMs - 1), 200 + band / 2, 0.5);
    // A full duration wraps to the start position; both ends are out of sight, so the jump cannot
    // be seen.
    EXPECT_DOUBLE_EQ(CapsuleProgress::sweepCentreAt(track, CapsuleProgress::sweepDurationMs), -band / 2);
}

TEST(CapsuleProgressTest, TheFillIsTheAccentGradientOverTheRecessedTrack)
{
    QWidget palette;
    QImage image(200, 6, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter, and so finishes the drawing, before the pixels are
        // read.
        QPainter painter(&image);
        CapsuleProgress::paint(painter, QRectF(0, 0, 200, 6), 0.5, 0, &palette);
    }
    const QColor start = image.pixelColor(4, 3);
    const QColor accent = Theme::accent().resolved(&palette);
    EXPECT_NEAR(start.red(), accent.red(), 12);
    EXPECT_NEAR(start.green(), accent.green(), 12);
    EXPECT_NEAR(start.blue(), accent.blue(), 12);
    // Half of 200 ends the fill at x = 100, so x = 150 shows bare track.
    const QColor track = image.pixelColor(150, 3);
    const QColor recessed = Theme::recessed().resolved(&palette);
    // The image began transparent, so the alpha found here is that of the track colour alone.
    EXPECT_NEAR(track.alphaF(), recessed.alphaF(), 0.02);
}

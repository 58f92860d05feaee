// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/BrandLogo.h"
#include "shell/AppAssets.h"
#include "support/QtApplicationEnvironment.h"

#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;

TEST(AppAssetsTest, FindsTheCompiledInLogoFirst)
{
    const QStringList paths = AppAssets::logoSearchPaths();
    ASSERT_EQ(paths.size(), 3);
    EXPECT_EQ(paths.first(), QStringLiteral(":/quillora-logo.png"));
    EXPECT_TRUE(paths.last().endsWith(QStringLiteral("/resources/quillora-logo.png")));

    const QImage& logo = AppAssets::logo();
    ASSERT_FALSE(logo.isNull());
    // QImage compares pixel contents, so this proves which search path the logo came from and not
    // merely that some picture loaded.
    EXPECT_EQ(logo, QImage(paths.first()));
}

TEST(AppAssetsTest, LoadFirstImageSkipsMissingAndUnreadableFiles)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file exists and opens but does not decode, so a loader that only tested for existence
    // would stop at it.
    file.write("not a picture");
    file.close();
    // The two valid pictures differ in size, so the size of the result tells which one was picked.
    QImage second(7, 3, QImage::Format_ARGB32);
    second.fill(Qt::green);
    const QString secondPath = dir.filePath(QStringLiteral("second.png"));
    ASSERT_TRUE(second.save(secondPath));
    QImage third(5, 5, QImage::Format_ARGB32);
    third.fill(Qt::blue);
    const QString thirdPath = dir.filePath(QStringLiteral("third.png"));
    ASSERT_TRUE(third.save(thirdPath));

    const QImage found
        = AppAssets::loadFirstImage({ dir.filePath(QStringLiteral("missing.png")), broken, secondPath, thirdPath });
    // 7 x 3 means the missing and the broken file were passed over and the search ended at the
    // first picture that loads, before the 5 x 5 one.
    EXPECT_EQ(found.size(), QSize(7, 3));
    EXPECT_TRUE(AppAssets::loadFirstImage({ dir.filePath(QStringLiteral("missing.png")) }).isNull());
    // A null logo gives a null dark logo, so a failed load can be passed straight on.
    EXPECT_TRUE(AppAssets::makeDarkLogo(QImage()).isNull());
}

TEST(AppAssetsTest, DarkLogoWhitensOnlyTheOpaquePixelsOfTheBottomStrip)
{
    // 200 high: the strip is the bottom 41 rows (0.205 x 200). The left column is transparent throughout.
    QImage logo(100, 200, QImage::Format_ARGB32_Premultiplied);
    logo.fill(QColor(40, 10, 90));
    for (int y = 0; y < logo.height(); ++y)
        logo.setPixelColor(0, y, Qt::transparent);

    const QImage dark = AppAssets::makeDarkLogo(logo);
    ASSERT_EQ(dark.size(), logo.size());
    // Rows 158 and 159 lie on either side of the boundary: 200 - 41 = 159 is the first row of the
    // strip.
    EXPECT_EQ(dark.pixelColor(50, 158), QColor(40, 10, 90)) << "just above the strip";
    EXPECT_EQ(dark.pixelColor(50, 159), QColor(Qt::white));
    EXPECT_EQ(dark.pixelColor(99, 199), QColor(Qt::white));
    // Whitening must respect alpha, or the transparent surroundings of the logo would become a
    // white bar.
    EXPECT_EQ(dark.pixelColor(0, 199).alpha(), 0) << "transparent pixels stay transparent";
    EXPECT_EQ(dark.pixelColor(50, 20), QColor(40, 10, 90));

    // The real logo: its shelf turns white, its arrow and transparent corners do not change.
    const QImage& real = AppAssets::logo();
    const QImage& realDark = AppAssets::darkLogo();
    ASSERT_EQ(realDark.size(), real.size());
    const int w = real.width();
    const int h = real.height();
    // Confirms that the sampled pixel is not white to begin with; without this the next check
    // could pass with no whitening at all. The row is 95% of the way down, well inside the bottom
    // 20.5%.
    EXPECT_NE(real.pixelColor(w / 2, h * 19 / 20), QColor(Qt::white));
    EXPECT_EQ(realDark.pixelColor(w / 2, h * 19 / 20), QColor(Qt::white));
    EXPECT_EQ(realDark.pixelColor(0, h - 1).alpha(), 0);
    // A third of the way down is far above the strip, so both variants must agree there.
    EXPECT_EQ(realDark.pixelColor(w / 2, h / 3), real.pixelColor(w / 2, h / 3));
}

TEST(BrandLogoTest, ShowsTheDarkVariantInADarkPaletteAndSwapsOnChange)
{
    BrandLogo view;
    view.setPalette(test::desktopPalette(false));
    EXPECT_EQ(view.image(), AppAssets::logo());

    view.setPalette(test::desktopPalette(true));
    EXPECT_EQ(view.image(), AppAssets::darkLogo());

    // Going back to light proves the swap works in both directions and that the dark variant does
    // not stick.
    view.setPalette(test::desktopPalette(false));
    EXPECT_EQ(view.image(), AppAssets::logo());

    // A change of the application palette reaches the view as well (Qt delivers it through posted events).
    BrandLogo inherited;
    const QPalette original = QApplication::palette();
    // This view has no palette of its own, so it follows the application's; a widget given one
    // through setPalette would keep the roles set there.
    QApplication::setPalette(test::desktopPalette(true));
    // Without delivering the posted events here, the view could still be showing the image for the
    // previous palette.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(inherited.image(), AppAssets::darkLogo());
    // The application palette is shared by the whole process, so it is put back for the tests that
    // run afterwards.
    QApplication::setPalette(original);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(inherited.image(), AppAssets::logo());
}

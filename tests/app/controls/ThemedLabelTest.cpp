// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/ThemedLabel.h"

#include <QTest>

using namespace quillora;

// Checks two things about a label: its text colour is worked out again when the application's
// palette changes, and with an elide mode set it may become narrower than its text. Colours are
// read from the label's palette, the shortened text from a grabbed image.
TEST(ThemedLabelTest, TheTextColourFollowsTheAppearance)
{
    QWidget window;
    auto* label = new ThemedLabel(QStringLiteral("Paste. Download. Keep."), &window);
    label->setTextColor(Theme::secondaryLabel());
    window.show();
    const auto textColour = [&] { return label->palette().color(QPalette::WindowText); };
    EXPECT_EQ(textColour(), Theme::secondaryLabel().resolved(test::desktopPalette(false)));

    QApplication::setPalette(test::desktopPalette(true));
    // The new application palette reaches widgets through the event loop, so the colour is polled
    // instead of read at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return textColour() == Theme::secondaryLabel().resolved(test::desktopPalette(true)); }));
    // The application palette is shared by the whole process; going back to light tests the other
    // direction and also restores it for later tests.
    QApplication::setPalette(test::desktopPalette(false));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return textColour() == Theme::secondaryLabel().resolved(test::desktopPalette(false)); }));

    label->setTextColor(Theme::danger());
    // A colour set directly on the label must show in its palette at once, without a turn of the
    // event loop.
    EXPECT_EQ(textColour(), Theme::danger().resolved(test::desktopPalette(false)));
}

TEST(ThemedLabelTest, AnElidingLabelCanShrinkAndDrawsAShortenedText)
{
    const QString text = QStringLiteral("A very long video title that does not fit the row at all");
    ThemedLabel plain(text);
    ThemedLabel eliding(text);
    eliding.setElideMode(Qt::ElideRight);
    EXPECT_GE(plain.minimumSizeHint().width(), plain.fontMetrics().horizontalAdvance(text));
    EXPECT_LT(eliding.minimumSizeHint().width(), 60);

    // The width of 120 is far too small for the whole text, so the label has to shorten it.
    eliding.resize(120, eliding.sizeHint().height());
    const QImage shortened = eliding.grab().toImage();
    // The right end is not cut through a glyph: the last columns stay empty because an ellipsis ends the text.
    const QColor background = shortened.pixelColor(shortened.width() - 1, 0);
    for (int y = 0; y < shortened.height(); ++y) {
        EXPECT_EQ(shortened.pixelColor(shortened.width() - 1, y), background) << y;
    }
}

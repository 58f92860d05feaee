// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "controls/IconButton.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QTest>

using namespace quillora;

TEST(IconButtonTest, TheTooltipIsTheAccessibleNameAndTheSizeIsFixed)
{
    IconButton button(QStringLiteral("folder"), QStringLiteral("Show in Folder"));
    // One constructor argument supplies both strings. The button draws only a symbol, so without
    // the accessible name a screen reader would have nothing to say.
    EXPECT_EQ(button.toolTip(), QStringLiteral("Show in Folder"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Show in Folder"));
    // The size holds straight after construction, before any layout or show.
    EXPECT_EQ(button.size(), QSize(28, 28));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Show in Folder"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
}

TEST(IconButtonTest, HoverShowsADiscAndTheLabelColourPressingDeepensTheDisc)
{
    QWidget window;
    window.resize(120, 120);
    auto* button = new IconButton(QStringLiteral("gearshape"), QStringLiteral("Settings"), &window);
    button->move(60, 60); // away from wherever the pointer is
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // An invalid colour means that no disc is drawn at rest.
    EXPECT_FALSE(button->currentDiscColor().isValid());
    EXPECT_EQ(button->currentSymbolColor(), Theme::secondaryLabel().resolved(button));

    // The event is built by hand at the centre of the 28 x 28 button and sent directly, so the
    // result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(14, 14), QPointF(14, 14), button->mapToGlobal(QPointF(14, 14)));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isHovering());
    EXPECT_EQ(button->currentSymbolColor(), Theme::label().resolved(button));
    // Kept so that the pressed disc can be compared with it: pressing raises the opacity.
    const QColor hoverDisc = button->currentDiscColor();
    EXPECT_EQ(hoverDisc, Theme::recessed().resolved(button));

    button->setDown(true);
    EXPECT_GT(button->currentDiscColor().alphaF(), hoverDisc.alphaF());

    // Released before the pointer leaves, so that the final checks see the resting state and not a
    // pressed one.
    button->setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->isHovering());
    EXPECT_FALSE(button->currentDiscColor().isValid());
    EXPECT_EQ(button->currentSymbolColor(), Theme::secondaryLabel().resolved(button));
}

TEST(IconButtonTest, TheSymbolIsPaintedInItsTint)
{
    IconButton button(QStringLiteral("stop.fill"), QStringLiteral("Stop"));
    // The tint is set after construction and must replace the default symbol colour.
    button.setTint(Theme::danger());
    const QImage image = button.grab().toImage();
    // The middle of the filled square.
    EXPECT_EQ(image.pixelColor(14, 14).rgb(), Theme::danger().resolved(&button).rgb());
}

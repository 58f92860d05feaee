// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"
#include "support/TestPalettes.h"

#include "controls/Card.h"
#include "desktop/AppearanceController.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QTest>

using namespace quillora;

namespace {

using Preference = ColorSchemePortal::Preference;

bool showsTheDesktops(bool dark)
{
    return test::hasColoursOf(QApplication::palette(), test::desktopPalette(dark));
}

// The desktop's palette as the application palette; the fixture's light one again when it goes.
class DesktopPalette {
public:
    explicit DesktopPalette(bool dark) { set(dark); }
    ~DesktopPalette() { set(false); }
    Q_DISABLE_COPY_MOVE(DesktopPalette)

    // The desktop turns light or dark.
    void set(bool dark) { QApplication::setPalette(test::desktopPalette(dark)); }
};

TEST(AppearanceControllerTest, TheSettingComesFirstThenThePortalThenTheDesktopsPalette)
{
    struct Case {
        const char* name;
        Appearance setting;
        Preference preference;
        bool desktopDark;
        bool shownDark;
    };
    const Case cases[] = {
        { "system, no preference, light desktop", Appearance::system, Preference::none, false, false },
        { "system, no preference, dark desktop", Appearance::system, Preference::none, true, true },
        { "system, prefers dark, light palette", Appearance::system, Preference::dark, false, true },
        { "system, prefers dark, dark palette", Appearance::system, Preference::dark, true, true },
        { "system, prefers light, dark palette", Appearance::system, Preference::light, true, false },
        { "light, prefers dark, dark palette", Appearance::light, Preference::dark, true, false },
        { "dark, prefers light, light palette", Appearance::dark, Preference::light, false, true },
        { "dark, no preference, dark palette", Appearance::dark, Preference::none, true, true },
        { "light, no preference, light palette", Appearance::light, Preference::none, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DesktopPalette desktop(c.desktopDark);
        {
            AppearanceController controller;
            controller.update(c.setting, c.preference);
            EXPECT_EQ(Theme::isDark(QApplication::palette()), c.shownDark);
            // The desktop's own palette whenever it shows the right appearance; Theme's only in its place.
            const bool replaced = c.shownDark != c.desktopDark;
            EXPECT_EQ(controller.isOverriding(), replaced);
            EXPECT_EQ(showsTheDesktops(c.desktopDark), !replaced);
            if (replaced) {
                EXPECT_TRUE(test::hasColoursOf(QApplication::palette(), Theme::palette(c.shownDark)));
            }
        }
        EXPECT_TRUE(showsTheDesktops(c.desktopDark)) << "gone, it gives the palette back";
    }
}

TEST(AppearanceControllerTest, FollowsChangesOfTheSettingThePreferenceAndTheDesktopsPalette)
{
    DesktopPalette desktop(false);
    AppearanceController controller;
    controller.update(Appearance::system, Preference::dark);
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));
    controller.update(Appearance::system, Preference::light);
    EXPECT_TRUE(showsTheDesktops(false));
    controller.update(Appearance::dark, Preference::light);
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));

    // The desktop turns dark while Theme's palette stands in: its own dark palette is used from then on.
    desktop.set(true);
    EXPECT_FALSE(controller.isOverriding());
    EXPECT_TRUE(showsTheDesktops(true));
    // And light again: still dark, in Theme's palette.
    desktop.set(false);
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));
    EXPECT_TRUE(controller.isOverriding());

    controller.update(Appearance::system, Preference::none);
    EXPECT_TRUE(showsTheDesktops(false));
    EXPECT_FALSE(controller.isOverriding());
}

// The forced appearance travels the same way as a desktop's palette change: shown controls repaint in it at once.
TEST(AppearanceControllerTest, ShownControlsRepaintInTheChosenAppearance)
{
    const DesktopPalette desktop(false);
    QWidget window;
    window.resize(200, 100);
    auto* card = new Card(&window);
    card->setGeometry(10, 10, 120, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    AppearanceController controller;
    controller.update(Appearance::dark, Preference::none);
    // Windows hear of a new application palette through a posted event, as they do of the desktop's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    EXPECT_TRUE(Theme::isDark(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->currentFill() == Theme::cardFill().dark(); }));
    controller.update(Appearance::light, Preference::none);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    EXPECT_FALSE(Theme::isDark(card));
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->currentFill() == Theme::cardFill().light(); }));
}

} // namespace

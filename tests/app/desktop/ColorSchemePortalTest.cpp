// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeSessionServices.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "desktop/ColorSchemePortal.h"

#include <QDBusVariant>
#include <QSignalSpy>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

using Preference = ColorSchemePortal::Preference;

TEST(ColorSchemePortalTest, ReadsThePreferenceWithoutWaitingAndFollowsItsChanges)
{
    // The fake services take the portal's starting value as an option; 1 is read as dark, 2 as
    // light.
    test::FakeSessionServices services({ u"--color-scheme"_s, u"1"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    ColorSchemePortal portal(services.connect());
    // The reply comes in through the event loop, so spies created after the portal still see its
    // first signals.
    QSignalSpy answered(&portal, &ColorSchemePortal::answered);
    QSignalSpy changed(&portal, &ColorSchemePortal::preferenceChanged);
    EXPECT_FALSE(portal.hasAnswered()) << "the question must not hold up the caller";
    EXPECT_EQ(portal.preference(), Preference::none);

    ASSERT_TRUE(answered.wait());
    EXPECT_EQ(portal.preference(), Preference::dark);
    // The fake reports each request as a JSON event, which shows the method and arguments that
    // really went over the bus.
    const std::optional<QJsonObject> read = services.nextEvent();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value(u"method"_s).toString(), u"ReadOne"_s);
    EXPECT_EQ(read->value(u"namespace"_s).toString(), u"org.freedesktop.appearance"_s);
    EXPECT_EQ(read->value(u"key"_s).toString(), u"color-scheme"_s);

    services.command("color-scheme 2");
    // The first change, from none to dark, is already counted. The count is looked at before
    // waiting because wait() only notices signals that arrive after it is called.
    ASSERT_TRUE(changed.count() > 1 || changed.wait());
    EXPECT_EQ(portal.preference(), Preference::light);
    services.command("color-scheme 0");
    ASSERT_TRUE(changed.count() > 2 || changed.wait());
    EXPECT_EQ(portal.preference(), Preference::none);
    // One signal for each step: none to dark, dark to light, light to none.
    EXPECT_EQ(changed.count(), 3);
}

TEST(ColorSchemePortalTest, AnOlderPortalIsAskedWithReadAndItsDoubleVariantUnwrapped)
{
    // With version 1 the portal has to be asked through Read, whose reply holds a variant inside a
    // variant. Getting light here shows that both layers were taken off.
    test::FakeSessionServices services({ u"--color-scheme"_s, u"2"_s, u"--portal-version"_s, u"1"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    ColorSchemePortal portal(services.connect());
    QSignalSpy answered(&portal, &ColorSchemePortal::answered);
    ASSERT_TRUE(answered.wait());
    EXPECT_EQ(portal.preference(), Preference::light);
    // If no event came, the empty object gives an empty method name and the comparison fails,
    // instead of an empty optional being read.
    EXPECT_EQ(services.nextEvent().value_or(QJsonObject()).value(u"method"_s).toString(), u"Read"_s);
}

// No portal, a portal without a preference and one with a value this version does not know all leave the choice to
// the desktop's palette; so does a session without a bus.
TEST(ColorSchemePortalTest, WithoutAPreferenceThereIsNone)
{
    // In order: no option for a colour scheme at all, the value 0 for no preference, and 7, which
    // has no meaning here.
    const QStringList setups[] = { {}, { u"--color-scheme"_s, u"0"_s }, { u"--color-scheme"_s, u"7"_s } };
    for (const QStringList& options : setups) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        test::FakeSessionServices services(options);
        if (!services.isRunning())
            GTEST_SKIP() << "dbus-run-session could not start the fake services";
        ColorSchemePortal portal(services.connect());
        QSignalSpy answered(&portal, &ColorSchemePortal::answered);
        QSignalSpy changed(&portal, &ColorSchemePortal::preferenceChanged);
        // The answer is signalled even when there is nothing to read, so a caller waiting for it
        // is not left hanging.
        ASSERT_TRUE(answered.wait());
        EXPECT_EQ(portal.preference(), Preference::none);
        // The preference starts as none and stays so, and a change is reported only when the value
        // differs.
        EXPECT_EQ(changed.count(), 0);
    }

    // No connection was ever made under this name, so the object is not connected. With no reply
    // to wait for, the portal must count as answered as soon as it is built.
    ColorSchemePortal withoutBus(QDBusConnection(u"not connected"_s));
    EXPECT_TRUE(withoutBus.hasAnswered());
    EXPECT_EQ(withoutBus.preference(), Preference::none);
}

TEST(ColorSchemePortalTest, OnlyAnUnsignedOneOrTwoIsAPreference)
{
    // The type matters as much as the number: the string "1" is no preference although the
    // unsigned 1 is. The last case wraps the number in two variants and must still be read as
    // dark.
    const std::pair<QVariant, Preference> cases[] = {
        { QVariant(1u), Preference::dark },
        { QVariant(2u), Preference::light },
        { QVariant(0u), Preference::none },
        { QVariant(3u), Preference::none },
        { QVariant(u"1"_s), Preference::none },
        { QVariant(), Preference::none },
        { QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))), Preference::dark },
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ColorSchemePortal::preferenceFrom(value), expected) << value.typeName();
}

} // namespace

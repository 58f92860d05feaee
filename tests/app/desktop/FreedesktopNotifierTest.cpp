#include "support/FakeSessionServices.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "desktop/FreedesktopNotifier.h"
#include "desktop/LogindSleepInhibitor.h"

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

TEST(FreedesktopNotifierTest, ShowsTheNotificationUnderQuillorasNameAndIcon)
{
    test::FakeSessionServices services;
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    FreedesktopNotifier notifier(services.connect());

    notifier.notify(u"Sunset over the bay"_s, u"Download finished"_s);

    const std::optional<QJsonObject> shown = services.nextEvent();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value(u"event"_s).toString(), u"notification"_s);
    EXPECT_EQ(shown->value(u"appName"_s).toString(), u"Quillora"_s);
    EXPECT_EQ(shown->value(u"appIcon"_s).toString(), u"quillora"_s);
    EXPECT_EQ(shown->value(u"summary"_s).toString(), u"Sunset over the bay"_s);
    EXPECT_EQ(shown->value(u"body"_s).toString(), u"Download finished"_s);
}

TEST(FreedesktopNotifierTest, WithoutANotificationServerOrABusNothingHappens)
{
    test::FakeSessionServices services({ u"--no-notifications"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    QDBusConnection bus = services.connect();
    FreedesktopNotifier notifier(bus);

    notifier.notify(u"Clip"_s, u"Download finished"_s);
    // Something the fake does report, sent after the notification: whatever came of the notification came first.
    LogindSleepInhibitor marker(bus);
    marker.hold();
    EXPECT_EQ(services.nextEventName(), u"inhibitorTaken"_s);

    FreedesktopNotifier withoutBus(QDBusConnection(u"not connected"_s));
    withoutBus.notify(u"Clip"_s, u"Download finished"_s);
}

} // namespace

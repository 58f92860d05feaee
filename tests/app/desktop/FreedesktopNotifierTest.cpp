// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeSessionServices.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "desktop/FreedesktopNotifier.h"
#include "desktop/LogindSleepInhibitor.h"

#include <QJsonArray>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Sends notifications over D-Bus to fake session services and checks both directions of the
// traffic. What the fake receives comes back as events, read one at a time in the order they
// happened, while commands to the fake play the user's clicks and the server's closing of a
// notification. Each test is skipped when the fake cannot be started.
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

TEST(FreedesktopNotifierTest, TheActionTheUserChoosesReachesItsNotificationsHandlerOnce)
{
    test::FakeSessionServices services;
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    FreedesktopNotifier notifier(services.connect());
    // The environment is shared by the whole process; clearing the variable first means that the
    // value checked at the end was set by a click in this test.
    qunsetenv("XDG_ACTIVATION_TOKEN");

    QStringList chosen;
    // The key "default" stands for a click on the notification itself, other keys for its buttons.
    const QList<Notifier::Action> actions { { u"default"_s, u"Show"_s }, { u"reveal"_s, u"Show in Folder"_s } };
    notifier.notify(
        u"First"_s, u"Download finished"_s, actions, [&](const QString& key) { chosen << u"first "_s + key; });
    notifier.notify(
        u"Second"_s, u"Download finished"_s, actions, [&](const QString& key) { chosen << u"second "_s + key; });
    notifier.notify(
        u"Third"_s, u"Failed"_s, { actions.first() }, [&](const QString& key) { chosen << u"third "_s + key; });
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        const std::optional<QJsonObject> shown = services.nextEvent();
        ASSERT_TRUE(shown);
        ids.push_back(shown->value(u"id"_s).toInt());
        // Actions travel as one flat list of key, label, key, label: two actions make four entries
        // and a single one makes two.
        EXPECT_EQ(shown->value(u"actions"_s).toArray().size(), i < 2 ? 4 : 2);
    }
    EXPECT_EQ(services.nextEvent(100), std::nullopt) << "nothing else was sent";

    // The numbers come back with the answers to the calls; let them arrive before the user clicks.
    QTest::qWait(200);
    // Five commands should lead to two handler calls. The second notification answers once and is
    // then finished, the third is closed before its click, and the first answers last.
    services.command("invoke " + QByteArray::number(ids[1]) + " reveal");
    services.command("invoke " + QByteArray::number(ids[1]) + " default"); // the server already closed it
    services.command("close " + QByteArray::number(ids[2]));
    services.command("invoke " + QByteArray::number(ids[2]) + " default");
    services.command("invoke " + QByteArray::number(ids[0]) + " default");
    QTRY_COMPARE_WITH_TIMEOUT(chosen.size(), 2, 20'000);
    // Two entries are already there; the extra time lets a call that should not happen turn up and
    // fail the comparison.
    QTest::qWait(200);
    EXPECT_EQ(chosen, QStringList({ u"second reveal"_s, u"first default"_s }));
    // The fake's token carries the notification's number, so an id of 1 would give "token-1". The
    // first notification was clicked last, so its token must have replaced that of the second.
    EXPECT_EQ(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), u"token-"_s + QString::number(ids[0]))
        << "the token of the last click, for the window it brings forward";
}

TEST(FreedesktopNotifierTest, WithoutANotificationServerOrABusNothingHappens)
{
    test::FakeSessionServices services({ u"--no-notifications"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    // The notifier and the marker below share this connection, which keeps their messages in
    // order.
    QDBusConnection bus = services.connect();
    FreedesktopNotifier notifier(bus);

    notifier.notify(u"Clip"_s, u"Download finished"_s);
    // Something the fake does report, sent after the notification: whatever came of the notification came first.
    LogindSleepInhibitor marker(bus);
    marker.hold();
    // Had the notification been reported, its event would be the first one read here.
    EXPECT_EQ(services.nextEventName(), u"inhibitorTaken"_s);

    FreedesktopNotifier withoutBus(QDBusConnection(u"not connected"_s));
    // There is nothing to observe without a bus; the call only has to return.
    withoutBus.notify(u"Clip"_s, u"Download finished"_s);
}

} // namespace

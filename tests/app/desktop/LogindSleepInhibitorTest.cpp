// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeSessionServices.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "desktop/LogindSleepInhibitor.h"

#include <QSignalSpy>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Exercises LogindSleepInhibitor against a fake logind on a private bus. The fake reports when a
// lock is taken, refused or closed, and signal spies show what the inhibitor itself believes. A
// hold is answered only once the event loop runs, so the tests wait for a signal before they look
// at isHeld(), and one of them releases before the answer can come.
class LogindSleepInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running at all.
        if (!services.isRunning())
            GTEST_SKIP() << "dbus-run-session could not start the fake services";
    }

    // GoogleTest builds a new fixture for each test, so each gets its own fake and no events left
    // over from another.
    test::FakeSessionServices services;
};

TEST_F(LogindSleepInhibitorTest, HoldTakesAnInhibitorAndReleaseClosesIt)
{
    LogindSleepInhibitor inhibitor(services.connect());
    QSignalSpy held(&inhibitor, &LogindSleepInhibitor::heldChanged);

    inhibitor.hold();
    const std::optional<QJsonObject> taken = services.nextEvent();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->value(u"event"_s).toString(), u"inhibitorTaken"_s);
    // logind takes a list separated by colons, so this one lock covers both suspending and the
    // idle action. The "block" mode below forbids them outright where "delay" would only postpone
    // them.
    EXPECT_EQ(taken->value(u"what"_s).toString(), u"sleep:idle"_s);
    EXPECT_EQ(taken->value(u"who"_s).toString(), u"Quillora"_s);
    EXPECT_EQ(taken->value(u"why"_s).toString(), u"Downloading"_s);
    EXPECT_EQ(taken->value(u"mode"_s).toString(), u"block"_s);
    // wait() sees only signals emitted after it is called, so one that came while the event was
    // being read has to be found by the count.
    ASSERT_TRUE(held.count() > 0 || held.wait());
    EXPECT_TRUE(inhibitor.isHeld());

    // logind ends the lock only when every copy of its descriptor is closed: one left behind would keep the
    // computer awake until the application quits.
    inhibitor.release();
    EXPECT_FALSE(inhibitor.isHeld());
    EXPECT_EQ(services.nextEventName(), u"inhibitorReleased"_s);
}

TEST_F(LogindSleepInhibitorTest, RepeatedHoldsTakeOneInhibitorAndAHoldAfterAReleaseTakesANewOne)
{
    LogindSleepInhibitor inhibitor(services.connect());
    QSignalSpy held(&inhibitor, &LogindSleepInhibitor::heldChanged);

    inhibitor.hold();
    inhibitor.hold();
    // The second hold was made with the first still unanswered, the next one comes with the lock
    // already held. Neither may ask logind again.
    ASSERT_TRUE(held.wait());
    inhibitor.hold();
    inhibitor.release();
    inhibitor.release();
    EXPECT_EQ(services.nextEventName(), u"inhibitorTaken"_s);
    // A second request would have put another inhibitorTaken here.
    EXPECT_EQ(services.nextEventName(), u"inhibitorReleased"_s) << "the first holds must not have asked twice";

    // Waiting for the fake's event runs the event loop, so logind's answer may already have been handled.
    const qsizetype changesBeforeHold = held.count();
    inhibitor.hold();
    EXPECT_EQ(services.nextEventName(), u"inhibitorTaken"_s);
    ASSERT_TRUE(held.count() > changesBeforeHold || held.wait());
    EXPECT_TRUE(inhibitor.isHeld());
}

TEST_F(LogindSleepInhibitorTest, ReleaseBeforeLogindAnswersClosesTheLockWhenItArrives)
{
    LogindSleepInhibitor inhibitor(services.connect());
    QSignalSpy held(&inhibitor, &LogindSleepInhibitor::heldChanged);

    inhibitor.hold();
    // No events are processed between the two calls, so logind's answer is certain to find the
    // hold already withdrawn.
    inhibitor.release();

    EXPECT_EQ(services.nextEventName(), u"inhibitorTaken"_s);
    EXPECT_EQ(services.nextEventName(), u"inhibitorReleased"_s);
    EXPECT_FALSE(inhibitor.isHeld());
    // The lock came and went without ever counting as held, so there was no change to announce.
    EXPECT_EQ(held.count(), 0);
}

TEST(LogindSleepInhibitorRefusalTest, RefusedOrWithoutABusNothingIsHeldAndTheNextHoldAsksAgain)
{
    // The fake is started with a refusal switch, which the shared fixture does not pass; hence a
    // plain TEST with its own skip.
    test::FakeSessionServices services({ u"--refuse-inhibit"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    LogindSleepInhibitor inhibitor(services.connect());
    QSignalSpy held(&inhibitor, &LogindSleepInhibitor::heldChanged);
    QSignalSpy refused(&inhibitor, &LogindSleepInhibitor::refused);

    inhibitor.hold();
    ASSERT_TRUE(refused.wait());
    EXPECT_EQ(services.nextEventName(), u"inhibitRefused"_s);
    EXPECT_FALSE(inhibitor.isHeld());

    // Nothing was granted, so there is nothing to close: the next event must be the second refusal
    // and not an inhibitorReleased.
    inhibitor.release();
    inhibitor.hold();
    ASSERT_TRUE(refused.wait());
    EXPECT_EQ(services.nextEventName(), u"inhibitRefused"_s);
    EXPECT_FALSE(inhibitor.isHeld());
    EXPECT_EQ(held.count(), 0);

    // Neither call has a bus to talk to; both must return and leave nothing held.
    LogindSleepInhibitor withoutBus(QDBusConnection(u"not connected"_s));
    withoutBus.hold();
    withoutBus.release();
    EXPECT_FALSE(withoutBus.isHeld());
}

} // namespace

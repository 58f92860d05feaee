// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobState.h"

#include <gtest/gtest.h>

using namespace quillora;

// Pins down the JobState enumeration: the order in which allCases lists the states, the text each
// one maps to and back from, and whether it counts as active, terminal or live. The second test
// shows that text is matched exactly, so a near miss gives no state.
TEST(JobStateTest, CasesInOrderWithRawValuesAndClasses)
{
    struct Case {
        JobState state;
        const char16_t* raw;
        bool active;
        bool terminal;
        bool live;
    };
    // The rows must stand in the order allCases returns, since they are compared by index. A state
    // may be neither active nor terminal, as queued and paused are.
    const Case cases[] = {
        { JobState::inspecting, u"inspecting", true, false, false },
        { JobState::queued, u"queued", false, false, false },
        { JobState::preparing, u"preparing", true, false, false },
        { JobState::downloading, u"downloading", true, false, false },
        { JobState::recording, u"recording", true, false, true },
        { JobState::merging, u"merging", true, false, false },
        { JobState::converting, u"converting", true, false, false },
        { JobState::completed, u"completed", false, true, false },
        { JobState::cancelled, u"cancelled", false, true, false },
        { JobState::interrupted, u"interrupted", false, false, false },
        { JobState::failed, u"failed", false, true, false },
        { JobState::skipped, u"skipped", false, true, false },
        { JobState::paused, u"paused", false, false, false },
        { JobState::awaitingChoice, u"awaitingChoice", false, false, false },
    };
    const auto all = allCases<JobState>();
    // This has to be fatal: the loop below takes its length from all, so a fifteenth state without
    // a row would read past the end of cases.
    ASSERT_EQ(all.size(), 14u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = cases[i];
        const QString raw = QString::fromUtf16(c.raw);
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(all[i], c.state);
        EXPECT_EQ(rawValue(c.state), raw);
        EXPECT_EQ(fromRawValue<JobState>(raw), c.state);
        EXPECT_EQ(isActive(c.state), c.active);
        EXPECT_EQ(isTerminal(c.state), c.terminal);
        EXPECT_EQ(isLive(c.state), c.live);
    }
}

TEST(JobStateTest, UnknownOrMiscasedTextIsNoState)
{
    // Wrong case, a trailing space, an unknown word and empty text are each refused.
    for (const char16_t* text : { u"Downloading", u"QUEUED", u"Paused", u"queued ", u"halted", u"" })
        EXPECT_FALSE(fromRawValue<JobState>(QString::fromUtf16(text)).has_value());
}

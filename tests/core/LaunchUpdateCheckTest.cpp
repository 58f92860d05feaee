// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchUpdateCheck.h"

#include <QThread>
#include <gtest/gtest.h>

#include <mutex>

using namespace quillora;
using namespace Qt::StringLiterals;

// Readable failure messages for texts (gtest finds this through the argument's namespace).
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}
using Outcome = YtDlpUpdater::Outcome;

namespace {

// The text is compared exactly, so a changed label, quote or blank in line() shows here. Arguments
// stand in quotes, while outcomes without arguments are a bare word.
TEST(LaunchUpdateCheck, lineForEveryOutcome)
{
    const std::pair<Outcome, QString> cases[] = {
        { Outcome::upToDate(u"2024.10.22"_s), u"upToDate(version: \"2024.10.22\")"_s },
        { Outcome::updated(u"2024.08.06"_s, u"2024.10.22"_s), u"updated(from: \"2024.08.06\", to: \"2024.10.22\")"_s },
        { Outcome::failed(u"The release service answered with HTTP 503."_s),
            u"failed(\"The release service answered with HTTP 503.\")"_s },
        { Outcome::notDue(), u"notDue"_s },
        { Outcome::notApplicable(), u"notApplicable"_s },
        // Whatever a message holds, the line stays one line and its quotes stay readable.
        { Outcome::failed(u"Bad \"tag\"\nsecond line\\"_s), u"failed(\"Bad \\\"tag\\\"\\nsecond line\\\\\")"_s },
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_EQ(LaunchUpdateCheck::line(outcome), expected);
    }
}

// start() takes two callables, one that produces the outcome and one that receives the bytes to
// write. Both record what they saw, and the test looks at it once the check has ended.
TEST(LaunchUpdateCheck, runsOffTheCallingThreadAndWritesOneLine)
{
    // Declared outside the inner block, so that they outlive the check: both lambdas hold them by
    // reference and may run on another thread.
    std::mutex mutex;
    QThread* ranOn = nullptr;
    QByteArray written;
    {
        LaunchUpdateCheck check;
        check.start(
            [&] {
                std::lock_guard lock(mutex);
                ranOn = QThread::currentThread();
                return Outcome::notDue();
            },
            [&](const QByteArray& bytes) {
                std::lock_guard lock(mutex);
                written += bytes;
            });
        // Without this wait the block could end, and the results be read, before the work was
        // done.
        ASSERT_TRUE(check.wait());
        EXPECT_FALSE(check.isRunning());
    }
    std::lock_guard lock(mutex);
    EXPECT_NE(ranOn, nullptr);
    // The pointer is only compared and not followed, since its thread object may be gone by now.
    EXPECT_NE(ranOn, QThread::currentThread());
    // Bytes were appended above, so a second write would show as extra text.
    EXPECT_EQ(written, "yt-dlp update check: notDue\n");
}

} // namespace

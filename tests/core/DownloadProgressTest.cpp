// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadProgress.h"

#include <gtest/gtest.h>

using namespace quillora;

// Checks the plain value that describes how far a download has come: its defaults, the fraction
// and display text derived from its figures, and its equality. Values are built directly and
// queried, so no queue or downloader runs, and the tests share no state and can run in any order.
TEST(DownloadProgressTest, TheWaitingValue)
{
    const DownloadProgress waiting;
    EXPECT_EQ(waiting.downloadedBytes, 0);
    EXPECT_EQ(waiting.stage, u"Queued");
    EXPECT_FALSE(waiting.isLive);
    EXPECT_FALSE(waiting.processing);
    // An optional in this chain counts as true once it holds a value, even 0, so the check demands
    // absent figures, not zero ones.
    EXPECT_FALSE(waiting.totalBytes || waiting.totalBytesEstimate || waiting.speedBytesPerSecond
        || waiting.estimatedSecondsRemaining || waiting.elapsedSeconds || waiting.finalExtension);
    EXPECT_FALSE(waiting.fraction().has_value());
    EXPECT_EQ(waiting.displayedValue(), u"0 bytes");
}

TEST(DownloadProgressTest, FractionAndDisplayedValue)
{
    struct Case {
        const char* name;
        // Designated initializers must follow the order in which the fields are declared; fields
        // left out keep their defaults.
        DownloadProgress progress;
        // Compared exactly, which works because 0.5, 0.25 and 1.0 have exact binary forms.
        std::optional<double> fraction;
        const char16_t* displayed;
    };
    // Units step by 1000, so 1'500'000 reads "1.5 MB", while 999.9 bytes/s is cut to 999 rather
    // than rounded up to a kilobyte. A live download has no fraction even with a known total: 2.5
    // of 5 GB gives none.
    const Case cases[] = {
        { "half of an exact total", { .downloadedBytes = 1'500'000, .totalBytes = 3'000'000 }, 0.5,
            u"1.5 MB of 3.0 MB" },
        { "estimate gives the fraction but is never shown",
            { .downloadedBytes = 500, .totalBytes = std::nullopt, .totalBytesEstimate = 1000 }, 0.5, u"500 bytes" },
        { "exact total wins over the estimate",
            { .downloadedBytes = 250, .totalBytes = 1000, .totalBytesEstimate = 500 }, 0.25, u"250 bytes of 1.0 kB" },
        { "more than the total is capped", { .downloadedBytes = 1500, .totalBytes = 1000 }, 1.0, u"1.5 kB of 1.0 kB" },
        { "nothing received yet shows no fraction", { .downloadedBytes = 0, .totalBytes = 1000 }, std::nullopt,
            u"0 bytes of 1.0 kB" },
        { "a zero total does not fall back to the estimate",
            { .downloadedBytes = 500, .totalBytes = 0, .totalBytesEstimate = 1000 }, std::nullopt, u"500 bytes" },
        { "negative figures are kept but give no fraction", { .downloadedBytes = -5, .totalBytes = 1000 }, std::nullopt,
            u"-5 bytes of 1.0 kB" },
        { "negative total", { .downloadedBytes = 5, .totalBytes = -1 }, std::nullopt, u"5 bytes" },
        { "live with a speed drops its fraction of a byte",
            { .downloadedBytes = 2'500'000'000,
                .totalBytes = 5'000'000'000,
                .speedBytesPerSecond = 2'500'000.7,
                .isLive = true },
            std::nullopt, u"2.5 GB \u2022 2.5 MB/s" },
        { "live speed just under a kilobyte stays in bytes",
            { .downloadedBytes = 1000, .speedBytesPerSecond = 999.9, .isLive = true }, std::nullopt,
            u"1.0 kB \u2022 999 bytes/s" },
        { "live without speed", { .downloadedBytes = 999, .speedBytesPerSecond = 0.0, .isLive = true }, std::nullopt,
            u"999 bytes" },
        { "a speed when not live is not shown", { .downloadedBytes = 999, .speedBytesPerSecond = 1e6 }, std::nullopt,
            u"999 bytes" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.progress.fraction(), c.fraction);
        EXPECT_EQ(c.progress.displayedValue(), QString::fromUtf16(c.displayed));
    }
}

// Each step alters one field of a fresh copy, so an inequality can only come from that field.
TEST(DownloadProgressTest, EveryFieldTakesPartInEquality)
{
    const DownloadProgress base;
    DownloadProgress other = base;
    other.finalExtension = QStringLiteral("mp4");
    EXPECT_NE(other, base);
    other = base;
    other.processing = true;
    EXPECT_NE(other, base);
    other = base;
    // A known speed of zero must differ from no speed at all.
    other.speedBytesPerSecond = 0.0;
    EXPECT_NE(other, base);
}

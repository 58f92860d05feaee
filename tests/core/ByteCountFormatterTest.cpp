// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCountFormatter.h"

#include <gtest/gtest.h>

using namespace quillora;

// Decimal units as a file manager shows sizes; these texts appear in every job row.
TEST(ByteCountFormatterTest, DecimalFileSizes)
{
    struct Case {
        std::int64_t bytes;
        const char16_t* text;
    };
    const Case cases[] = {
        { 0, u"0 bytes" },
        { 1, u"1 byte" },
        { 999, u"999 bytes" },
        { 1000, u"1.0 kB" },
        { 1'500'000, u"1.5 MB" },
        { 2'500'000'000, u"2.5 GB" },
        { 1'000'000'000'000'000'000, u"1.0 EB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ByteCountFormatter::format(c.bytes), QString::fromUtf16(c.text)) << c.bytes;
}

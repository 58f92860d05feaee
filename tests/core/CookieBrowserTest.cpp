// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookieBrowser.h"

#include <gtest/gtest.h>

using namespace quillora;

// Pins the browser list to the texts it is stored, looked up and shown with. The first test walks
// allCases next to a table by position, so order, raw value, downloader value and display name are
// all fixed; the second gives the lookup texts it has to refuse.
TEST(CookieBrowserTest, BrowsersInListingOrderWithTheirNames)
{
    struct Case {
        CookieBrowser browser;
        const char16_t* raw;
        const char16_t* displayName;
    };
    const Case cases[] = {
        { CookieBrowser::safari, u"safari", u"Safari" },
        { CookieBrowser::chrome, u"chrome", u"Google Chrome" },
        { CookieBrowser::firefox, u"firefox", u"Firefox" },
        { CookieBrowser::brave, u"brave", u"Brave" },
        { CookieBrowser::edge, u"edge", u"Microsoft Edge" },
        { CookieBrowser::chromium, u"chromium", u"Chromium" },
        { CookieBrowser::opera, u"opera", u"Opera" },
        { CookieBrowser::vivaldi, u"vivaldi", u"Vivaldi" },
    };
    const auto all = allCases<CookieBrowser>();
    // Stops the test before the loop, which indexes the table by a position in all: a ninth
    // browser would read past its end.
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = cases[i];
        const QString raw = QString::fromUtf16(c.raw);
        EXPECT_EQ(all[i], c.browser);
        EXPECT_EQ(rawValue(c.browser), raw);
        EXPECT_EQ(ytdlpValue(c.browser), raw);
        EXPECT_EQ(fromRawValue<CookieBrowser>(raw), c.browser);
        EXPECT_EQ(displayName(c.browser), QString::fromUtf16(c.displayName));
    }
}

TEST(CookieBrowserTest, OnlyExactRawValuesNameABrowser)
{
    // The lookup is case sensitive and takes no display names: "Edge" fails although "edge" is a
    // raw value.
    for (const char16_t* text : { u"Edge", u"arc", u"Google Chrome", u"" })
        EXPECT_FALSE(fromRawValue<CookieBrowser>(QString::fromUtf16(text)).has_value());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtPrinters.h"

#include "text/DateText.h"

#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Fixed instants go through DateText, and the wording that comes back is compared with literal
// text. The instant, the locale, the zone and, for relative times, the moment taken as now are
// passed in, so the expected texts do not hang on the machine's clock or settings. The helper
// reads ISO text whose closing Z makes it a UTC instant, which the zone argument then places on a
// calendar.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

} // namespace

TEST(DateTextTest, RelativeTimeTakesTheLargestCalendarUnitWithNamedForms)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone zone(QByteArrayLiteral("UTC"));
    // A unit counts once it is complete, not when the date changes: 13:00 the day before is 25 h 7
    // min back and reads as yesterday, while 15:00 is 23 h 7 min back and stays in hours. Months
    // follow the calendar: from 31 January, 28 February is four weeks on, but 29 February, the
    // last day of its month, completes one. One second short of a year gives 11 months.
    const struct {
        const char* then;
        const char* now;
        QString text;
    } cases[] = {
        { "2024-03-05T14:07:09Z", "2024-03-05T14:07:09Z", u"now"_s },
        { "2024-03-05T14:06:39Z", "2024-03-05T14:07:09Z", u"30 seconds ago"_s },
        { "2024-03-05T14:01:09Z", "2024-03-05T14:07:09Z", u"6 minutes ago"_s },
        { "2024-03-05T11:07:09Z", "2024-03-05T14:07:09Z", u"3 hours ago"_s },
        { "2024-03-04T13:00:00Z", "2024-03-05T14:07:09Z", u"yesterday"_s },
        { "2024-03-04T15:00:00Z", "2024-03-05T14:07:09Z", u"23 hours ago"_s },
        { "2024-03-02T14:07:09Z", "2024-03-05T14:07:09Z", u"3 days ago"_s },
        { "2024-02-26T14:07:09Z", "2024-03-05T14:07:09Z", u"last week"_s },
        { "2024-01-31T12:00:00Z", "2024-02-28T12:00:00Z", u"4 weeks ago"_s },
        { "2024-01-31T12:00:00Z", "2024-02-29T12:00:00Z", u"last month"_s },
        { "2023-11-05T14:07:09Z", "2024-03-05T14:07:09Z", u"4 months ago"_s },
        { "2023-03-05T14:07:10Z", "2024-03-05T14:07:09Z", u"11 months ago"_s },
        { "2023-03-05T14:07:09Z", "2024-03-05T14:07:09Z", u"last year"_s },
        { "2020-01-01T00:00:00Z", "2024-03-05T14:07:09Z", u"4 years ago"_s },
        { "2024-03-05T14:12:09Z", "2024-03-05T14:07:09Z", u"in 5 minutes"_s },
        { "2024-03-06T15:00:00Z", "2024-03-05T14:07:09Z", u"tomorrow"_s },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::relative(utc(c.then), utc(c.now), english, zone), c.text) << c.then << " seen at " << c.now;
    }
}

TEST(DateTextTest, RelativeTimeSpeaksTheUsersLanguage)
{
    const QTimeZone zone(QByteArrayLiteral("UTC"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(
        DateText::relative(utc("2024-03-05T11:07:09Z"), utc("2024-03-05T14:07:09Z"), german, zone), u"vor 3 Stunden"_s);
    EXPECT_EQ(DateText::relative(utc("2024-03-04T12:00:00Z"), utc("2024-03-05T14:07:09Z"), german, zone), u"gestern"_s);
    EXPECT_EQ(DateText::relative(utc("2024-03-05T11:07:09Z"), utc("2024-03-05T14:07:09Z"), QLocale::c(), zone),
        u"3 hours ago"_s)
        << "the POSIX locale reads as English";
}

TEST(DateTextTest, FullDateHasTheWeekdayAndTheShortTimeInTheGivenZone)
{
    const QDateTime when = utc("2024-03-05T14:07:09Z");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // ICU puts a narrow no-break space before the day period.
    EXPECT_EQ(DateText::full(when, english, QTimeZone(QByteArrayLiteral("UTC"))),
        u"Tuesday, March 5, 2024 at 2:07\u202FPM"_s);
    // Tokyo is nine hours ahead of UTC, so 14:07 becomes 23:07 on the same date; an ignored zone
    // would still show 2:07.
    EXPECT_EQ(DateText::full(when, english, QTimeZone(QByteArrayLiteral("Asia/Tokyo"))),
        u"Tuesday, March 5, 2024 at 11:07\u202FPM"_s);
    EXPECT_EQ(DateText::full(when, QLocale(QLocale::German, QLocale::Germany), QTimeZone(QByteArrayLiteral("UTC"))),
        u"Dienstag, 5. März 2024 um 14:07"_s);
}

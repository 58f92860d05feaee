// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace quillora::DateText {

namespace {

icu::Locale icuLocale(const QLocale& locale)
{
    // Qt calls the POSIX locale "C"; ICU words it as plain English, which is what that locale means to people.
    if (locale.language() == QLocale::C) {
        return icu::Locale::getEnglish();
    }
    return icu::Locale(locale.name().toUtf8().constData());
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::TimeZone* icuZone(const QTimeZone& zone)
{
    // ICU reads the process's zone the same way the C library does; asking it by Qt's identifier could fail for a
    // system zone that Qt cannot name.
    if (zone == QTimeZone::systemTimeZone() || !zone.isValid()) {
        return icu::TimeZone::createDefault();
    }
    const QByteArray id = zone.id();
    return icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(id.constData(), int(id.size()))));
}

// Building a formatter loads locale data and costs far more than formatting; a history of hundreds of rows asks
// for the same locale every time, so the last one is kept (per thread: ICU formatters are not thread-safe).
const icu::RelativeDateTimeFormatter* relativeFormatter(const QLocale& locale)
{
    thread_local QString cachedName;
    thread_local std::unique_ptr<icu::RelativeDateTimeFormatter> cached;
    if (!cached || cachedName != locale.name()) {
        UErrorCode status = U_ZERO_ERROR;
        auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
            icuLocale(locale), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, status);
        cached = U_SUCCESS(status) ? std::move(formatter) : nullptr;
        cachedName = locale.name();
    }
    return cached.get();
}

icu::DateFormat* fullFormatter(const QLocale& locale)
{
    thread_local QString cachedName;
    thread_local std::unique_ptr<icu::DateFormat> cached;
    if (!cached || cachedName != locale.name()) {
        cached.reset(icu::DateFormat::createDateTimeInstance(
            icu::DateFormat::kFull, icu::DateFormat::kShort, icuLocale(locale)));
        cachedName = locale.name();
    }
    return cached.get();
}

struct Difference {
    qint64 amount = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
};

// The largest calendar unit in which `from` and the later `to` differ, counted the way a calendar counts: a
// month is from a day to the same day of the next month, not 30 days.
Difference largestDifference(const QDateTime& from, const QDateTime& to)
{
    qint64 years = to.date().year() - from.date().year();
    if (years > 0 && from.addYears(int(years)) > to) {
        --years;
    }
    if (years > 0) {
        return { years, UDAT_REL_UNIT_YEAR };
    }
    qint64 months = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    if (months > 0 && from.addMonths(int(months)) > to) {
        --months;
    }
    if (months > 0) {
        return { months, UDAT_REL_UNIT_MONTH };
    }
    qint64 days = from.date().daysTo(to.date());
    if (days > 0 && from.addDays(days) > to) {
        --days;
    }
    if (days >= 7) {
        return { days / 7, UDAT_REL_UNIT_WEEK };
    }
    if (days > 0) {
        return { days, UDAT_REL_UNIT_DAY };
    }
    const qint64 seconds = from.secsTo(to);
    if (seconds >= 3600) {
        return { seconds / 3600, UDAT_REL_UNIT_HOUR };
    }
    if (seconds >= 60) {
        return { seconds / 60, UDAT_REL_UNIT_MINUTE };
    }
    return { seconds, UDAT_REL_UNIT_SECOND };
}

} // namespace

QString relative(const QDateTime& then, const QDateTime& now, const QLocale& locale, const QTimeZone& zone)
{
    const bool future = then > now;
    const QDateTime earlier = (future ? now : then).toTimeZone(zone);
    const QDateTime later = (future ? then : now).toTimeZone(zone);
    const Difference difference = largestDifference(earlier, later);

    const icu::RelativeDateTimeFormatter* formatter = relativeFormatter(locale);
    if (formatter == nullptr) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    const double offset = double(future ? difference.amount : -difference.amount);
    formatter->format(offset, difference.unit, text, status);
    if (U_FAILURE(status)) {
        return {};
    }
    return fromIcu(text);
}

QString full(const QDateTime& when, const QLocale& locale, const QTimeZone& zone)
{
    icu::DateFormat* format = fullFormatter(locale);
    if (format == nullptr) {
        return {};
    }
    format->adoptTimeZone(icuZone(zone));
    icu::UnicodeString text;
    format->format(UDate(when.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace quillora::DateText

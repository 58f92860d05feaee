// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace quillora {

// Dates as people read them in the history, worded by ICU for the user's locale rather than by hand-written English.
namespace DateText {

// How long ago `then` was, seen from `now`: the largest calendar unit that differs (years, months, weeks, days,
// hours, minutes, seconds), in wide units and with the named forms where the locale has them ("yesterday",
// "last week", "3 hours ago", "now"). A `then` after `now` reads as a future time ("in 5 minutes").
// Calendar units are counted in `zone`, so "yesterday" follows the user's clock.
[[nodiscard]] QString relative(const QDateTime& then, const QDateTime& now, const QLocale& locale = QLocale(),
    const QTimeZone& zone = QTimeZone::systemTimeZone());

// The complete date with its weekday and the short time, for example "Tuesday, March 5, 2024 at 2:07 PM".
[[nodiscard]] QString full(
    const QDateTime& when, const QLocale& locale = QLocale(), const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace DateText

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressParser.h"

#include <QString>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace quillora {

// Readable failure messages; found by argument-dependent lookup, so it lives in the record's namespace.
static void PrintTo(const ParsedProgress& p, std::ostream* os)
{
    // One generic lambda prints every optional in the record, text or number. The choice must be
    // `if constexpr`: std::to_string has no overload for QString, so a plain `if` would not
    // compile. Before C++26, std::to_string gives a double six decimals, so 2951191.453962437
    // shows as 2951191.453962 and two speeds that differ further down look alike in a message.
    const auto show = [](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
            return value ? value->toStdString() : std::string("absent");
        else
            return value ? std::to_string(*value) : std::string("absent");
    };
    *os << "{" << p.status.toStdString() << ", " << show(p.downloadedBytes) << ", " << show(p.totalBytes) << ", "
        << show(p.speedBytesPerSecond) << ", " << show(p.estimatedSecondsRemaining) << ", " << show(p.outputFilename)
        << "}";
}

namespace {

using namespace Qt::StringLiterals;

// Lets a table row spell out a record in one expression. Only the file name has a default, absent,
// because a line may end after its fifth piece.
ParsedProgress progress(const QString& status, std::optional<qint64> downloaded, std::optional<qint64> total,
    std::optional<double> speed, std::optional<qint64> eta, std::optional<QString> file = std::nullopt)
{
    // The values go in by position, so this order has to follow the record's own. Downloaded and
    // total have the same type here, and swapping them would still compile.
    return { status, downloaded, total, speed, eta, file };
}

TEST(ProgressParserTest, ReadsLinesIntoRecords)
{
    // The two ends of the 64-bit range. The table uses both as accepted values, then goes one step
    // past each: 9223372036854775808 and -9223372036854775809 leave their field absent.
    constexpr qint64 maxInt = std::numeric_limits<qint64>::max();
    constexpr qint64 minInt = std::numeric_limits<qint64>::min();
    // std::nullopt converts to an optional of any type, so one short name serves the integer and
    // the speed columns alike.
    const std::nullopt_t na = std::nullopt;
    struct Case {
        QString line;
        // Nothing here means the whole line is refused. A record with absent fields means the line
        // was accepted and only those pieces could not be read.
        std::optional<ParsedProgress> expected;
    };
    // A line needs the exact prefix and at least five pieces after it: status, downloaded, total,
    // speed and remaining seconds. Trimming touches only the ends of the whole line, so a final
    // "\r" does no harm, while " 5" or "5 " between separators costs that field its value.
    const Case cases[] = {
        // What the downloader prints through our template.
        { u"BRPROG|downloading|1024|NA|NA|NA"_s, progress(u"downloading"_s, 1024, na, na, na) },
        { u"BRPROG|downloading|3072|48241|2951191.453962437|0"_s,
            progress(u"downloading"_s, 3072, 48241, 2951191.453962437, 0) },
        { u"BRPROG|finished|2048|2048|0.0|0\r"_s, progress(u"finished"_s, 2048, 2048, 0.0, 0) },
        { u"BRPROG|error|10|NA|NA|NA\n"_s, progress(u"error"_s, 10, na, na, na) },
        // Surrounding white space of any kind goes, including Unicode line and paragraph separators.
        { u"  \tBRPROG|downloading|1|2|3|4 \u2028\u00a0"_s, progress(u"downloading"_s, 1, 2, 3.0, 4) },
        // Not progress lines.
        { u"BRPROG|downloading|1024|2048|512.5"_s, std::nullopt },
        { u"[download] BRPROG|downloading|1|2|3|4"_s, std::nullopt },
        { u"BRPROG|downloading||2048|512.5|3"_s, std::nullopt }, // the empty piece is dropped: four remain
        { u"brprog|downloading|1|2|3|4"_s, std::nullopt },
        { u"BRPROG|"_s, std::nullopt },
        { u"BRFILE|/tmp/a.mp4"_s, std::nullopt },
        { QString(), std::nullopt },
        // Doubled separators count as one.
        { u"BRPROG|downloading||1|2||3|4"_s, progress(u"downloading"_s, 1, 2, 3.0, 4) },
        // Integers: optional sign, ASCII digits, in range; a bad piece only loses its own field.
        { u"BRPROG|downloading|12.5|100|1.5|7"_s, progress(u"downloading"_s, na, 100, 1.5, 7) },
        { u"BRPROG|downloading|9223372036854775808|100|1|7"_s, progress(u"downloading"_s, na, 100, 1.0, 7) },
        { u"BRPROG|downloading|9223372036854775807|-9223372036854775808|1|+7"_s,
            progress(u"downloading"_s, maxInt, minInt, 1.0, 7) },
        { u"BRPROG|downloading|-9223372036854775809|+-5|1|-0"_s, progress(u"downloading"_s, na, na, 1.0, 0) },
        { u"BRPROG|downloading| 5|5 |1|\u0661\u0662"_s, progress(u"downloading"_s, na, na, 1.0, na) },
        { u"BRPROG|downloading|+|-|1|0x10"_s, progress(u"downloading"_s, na, na, 1.0, na) },
        { u"BRPROG|downloading|1|2|3|12.5"_s, progress(u"downloading"_s, 1, 2, 3.0, na) },
        // Speeds: C-locale decimals with optional fraction and exponent, nothing else.
        { u"BRPROG|downloading|1|2|-1.5e3|4"_s, progress(u"downloading"_s, 1, 2, -1500.0, 4) },
        { u"BRPROG|downloading|1|2|+.5|4"_s, progress(u"downloading"_s, 1, 2, 0.5, 4) },
        { u"BRPROG|downloading|1|2|7.|4"_s, progress(u"downloading"_s, 1, 2, 7.0, 4) },
        { u"BRPROG|downloading|1|2|2E+2|4"_s, progress(u"downloading"_s, 1, 2, 200.0, 4) },
        { u"BRPROG|downloading|1|2|1,5|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|nan|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|inf|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|1e999|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|0x1p3|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|1e|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|.|4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        { u"BRPROG|downloading|1|2|5 |4"_s, progress(u"downloading"_s, 1, 2, na, 4) },
        // A sixth piece and everything after it is the file name.
        { u"BRPROG|downloading|1|2|3|4|a|b"_s, progress(u"downloading"_s, 1, 2, 3.0, 4, u"a|b"_s) },
        { u"BRPROG|finished|1|NA|NA|NA|/tmp/Clip – 1.mp4"_s,
            progress(u"finished"_s, 1, na, na, na, u"/tmp/Clip – 1.mp4"_s) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Two optionals are equal when both are empty or both hold equal records, so a refused
        // line is never mistaken for a record full of absent values. EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(ProgressParser::parse(c.line), c.expected);
    }
}

// Any status word is accepted and kept as written; only the two flags depend on its exact
// spelling. "Finished" therefore parses, but counts neither as finished nor as an error.
TEST(ProgressParserTest, StatusWordsAreExact)
{
    struct Case {
        QString status;
        bool finished;
        bool error;
    };
    const Case cases[] = {
        { u"finished"_s, true, false },
        { u"error"_s, false, true },
        { u"Finished"_s, false, false },
        { u"ERROR"_s, false, false },
        { u"downloading"_s, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        // The other four pieces are fixed and valid, so the status alone decides the outcome. The
        // QString around the sum gives parse a real string even where Qt's string builder makes +
        // return a proxy type.
        const std::optional<ParsedProgress> parsed
            = ProgressParser::parse(QString(u"BRPROG|"_s + c.status + u"|1|2|3|4"_s));
        // Must stop the test here, since the checks below dereference the result.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->status, c.status);
        EXPECT_EQ(parsed->isFinished(), c.finished);
        EXPECT_EQ(parsed->isError(), c.error);
    }
}

// Each variant differs from the base in exactly one field. If equality or the hash left a field
// out, that field's variant would compare or hash the same as the base and fail.
TEST(ProgressParserTest, EqualityAndHashCoverEveryField)
{
    // Every optional is filled, so clearing one is as real a change as replacing its value.
    const ParsedProgress base = progress(u"downloading"_s, 1, 2, 3.0, 4, u"f"_s);
    // One copy for each of the six fields; a new field in the record needs another copy and its
    // own edit below.
    ParsedProgress variants[] = { base, base, base, base, base, base };
    variants[0].status = u"finished"_s;
    variants[1].downloadedBytes = std::nullopt;
    variants[2].totalBytes = 3;
    variants[3].speedBytesPerSecond = 3.5;
    variants[4].estimatedSecondsRemaining = 0;
    variants[5].outputFilename = std::nullopt;
    // Equal records must hash alike, or lookups in a hash container would miss them.
    EXPECT_EQ(qHash(base), qHash(ParsedProgress(base)));
    for (const ParsedProgress& variant : variants) {
        EXPECT_NE(variant, base);
        // Different records may share a hash in general; this asks only that these fixed ones do
        // not.
        EXPECT_NE(qHash(variant), qHash(base));
    }
    // Zero bytes is not the same as an unknown count.
    ParsedProgress zero = base;
    zero.downloadedBytes = 0;
    EXPECT_NE(zero, variants[1]);
    // The two records differ only in 0 against nothing, so a hash that read an absent count as 0
    // would fail here.
    EXPECT_NE(qHash(zero), qHash(variants[1]));
}

} // namespace
} // namespace quillora

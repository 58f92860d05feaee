// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonCodec.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

using namespace quillora;

namespace {

// Fixes the text that JsonCodec accepts and produces for timestamps, UUIDs, integers, whole files
// and single fragments, and how JsonCoding decodes a long list. Many tests write a value, compare
// the exact text and read it back, so the two directions cannot drift apart. Input that is refused
// shows up as an empty optional or a failed result. Integers are given as one-element arrays,
// which Qt parses and firstElement unwraps, so readInt64 and readInt see numbers just as Qt's
// parser delivers them.
QJsonValue firstElement(const char* json)
{
    return QJsonDocument::fromJson(json).array().at(0);
}

} // namespace

TEST(JsonCodecTest, TimestampsParseOnlyDatesWithTimeAndZone)
{
    // The first three accepted texts all name this instant: 16:07:09 at +02:00 and 09:37:09 at
    // -04:30 are both 14:07:09 in UTC.
    const QDateTime reference(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    struct Case {
        const char16_t* text;
        std::optional<QDateTime> expected;
    };
    // For the last two rows, midnight on 1 January of year 1 at +05:00 is 19:00 UTC the day
    // before, and 23:00 on 31 December 9999 at -05:00 is 04:00 UTC in the year 10000.
    const Case cases[] = {
        { u"2024-03-05T14:07:09Z", reference },
        { u"2024-03-05T16:07:09+02:00", reference },
        { u"2024-03-05T09:37:09-04:30", reference },
        { u"2024-03-05T14:07:09.750Z", reference.addMSecs(750) },
        { u"2024-03-05", std::nullopt },
        { u"2024-03-05T14:07:09", std::nullopt }, // no zone: which local time would it be?
        { u"2024-03-05 14:07:09Z", std::nullopt },
        { u"2024-02-30T14:07:09Z", std::nullopt },
        { u"2024-03-05T24:00:00Z", std::nullopt },
        { u"2024-03-05T14:07:09+25:00", std::nullopt },
        { u" 2024-03-05T14:07:09Z", std::nullopt },
        { u"1709647629", std::nullopt },
        { u"", std::nullopt },
        // The first and the last second a file can hold, and instants beyond them that a zone would put there: in UTC
        // they fall before the year 1 or after 9999, which four digits cannot write back.
        { u"0001-01-01T00:00:00Z", QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) },
        { u"9999-12-31T23:59:59Z", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC) },
        { u"0001-01-01T00:00:00+05:00", std::nullopt },
        { u"9999-12-31T23:00:00-05:00", std::nullopt },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(JsonCodec::parseTimestamp(text), c.expected);
    }
}

TEST(JsonCodecTest, TimestampsAreWrittenInUtcWithTheFractionDropped)
{
    // Berlin is one hour ahead of UTC in early March, so 15:07:09.750 there is written as
    // 14:07:09Z.
    const QDateTime berlin
        = QDateTime(QDate(2024, 3, 5), QTime(15, 7, 9, 750), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    EXPECT_EQ(JsonCodec::timestampText(berlin), u"2024-03-05T14:07:09Z");
    // Before 1970 the fraction is still dropped towards the earlier second, as everywhere else.
    const QDateTime early = QDateTime(QDate(1969, 12, 31), QTime(23, 59, 58, 250), Qt::UTC);
    // This time is 1.75 seconds before 1970. Cutting towards zero would give second -1, which is
    // 23:59:59, while the earlier second is -2, which is 23:59:58.
    EXPECT_EQ(JsonCodec::timestampText(early), u"1969-12-31T23:59:58Z");
    EXPECT_EQ(JsonCodec::parseTimestamp(JsonCodec::timestampText(berlin)), JsonCodec::wholeSeconds(berlin));
    // Shows that the sample really has a fraction; without one, the comparison above would prove
    // little.
    EXPECT_NE(JsonCodec::wholeSeconds(berlin), berlin);
}

TEST(JsonCodecTest, EveryTimestampReadIsWrittenSoThatItReadsBack)
{
    // Both offset texts fall exactly on the limits in UTC: 05:00 at +05:00 is the first second of
    // year 1, and 18:59:59 at -05:00 is the last of 9999. The .999 must be dropped, since rounding
    // it up would lead into the year 10000.
    for (const char16_t* text : { u"0001-01-01T00:00:00Z", u"0001-01-01T05:00:00+05:00", u"9999-12-31T23:59:59.999Z",
             u"9999-12-31T18:59:59-05:00" }) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const std::optional<QDateTime> time = JsonCodec::parseTimestamp(QString::fromUtf16(text));
        ASSERT_TRUE(time.has_value());
        EXPECT_EQ(JsonCodec::parseTimestamp(JsonCodec::timestampText(*time)), JsonCodec::wholeSeconds(*time));
    }
}

TEST(JsonCodecTest, UuidsAreUpperCaseCanonicalText)
{
    const QUuid id = QUuid::fromString(u"1f0e3c5a-8b2d-4c6e-9a7b-2d4e6f8a0b1c");
    EXPECT_EQ(JsonCodec::uuidText(id), u"1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C");
    EXPECT_EQ(JsonCodec::parseUuid(u"1f0e3c5a-8b2d-4c6e-9a7b-2d4e6f8a0b1c"), id);
    EXPECT_EQ(JsonCodec::parseUuid(u"1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C"), id);
    // Braces, missing hyphens, a missing digit, a G and empty text are all refused.
    // QUuid::fromString accepts braces, so its success alone is not enough here.
    for (const char16_t* bad : { u"{1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C}", u"1F0E3C5A8B2D4C6E9A7B2D4E6F8A0B1C",
             u"1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1", u"1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1G", u"" }) {
        EXPECT_EQ(JsonCodec::parseUuid(QString::fromUtf16(bad)), std::nullopt) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(JsonCodecTest, IntegersReadExactlyOverTheSigned64BitRange)
{
    struct Case {
        const char* json;
        std::optional<std::int64_t> expected;
    };
    // Whole values count as integers however they are spelled, such as 3.0 and 1e3. As a double,
    // the largest 64-bit integer rounds to 9223372036854775808, so that number sits right on the
    // edge and still has to be refused. A number just below the minimum would round to the minimum
    // itself, so the low side uses one far beyond it.
    const Case cases[] = {
        { "[9223372036854775807]", std::numeric_limits<std::int64_t>::max() },
        { "[-9223372036854775808]", std::numeric_limits<std::int64_t>::min() },
        { "[9007199254740993]", 9007199254740993LL }, // not representable as a double
        { "[0]", 0 },
        { "[3.0]", 3 },
        { "[1e3]", 1000 },
        { "[9223372036854775808]", std::nullopt },
        { "[-9223372036854775810000]", std::nullopt },
        { "[1e30]", std::nullopt },
        { "[2.5]", std::nullopt },
        { "[\"7\"]", std::nullopt },
        { "[true]", std::nullopt },
        { "[null]", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonResult<std::int64_t> read = JsonCodec::readInt64(firstElement(c.json));
        // Being fatal, this guards the dereference below: a read that failed where a number was
        // expected ends the test here.
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
    EXPECT_FALSE(JsonCodec::readInt(firstElement("[2147483648]")).has_value());
    // A failed read would give 0 and so not pass for the minimum.
    EXPECT_EQ(JsonCodec::readInt(firstElement("[-2147483648]")).value_or(0), std::numeric_limits<int>::min());

    // And they are written exactly, also where a double would round them out of the range.
    for (const std::int64_t number :
        { std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() - 511,
            std::numeric_limits<std::int64_t>::min(), std::int64_t(9007199254740993), std::int64_t(0) }) {
        // Doubles just below 2^63 are 1024 apart. The maximum minus 511 is 2^63 - 512, halfway
        // between two of them, and would round up to 2^63, which no longer fits.
        const Expected<QByteArray, QString> written = JsonCodec::encodeFragment(QJsonValue(qint64(number)), 0);
        EXPECT_EQ(written.value_or(QByteArray()), QByteArray::number(qint64(number)));
    }
}

TEST(JsonCodecTest, FileEncodingSortsEveryObjectAndIndents)
{
    QJsonObject inner;
    inner.insert(u"zeta", 1);
    inner.insert(u"Alpha", QJsonArray { 1.5, QJsonObject {}, QJsonArray {} });
    QJsonObject outer;
    outer.insert(u"b", inner);
    outer.insert(u"a", QStringLiteral("https://example.com/a \"q\" \\ \n\t\u0001 \u00E9\u263A"));
    outer.insert(u"c", static_cast<qint64>(std::numeric_limits<std::int64_t>::min()));

    const Expected<QByteArray, QString> encoded = JsonCodec::encodeFile(outer);
    ASSERT_TRUE(encoded.has_value());
    // Quotes, backslashes and control characters are escaped, while slashes and other characters
    // stay as they are, in UTF-8. Empty objects and arrays take no extra lines, and the file ends
    // with a line break.
    EXPECT_EQ(*encoded,
        QByteArray("{\n"
                   "  \"a\": \"https://example.com/a \\\"q\\\" \\\\ \\n\\t\\u0001 \xC3\xA9\xE2\x98\xBA\",\n"
                   "  \"b\": {\n"
                   "    \"Alpha\": [\n"
                   "      1.5,\n"
                   "      {},\n"
                   "      []\n"
                   "    ],\n"
                   "    \"zeta\": 1\n"
                   "  },\n"
                   "  \"c\": -9223372036854775808\n"
                   "}\n"));
    EXPECT_EQ(JsonCodec::parseDocument(*encoded), QJsonValue(outer));
}

TEST(JsonCodecTest, TextWithLoneSurrogatesReadsBackUnchanged)
{
    // A file may spell half a surrogate pair ("\ud800"); there is no UTF-8 for it, so it is written as that escape.
    const QString text = QString::fromUtf16(u"a\xD800"
                                            u"b\U0001F3B5c\xDFFF"
                                            u"\xDBFF");
    const Expected<QByteArray, QString> encoded = JsonCodec::encodeFile(QJsonArray { text });
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded,
        QByteArray("[\n  \"a\\ud800b\xF0\x9F\x8E\xB5"
                   "c\\udfff\\udbff\"\n]\n"));
    EXPECT_EQ(JsonCodec::parseDocument(*encoded), QJsonValue(QJsonArray { text }));
}

TEST(JsonCodecTest, NumbersJsonCannotHoldFailTheEncoding)
{
    // The bad number sits in an object inside an array, so the failure has to travel up from the
    // inner levels.
    for (const double bad : { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        const Expected<QByteArray, QString> encoded
            = JsonCodec::encodeFile(QJsonArray { QJsonObject { { QStringLiteral("x"), bad } } });
        ASSERT_FALSE(encoded.has_value());
        EXPECT_TRUE(encoded.error().endsWith(u'.'));
    }
}

// The job store may cache the bytes of unchanged elements; that only works if an element encoded on its own
// at depth 1 is exactly the text it has inside the whole file.
TEST(JsonCodecTest, FragmentsAtDepthOneJoinToTheFileBytes)
{
    const QJsonArray array {
        QJsonObject { { QStringLiteral("k"), QJsonArray { 1, 2 } },
            { QStringLiteral("a"), QJsonObject { { QStringLiteral("x"), QStringLiteral("y") } } } },
        QJsonObject {}, 7
    };
    QByteArray joined = "[\n";
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The fragment's first line carries no indent, so it is added here. Its inner lines are
        // already indented for depth 1: keys by four spaces and the closing brace by two.
        joined += "  " + JsonCodec::encodeFragment(array.at(i), 1).value();
        joined += i + 1 < array.size() ? ",\n" : "\n";
    }
    joined += "]\n";
    EXPECT_EQ(JsonCodec::encodeFile(array).value(), joined);
}

TEST(JsonCodecTest, DocumentsMustBeJsonObjectsOrArrays)
{
    EXPECT_TRUE(JsonCodec::parseDocument("[]").has_value());
    EXPECT_TRUE(JsonCodec::parseDocument("{\"a\": \"x\\/y\"}").has_value());
    // The last two are valid JSON values, but a document has to be an object or an array.
    for (const char* bad : { "", "not json", "[1,", "{\"a\":1} trailing", "42", "\"text\"" })
        EXPECT_FALSE(JsonCodec::parseDocument(bad).has_value()) << bad;
}

TEST(JsonCodecTest, ALongListDecodesInOrderAndNamesItsFirstBadElement)
{
    // Long enough to be decoded in parts: order and the first failing index must come out as from one pass.
    QJsonArray values;
    for (int i = 0; i < 5000; ++i)
        values.append(QString::number(i));
    const JsonResult<std::vector<QString>> decoded = JsonCoding<std::vector<QString>>::decode(values);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 5000u);
    // The middle indices lie on both sides of 1250 and 2500, a quarter and a half of the list,
    // where elements lost or swapped between parts would show.
    for (int i : { 0, 1249, 1250, 2499, 2500, 4999 })
        EXPECT_EQ(decoded->at(std::size_t(i)), QString::number(i));

    // Of the two bad elements, the one with the lower index must be reported, even if another part
    // of the list comes upon 4700 first.
    values[4700] = 1;
    values[2600] = true;
    const JsonResult<std::vector<QString>> failed = JsonCoding<std::vector<QString>>::decode(values);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().keyPath, QStringLiteral("[2600]"));
}

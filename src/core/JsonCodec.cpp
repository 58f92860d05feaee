// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonCodec.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quillora {

QString JsonError::message() const
{
    if (keyPath.isEmpty())
        return QStringLiteral("the value ") + reason;
    return keyPath + u' ' + reason;
}

JsonError JsonError::inKey(QStringView key) const
{
    QString path = key.toString();
    if (!keyPath.isEmpty()) {
        if (!keyPath.startsWith(u'['))
            path += u'.';
        path += keyPath;
    }
    return JsonError { path, reason };
}

JsonError JsonError::atIndex(qsizetype index) const
{
    QString path = u'[' + QString::number(index) + u']';
    if (!keyPath.isEmpty()) {
        if (!keyPath.startsWith(u'['))
            path += u'.';
        path += keyPath;
    }
    return JsonError { path, reason };
}

JsonObjectReader::JsonObjectReader(const QJsonValue& value)
    : m_object(value.toObject())
{
    if (!value.isObject())
        m_error = JsonError { {}, QStringLiteral("must be an object") };
}

namespace JsonCodec {

namespace {

JsonError failure(const char16_t* reason)
{
    return JsonError { {}, QString::fromUtf16(reason) };
}

} // namespace

QDateTime wholeSeconds(const QDateTime& time)
{
    const qint64 msecs = time.toMSecsSinceEpoch();
    // Floor, not truncation towards zero, so instants before 1970 also lose only their fraction.
    const qint64 seconds = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QString timestampText(const QDateTime& time)
{
    // Written by hand: stores write four timestamps per job on every save, and QDateTime::toString with a
    // format pattern costs several microseconds each.
    const QDateTime whole = wholeSeconds(time);
    const QDate date = whole.date();
    const QTime clock = whole.time();
    if (!date.isValid() || date.year() < 0 || date.year() > 9999)
        return whole.toString(Qt::ISODate);
    char text[21];
    const auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char>('0' + value % 10);
    };
    put(0, date.year(), 4);
    text[4] = '-';
    put(5, date.month(), 2);
    text[7] = '-';
    put(8, date.day(), 2);
    text[10] = 'T';
    put(11, clock.hour(), 2);
    text[13] = ':';
    put(14, clock.minute(), 2);
    text[16] = ':';
    put(17, clock.second(), 2);
    text[19] = 'Z';
    text[20] = '\0';
    return QString::fromLatin1(text, 20);
}

std::optional<QDateTime> parseTimestamp(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(?:(Z)|([+-])(\d{2}):(\d{2}))$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    int milliseconds = 0;
    if (match.hasCaptured(7))
        milliseconds = match.captured(7).leftJustified(3, u'0').left(3).toInt();
    const QTime clock(number(4), number(5), number(6), milliseconds);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (!match.hasCaptured(8)) {
        const int hours = number(10);
        const int minutes = number(11);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 60 + minutes) * 60 * (match.capturedView(9) == u"-" ? -1 : 1);
    }
    const QDateTime time
        = offsetSeconds == 0 ? QDateTime(date, clock, Qt::UTC) : QDateTime(date, clock, QTimeZone(offsetSeconds));
    if (!time.isValid())
        return std::nullopt;
    // Files hold UTC with a four-digit year; an offset can move an instant beyond them (before the year 1 or after
    // 9999), and such a time would be written in a form that no longer reads back.
    const QDateTime utc = time.toUTC();
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        return std::nullopt;
    return utc;
}

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

JsonResult<bool> readBool(const QJsonValue& value)
{
    if (!value.isBool())
        return Unexpected { failure(u"must be true or false") };
    return value.toBool();
}

JsonResult<QString> readString(const QJsonValue& value)
{
    if (!value.isString())
        return Unexpected { failure(u"must be text") };
    return value.toString();
}

JsonResult<std::int64_t> readInt64(const QJsonValue& value)
{
    // The parser reads an integer literal that fits in 64 bits exactly and keeps any other whole number within
    // the range as an integer too ("3.0", "1e3"); fractions and numbers beyond the range stay doubles, and
    // fail here rather than being rounded or clamped.
    const QCborValue exact = QCborValue::fromJsonValue(value);
    if (exact.isInteger())
        return static_cast<std::int64_t>(exact.toInteger());
    if (!value.isDouble())
        return Unexpected { failure(u"must be a whole number") };
    const double number = value.toDouble();
    if (std::isfinite(number) && std::trunc(number) == number)
        return Unexpected { failure(u"is out of range") };
    return Unexpected { failure(u"must be a whole number") };
}

JsonResult<int> readInt(const QJsonValue& value)
{
    JsonResult<std::int64_t> wide = readInt64(value);
    if (!wide)
        return Unexpected { wide.error() };
    if (*wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return Unexpected { failure(u"is out of range") };
    return static_cast<int>(*wide);
}

JsonResult<double> readDouble(const QJsonValue& value)
{
    if (!value.isDouble())
        return Unexpected { failure(u"must be a number") };
    return value.toDouble();
}

JsonResult<QStringList> readStringList(const QJsonValue& value)
{
    if (!value.isArray())
        return Unexpected { failure(u"must be an array of text") };
    const QJsonArray array = value.toArray();
    QStringList result;
    result.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString())
            return Unexpected { failure(u"must be text").atIndex(i) };
        result.append(array.at(i).toString());
    }
    return result;
}

JsonResult<QDateTime> readTimestamp(const QJsonValue& value)
{
    if (value.isString()) {
        if (std::optional<QDateTime> time = parseTimestamp(value.toString()))
            return *time;
    }
    return Unexpected { failure(u"must be an ISO 8601 date and time such as 2024-03-05T14:07:09Z") };
}

JsonResult<QUuid> readUuid(const QJsonValue& value)
{
    if (value.isString()) {
        if (std::optional<QUuid> id = parseUuid(value.toString()))
            return *id;
    }
    return Unexpected { failure(u"must be a UUID such as 1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C") };
}

namespace {

void appendIndent(QByteArray& out, int depth)
{
    out.append(static_cast<qsizetype>(depth) * 2, ' ');
}

// The text in UTF-8 with JSON's escapes for quotes, backslashes and control characters.
void appendEscapedUtf8(QByteArray& out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    const char* const begin = utf8.constData();
    const char* const end = begin + utf8.size();
    const char* plain = begin; // start of the run not yet copied
    for (const char* c = begin; c != end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(plain, c - plain);
        plain = c + 1;
        switch (byte) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[] = { '\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF] };
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(plain, end - plain);
}

// Half a surrogate pair (read from a file that spelled it "\ud800") has no UTF-8 form: it is written as the escape it
// was read from, so that the text reads back unchanged.
void appendEscapedWithLoneSurrogates(QByteArray& out, QStringView text)
{
    qsizetype plain = 0; // start of the run not yet copied
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            appendEscapedUtf8(out, text.sliced(plain, i - plain));
            out.append("\\u");
            out.append(QByteArray::number(text[i].unicode(), 16));
            plain = i + 1;
        }
    }
    appendEscapedUtf8(out, text.sliced(plain));
}

void appendString(QByteArray& out, const QString& text)
{
    out.append('"');
    if (text.isValidUtf16())
        appendEscapedUtf8(out, text);
    else
        appendEscapedWithLoneSurrogates(out, text);
    out.append('"');
}

bool appendValue(QByteArray& out, const QJsonValue& value, int depth)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        return true;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return false;
        // Whole numbers within the 64-bit range are written as integers, read exactly from the value (its double
        // would round the largest of them, from 2^63 - 512 on, up to 2^63, out of the range; toInteger() gives 0 for
        // any number that is not one); everything else in the shortest form that reads back the same.
        if (const qint64 integer = value.toInteger(); integer != 0 || number == 0) {
            out.append(QByteArray::number(integer));
            return true;
        }
        out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        return true;
    }
    case QJsonValue::String:
        appendString(out, value.toString());
        return true;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out.append("[]");
            return true;
        }
        out.append("[\n");
        for (qsizetype i = 0; i < array.size(); ++i) {
            appendIndent(out, depth + 1);
            if (!appendValue(out, array.at(i), depth + 1))
                return false;
            out.append(i + 1 < array.size() ? ",\n" : "\n");
        }
        appendIndent(out, depth);
        out.append(']');
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out.append("{}");
            return true;
        }
        // Qt keeps an object's members ordered by key already; the check keeps the file sorted should a
        // future Qt stop doing so.
        std::vector<std::pair<QString, QJsonValue>> members;
        members.reserve(static_cast<std::size_t>(object.size()));
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            members.emplace_back(it.key(), it.value());
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(members.begin(), members.end(), byKey))
            std::sort(members.begin(), members.end(), byKey);
        out.append("{\n");
        for (std::size_t i = 0; i < members.size(); ++i) {
            appendIndent(out, depth + 1);
            appendString(out, members[i].first);
            out.append(": ");
            if (!appendValue(out, members[i].second, depth + 1))
                return false;
            out.append(i + 1 < members.size() ? ",\n" : "\n");
        }
        appendIndent(out, depth);
        out.append('}');
        return true;
    }
    }
    return true;
}

} // namespace

Expected<QByteArray, QString> encodeFragment(const QJsonValue& value, int depth)
{
    QByteArray out;
    out.reserve(4096);
    if (!appendValue(out, value, depth))
        return Unexpected { QStringLiteral("The data holds a number that can't be written as JSON.") };
    return out;
}

Expected<QByteArray, QString> encodeFile(const QJsonValue& value)
{
    Expected<QByteArray, QString> encoded = encodeFragment(value, 0);
    if (encoded)
        encoded->append('\n');
    return encoded;
}

std::optional<QJsonValue> parseDocument(const QByteArray& bytes)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

} // namespace JsonCodec

} // namespace quillora

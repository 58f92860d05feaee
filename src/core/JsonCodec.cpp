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
    return wholeSeconds(time).toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'");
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
    return time.toUTC();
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

void appendString(QByteArray& out, const QString& text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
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
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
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
        const QCborValue exact = QCborValue::fromJsonValue(value);
        if (exact.isInteger()) {
            out.append(QByteArray::number(exact.toInteger()));
            return true;
        }
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return false;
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
        QStringList keys = object.keys();
        std::sort(keys.begin(), keys.end());
        out.append("{\n");
        for (qsizetype i = 0; i < keys.size(); ++i) {
            appendIndent(out, depth + 1);
            appendString(out, keys.at(i));
            out.append(": ");
            if (!appendValue(out, object.value(keys.at(i)), depth + 1))
                return false;
            out.append(i + 1 < keys.size() ? ",\n" : "\n");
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

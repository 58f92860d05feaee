// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"
#include "RawValueEnum.h"

#include <QByteArray>
#include <QDateTime>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUuid>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace quillora {

// Why a JSON value did not decode, and where: `keyPath` leads from the decoded value to the failing key
// ("format.mode", "[1].state", "metadata.formats[0].liveStatus"; empty when the value itself is wrong).
struct JsonError {
    QString keyPath;
    QString reason; // a short predicate such as "is missing" or "must be a whole number"

    // "format.mode is not one of: video, audio" - for diagnostics, not for end users.
    [[nodiscard]] QString message() const;
    // The same error seen from one level further out.
    [[nodiscard]] JsonError inKey(QStringView key) const;
    [[nodiscard]] JsonError atIndex(qsizetype index) const;

    bool operator==(const JsonError&) const = default;
};

template <typename T> using JsonResult = Expected<T, JsonError>;

// The value conventions every stored file shares: timestamps as ISO 8601 UTC text with whole seconds,
// identifiers as upper-case canonical UUID text, integers read exactly over the signed 64-bit range.
namespace JsonCodec {

// "2024-03-05T14:07:09Z": UTC, sub-second parts dropped (not rounded).
[[nodiscard]] QString timestampText(const QDateTime& time);
// Accepts "YYYY-MM-DDTHH:MM:SS" with "Z" or a "+HH:MM"/"-HH:MM" offset and optional fractional seconds;
// anything else (a date alone, no zone, a number) is not a timestamp.
[[nodiscard]] std::optional<QDateTime> parseTimestamp(QStringView text);
// The instant as it reads back from a file: truncated to the whole second, in UTC.
[[nodiscard]] QDateTime wholeSeconds(const QDateTime& time);

// "1F0E3C5A-8B2D-4C6E-9A7B-2D4E6F8A0B1C".
[[nodiscard]] QString uuidText(const QUuid& id);
// Canonical 8-4-4-4-12 text in either letter case, without braces.
[[nodiscard]] std::optional<QUuid> parseUuid(QStringView text);

[[nodiscard]] JsonResult<bool> readBool(const QJsonValue& value);
[[nodiscard]] JsonResult<QString> readString(const QJsonValue& value);
// Integers must be whole numbers within range: 2.5 or 2^63 fail rather than being rounded or clamped.
[[nodiscard]] JsonResult<std::int64_t> readInt64(const QJsonValue& value);
[[nodiscard]] JsonResult<int> readInt(const QJsonValue& value);
[[nodiscard]] JsonResult<double> readDouble(const QJsonValue& value);
[[nodiscard]] JsonResult<QStringList> readStringList(const QJsonValue& value);
[[nodiscard]] JsonResult<QDateTime> readTimestamp(const QJsonValue& value);
[[nodiscard]] JsonResult<QUuid> readUuid(const QJsonValue& value);

// The stored-file form: UTF-8, pretty-printed with two-space indentation, the members of every object
// sorted by key, slashes unescaped. Fails (with a sentence) on a number that JSON cannot hold (NaN, inf).
[[nodiscard]] Expected<QByteArray, QString> encodeFile(const QJsonValue& value);
// One element or member value as it appears at `depth` inside a file written by encodeFile, so callers
// can cache the bytes of parts that did not change and still produce byte-identical files.
[[nodiscard]] Expected<QByteArray, QString> encodeFragment(const QJsonValue& value, int depth);
// The document in `bytes` if it is JSON whose top level is an object or an array.
[[nodiscard]] std::optional<QJsonValue> parseDocument(const QByteArray& bytes);

} // namespace JsonCodec

// How one C++ type maps to a JSON value. Specialised below for the scalar types, raw-value enumerations,
// records (types with a static `fromJson` and a free `toJson`) and vectors of any of these.
template <typename T> struct JsonCoding;

template <> struct JsonCoding<bool> {
    static QJsonValue encode(bool value) { return value; }
    static JsonResult<bool> decode(const QJsonValue& value) { return JsonCodec::readBool(value); }
};
template <> struct JsonCoding<QString> {
    static QJsonValue encode(const QString& value) { return value; }
    static JsonResult<QString> decode(const QJsonValue& value) { return JsonCodec::readString(value); }
};
template <> struct JsonCoding<int> {
    static QJsonValue encode(int value) { return value; }
    static JsonResult<int> decode(const QJsonValue& value) { return JsonCodec::readInt(value); }
};
template <> struct JsonCoding<std::int64_t> {
    static QJsonValue encode(std::int64_t value) { return static_cast<qint64>(value); }
    static JsonResult<std::int64_t> decode(const QJsonValue& value) { return JsonCodec::readInt64(value); }
};
template <> struct JsonCoding<double> {
    static QJsonValue encode(double value) { return value; }
    static JsonResult<double> decode(const QJsonValue& value) { return JsonCodec::readDouble(value); }
};
template <> struct JsonCoding<QStringList> {
    static QJsonValue encode(const QStringList& value) { return QJsonArray::fromStringList(value); }
    static JsonResult<QStringList> decode(const QJsonValue& value) { return JsonCodec::readStringList(value); }
};
template <> struct JsonCoding<QDateTime> {
    static QJsonValue encode(const QDateTime& value) { return JsonCodec::timestampText(value); }
    static JsonResult<QDateTime> decode(const QJsonValue& value) { return JsonCodec::readTimestamp(value); }
};
template <> struct JsonCoding<QUuid> {
    static QJsonValue encode(const QUuid& value) { return JsonCodec::uuidText(value); }
    static JsonResult<QUuid> decode(const QJsonValue& value) { return JsonCodec::readUuid(value); }
};

template <RawValueEnum E> struct JsonCoding<E> {
    static QJsonValue encode(E value) { return rawValue(value); }
    static JsonResult<E> decode(const QJsonValue& value)
    {
        if (!value.isString())
            return Unexpected { JsonError { {}, QStringLiteral("must be text") } };
        if (const std::optional<E> parsed = fromRawValue<E>(value.toString()))
            return *parsed;
        QStringList names;
        for (E each : allCases<E>())
            names.append(rawValue(each));
        return Unexpected { JsonError { {}, QStringLiteral("is not one of: ") + names.join(QStringLiteral(", ")) } };
    }
};

template <typename T>
concept JsonRecord = requires(const T& record, const QJsonValue& value)
{
    {
        toJson(record)
        } -> std::convertible_to<QJsonValue>;
    {
        T::fromJson(value)
        } -> std::same_as<JsonResult<T>>;
};

template <JsonRecord T> struct JsonCoding<T> {
    static QJsonValue encode(const T& value) { return toJson(value); }
    static JsonResult<T> decode(const QJsonValue& value) { return T::fromJson(value); }
};

template <typename T> struct JsonCoding<std::vector<T>> {
    static QJsonValue encode(const std::vector<T>& values)
    {
        QJsonArray array;
        for (const T& value : values)
            array.append(JsonCoding<T>::encode(value));
        return array;
    }
    // All or nothing: one element that does not decode fails the whole list, naming its index (the first one).
    // A long list (ten thousand jobs) is decoded in parts on several threads, each reading its own copy of the array.
    static JsonResult<std::vector<T>> decode(const QJsonValue& value)
    {
        if (!value.isArray())
            return Unexpected { JsonError { {}, QStringLiteral("must be an array") } };
        const QJsonArray array = value.toArray();
        const qsizetype count = array.size();
        const qsizetype parts
            = count < 2048 ? 1 : std::min<qsizetype>(4, std::max(1u, std::thread::hardware_concurrency()));
        struct Part {
            std::vector<T> values;
            std::optional<JsonError> error;
        };
        std::vector<Part> decoded(static_cast<std::size_t>(parts));
        const auto decodePart = [&array, count, parts, &decoded](qsizetype part) {
            const QJsonArray own = array;
            const qsizetype begin = count * part / parts;
            const qsizetype end = count * (part + 1) / parts;
            Part& out = decoded[static_cast<std::size_t>(part)];
            out.values.reserve(static_cast<std::size_t>(end - begin));
            for (qsizetype i = begin; i < end; ++i) {
                JsonResult<T> element = JsonCoding<T>::decode(own.at(i));
                if (!element) {
                    out.error = element.error().atIndex(i);
                    return;
                }
                out.values.push_back(std::move(element).value());
            }
        };
        std::vector<std::thread> helpers;
        for (qsizetype part = 1; part < parts; ++part)
            helpers.emplace_back(decodePart, part);
        decodePart(0);
        for (std::thread& helper : helpers)
            helper.join();

        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        for (Part& part : decoded) {
            if (part.error)
                return Unexpected { *part.error };
            std::move(part.values.begin(), part.values.end(), std::back_inserter(result));
        }
        return result;
    }
};

// Reads the members of one JSON object into a record, stopping at the first failure, so a decoder reads
// as a list of its keys:
//
//     JsonObjectReader reader(value);
//     reader.required(u"mode", selection.mode);
//     reader.optional(u"maxVideoHeight", selection.maxVideoHeight);
//     return reader.finish(std::move(selection));
//
// A missing key fails `required`; a missing key or null leaves an `optional` absent; `tolerant` takes what it can
// and keeps its default otherwise; other keys are ignored.
class JsonObjectReader final {
public:
    explicit JsonObjectReader(const QJsonValue& value);

    template <typename T> void required(QStringView key, T& out)
    {
        if (m_error)
            return;
        const QJsonValue member = m_object.value(key);
        if (member.isUndefined()) {
            m_error = JsonError { key.toString(), QStringLiteral("is missing") };
            return;
        }
        read(key, member, out);
    }

    template <typename T> void optional(QStringView key, std::optional<T>& out)
    {
        if (m_error)
            return;
        const QJsonValue member = m_object.value(key);
        if (member.isUndefined() || member.isNull()) {
            out.reset();
            return;
        }
        T value {};
        if (read(key, member, value))
            out = std::move(value);
    }

    // For a value whose loss costs little: a missing key, or a value that does not decode, leaves `out` as it was
    // (its default) instead of failing the whole record.
    template <typename T> void tolerant(QStringView key, T& out)
    {
        if (m_error)
            return;
        if (JsonResult<T> decoded = JsonCoding<T>::decode(m_object.value(key)))
            out = std::move(decoded).value();
    }
    // The same for an optional value: a missing key, null or a value that does not decode leaves it absent.
    template <typename T> void tolerant(QStringView key, std::optional<T>& out)
    {
        if (m_error)
            return;
        out.reset();
        if (JsonResult<T> decoded = JsonCoding<T>::decode(m_object.value(key)))
            out = std::move(decoded).value();
    }

    template <typename T> [[nodiscard]] JsonResult<T> finish(T&& record)
    {
        if (m_error)
            return Unexpected { *m_error };
        return std::forward<T>(record);
    }

private:
    template <typename T> bool read(QStringView key, const QJsonValue& member, T& out)
    {
        JsonResult<T> decoded = JsonCoding<T>::decode(member);
        if (!decoded) {
            m_error = decoded.error().inKey(key);
            return false;
        }
        out = std::move(decoded).value();
        return true;
    }

    QJsonObject m_object;
    std::optional<JsonError> m_error;
};

// Builds one JSON object; an absent optional leaves its key out (never null).
class JsonObjectWriter final {
public:
    template <typename T> void put(QStringView key, const T& value)
    {
        m_object.insert(key, JsonCoding<T>::encode(value));
    }
    template <typename T> void put(QStringView key, const std::optional<T>& value)
    {
        if (value)
            m_object.insert(key, JsonCoding<T>::encode(*value));
    }
    [[nodiscard]] QJsonObject take() { return std::move(m_object); }

private:
    QJsonObject m_object;
};

} // namespace quillora

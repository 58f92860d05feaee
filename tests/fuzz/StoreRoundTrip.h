// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FuzzCheck.h"

#include "JsonCodec.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quillora::fuzz {

// The document with the records' timestamps (the members of these names) cut to the whole second, as a file keeps
// them.
inline QJsonValue inWholeSeconds(const QJsonValue& value)
{
    static const QStringList timeKeys { QStringLiteral("createdAt"), QStringLiteral("startedAt"),
        QStringLiteral("completedAt"), QStringLiteral("lastAttemptAt") };
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(inWholeSeconds(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const std::optional<QDateTime> time
            = timeKeys.contains(member.key()) ? JsonCodec::parseTimestamp(member.value().toString()) : std::nullopt;
        member.value() = time ? QJsonValue(JsonCodec::timestampText(*time)) : inWholeSeconds(member.value());
    }
    return object;
}

// A store's file as the store reads it (JSONFile::read) and writes it again (JSONFile::writeEncodable): whatever the
// bytes, reading them fails cleanly or gives a value; that value can be written, the written file reads back as the
// same value (to the second: files keep timestamps in whole seconds) and writing that again gives the same bytes.
// Returns the value read, if any, for checks of the store's own.
template <typename T> std::optional<T> checkStoreFile(const QByteArray& file)
{
    const std::optional<QJsonValue> document = JsonCodec::parseDocument(file);
    if (!document)
        return std::nullopt;
    JsonResult<T> read = JsonCoding<T>::decode(*document);
    if (!read) {
        require(!read.error().reason.isEmpty(), "a file that does not decode says why");
        return std::nullopt;
    }

    const Expected<QByteArray, QString> written = JsonCodec::encodeFile(JsonCoding<T>::encode(*read));
    require(written.has_value(), "a value read from a file can be written", QString::fromUtf8(file));
    const std::optional<QJsonValue> writtenDocument = JsonCodec::parseDocument(*written);
    require(writtenDocument.has_value(), "a written file is JSON", QString::fromUtf8(*written));
    JsonResult<T> reread = JsonCoding<T>::decode(*writtenDocument);
    require(reread.has_value(), "a written file reads back",
        (reread ? QString() : reread.error().message()) + u'\n' + QString::fromUtf8(*written));
    const JsonResult<T> wholeSeconds = JsonCoding<T>::decode(inWholeSeconds(*document));
    require(wholeSeconds.has_value() && *reread == *wholeSeconds,
        "a written file reads back as the value written, to the second", QString::fromUtf8(*written));

    const Expected<QByteArray, QString> rewritten = JsonCodec::encodeFile(JsonCoding<T>::encode(*reread));
    require(rewritten.has_value() && *rewritten == *written, "a value read back is written byte for byte the same",
        QString::fromUtf8(*written));
    return std::move(read).value();
}

} // namespace quillora::fuzz

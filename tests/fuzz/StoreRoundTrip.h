// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FuzzCheck.h"

#include "JsonCodec.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quillora::fuzz {

// Whether some text in `value` is a timestamp with a fraction of a second, which a file does not keep.
inline bool holdsSubSecondTime(const QJsonValue& value)
{
    if (value.isString()) {
        const std::optional<QDateTime> time = JsonCodec::parseTimestamp(value.toString());
        return time && time->time().msec() != 0;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue& each) { return holdsSubSecondTime(each); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::any_of(
            object.begin(), object.end(), [](const QJsonValue& each) { return holdsSubSecondTime(each); });
    }
    return false;
}

// A store's file as the store reads it (JSONFile::read) and writes it again (JSONFile::writeEncodable): whatever the
// bytes, reading them fails cleanly or gives a value; that value can be written, the written file reads back as the
// same value (the same to the second, timestamps being kept in whole seconds) and writing that again gives the same
// bytes. Returns the value read, if any, for checks of the store's own.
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
    if (!holdsSubSecondTime(*document))
        require(*reread == *read, "a written file reads back as the value written", QString::fromUtf8(*written));

    const Expected<QByteArray, QString> rewritten = JsonCodec::encodeFile(JsonCoding<T>::encode(*reread));
    require(rewritten.has_value() && *rewritten == *written, "a value read back is written byte for byte the same",
        QString::fromUtf8(*written));
    return std::move(read).value();
}

} // namespace quillora::fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRequest.h"

#include "FormatSelection.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

// Trimming first drops the line break that ends each message. Empty text, broken JSON and a
// top-level array all give nothing, so both decode() methods refuse them through the same check.
std::optional<QJsonObject> objectIn(QByteArrayView line)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed().toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Compact JSON has no line breaks of its own, and one inside a string is written as an escape, so
// the appended line feed is the only one and marks the end of the message.
QByteArray line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The range is tested before the cast, so the conversion to qint64 cannot overflow. The cast back
// then rejects fractions: 2.5 becomes 2 and no longer matches. The upper limit of 1e9 also fits an
// int, which lets LaunchAnswer::decode() use toInt() without falling back to its default.
bool isCount(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 1e9
        && value.toDouble() == double(qint64(value.toDouble()));
}

} // namespace

QByteArray LaunchRequest::encode() const
{
    QJsonObject object { { u"links"_s, QJsonArray::fromStringList(links) } };
    if (format)
        object.insert(u"format"_s, *format);
    if (folder)
        object.insert(u"folder"_s, *folder);
    // Written only when true, since decode() reads a missing key as the default false.
    if (paste)
        object.insert(u"paste"_s, true);
    return line(object);
}

std::optional<LaunchRequest> LaunchRequest::decode(QByteArrayView text)
{
    const std::optional<QJsonObject> object = objectIn(text);
    if (!object)
        return std::nullopt;
    LaunchRequest request;
    const QJsonValue links = object->value(u"links"_s);
    // The list is required, though it may be empty: encode() writes the key even without links, so
    // a missing one means the object is not a request.
    if (!links.isArray())
        return std::nullopt;
    for (const QJsonValue& link : links.toArray()) {
        if (!link.isString())
            return std::nullopt;
        request.links.append(link.toString());
    }
    // A missing key is undefined and leaves the member absent, whereas an explicit null is a value
    // of the wrong type and refuses the whole request. The folder and paste keys follow the same
    // rule.
    if (const QJsonValue format = object->value(u"format"_s); !format.isUndefined()) {
        if (!format.isString() || !FormatSelection::fromName(format.toString()))
            return std::nullopt;
        request.format = format.toString();
    }
    if (const QJsonValue folder = object->value(u"folder"_s); !folder.isUndefined()) {
        if (!folder.isString() || !QDir::isAbsolutePath(folder.toString()))
            return std::nullopt;
        request.folder = folder.toString();
    }
    if (const QJsonValue paste = object->value(u"paste"_s); !paste.isUndefined()) {
        if (!paste.isBool())
            return std::nullopt;
        request.paste = paste.toBool();
    }
    return request;
}

QByteArray LaunchAnswer::encode() const
{
    QJsonObject object { { u"added"_s, added }, { u"skipped"_s, skipped } };
    if (error)
        object.insert(u"error"_s, *error);
    return line(object);
}

std::optional<LaunchAnswer> LaunchAnswer::decode(QByteArrayView text)
{
    const std::optional<QJsonObject> object = objectIn(text);
    if (!object || !isCount(object->value(u"added"_s)) || !isCount(object->value(u"skipped"_s)))
        return std::nullopt;
    LaunchAnswer answer;
    answer.added = object->value(u"added"_s).toInt();
    answer.skipped = object->value(u"skipped"_s).toInt();
    if (const QJsonValue error = object->value(u"error"_s); !error.isUndefined()) {
        if (!error.isString())
            return std::nullopt;
        answer.error = error.toString();
    }
    return answer;
}

} // namespace quillora

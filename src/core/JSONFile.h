// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"
#include "FileSystem.h"
#include "JsonCodec.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <optional>

namespace quillora {

// Reads a JSON-encoded value from a file, and writes one so that the file always holds either the old or
// the new complete content, never a mixture, even when the process is killed mid-write. Holds no state;
// callers serialise access to one file (the stores do, with their locks).
namespace JSONFile {

// The decoded value, or nothing when the file is missing, unreadable, not JSON or not a valid `T`.
template <typename T> [[nodiscard]] std::optional<T> read(const QString& path, FileSystem& files = FileSystem::real())
{
    const std::optional<QByteArray> bytes = files.readFile(path);
    if (!bytes)
        return std::nullopt;
    const std::optional<QJsonValue> document = JsonCodec::parseDocument(*bytes);
    if (!document)
        return std::nullopt;
    JsonResult<T> decoded = JsonCoding<T>::decode(*document);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

// Replaces the file's content with `data`: the bytes go to a temporary file next to the target, which
// then takes the target's place in one step. Errors are complete sentences naming the file
// ("Couldn't save jobs.json: the disk is full."). When writing the temporary file fails the target is
// unchanged; when even the fallback move fails, the new content stays in the temporary file.
[[nodiscard]] Expected<void, QString> write(
    const QByteArray& data, const QString& path, FileSystem& files = FileSystem::real());

// The sentence for a value that cannot be written as JSON at all; no file is touched then.
[[nodiscard]] QString encodingErrorMessage(const QString& path);

// Encodes with the stored-file conventions (pretty-printed, sorted keys) and writes with `write`.
template <typename T>
[[nodiscard]] Expected<void, QString> writeEncodable(
    const T& value, const QString& path, FileSystem& files = FileSystem::real())
{
    const Expected<QByteArray, QString> encoded = JsonCodec::encodeFile(JsonCoding<T>::encode(value));
    if (!encoded)
        return Unexpected { encodingErrorMessage(path) };
    return write(*encoded, path, files);
}

// The temporary file a write to `target` uses: the target without its last extension, then ".tmp-" and the
// id in upper case (settings.json -> settings.tmp-<ID>, jobs -> jobs.tmp-<ID>), in the same folder.
[[nodiscard]] QString temporaryPath(const QString& target, const QUuid& id);
// Where a writer that reuses the disk space of the version it replaced keeps that version between writes:
// named like the temporary files, with "reuse" for the id (jobs.json -> jobs.tmp-reuse).
[[nodiscard]] QString reusePath(const QString& target);

// Removes what writes to `target` that never finished left next to it (a process killed mid-write leaves its
// temporary file), and the version kept at reusePath: files named exactly so, nothing else. For a moment when
// no write to `target` is under way, such as the start of the process, before any store writes.
void removeLeftovers(const QString& target, FileSystem& files = FileSystem::real());

// "Couldn't save <file name>: <what went wrong>." for an errno value.
[[nodiscard]] QString saveErrorMessage(const QString& path, int error);
// Only the "what went wrong" part ("the disk is full"), for sentences of the callers' own.
[[nodiscard]] QString errorReason(const QString& path, int error);

} // namespace JSONFile

} // namespace quillora

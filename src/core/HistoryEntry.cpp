// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryEntry.h"

namespace quillora {

// Converts a history entry to a JSON object and back. Both directions spell out the same ten keys,
// so a key changed on one side alone breaks the round trip, also for entries already in
// history.json. The order of the puts doesn't matter to the file, whose keys are sorted on
// encoding.
QJsonObject toJson(const HistoryEntry& entry)
{
    JsonObjectWriter writer;
    writer.put(u"id", entry.id);
    writer.put(u"url", entry.url);
    writer.put(u"displayTitle", entry.displayTitle);
    writer.put(u"outputFiles", entry.outputFiles);
    writer.put(u"primaryFile", entry.primaryFile);
    writer.put(u"fileExtension", entry.fileExtension);
    writer.put(u"format", entry.format);
    writer.put(u"completedAt", entry.completedAt);
    writer.put(u"service", entry.service);
    writer.put(u"thumbnail", entry.thumbnail);
    return writer.take();
}

JsonResult<HistoryEntry> HistoryEntry::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    HistoryEntry entry;
    reader.required(u"id", entry.id);
    reader.required(u"url", entry.url);
    reader.required(u"displayTitle", entry.displayTitle);
    reader.required(u"outputFiles", entry.outputFiles);
    // Optional, like the extension, because a download that produced no file has neither.
    reader.optional(u"primaryFile", entry.primaryFile);
    reader.optional(u"fileExtension", entry.fileExtension);
    reader.required(u"format", entry.format);
    reader.required(u"completedAt", entry.completedAt);
    reader.optional(u"service", entry.service);
    reader.optional(u"thumbnail", entry.thumbnail);
    return reader.finish(std::move(entry));
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListItem.h"

namespace quillora {

// Turns a list item into a JSON object and back; both directions must use the same keys, or
// written items no longer read back.
QJsonObject toJson(const ListItem& item)
{
    JsonObjectWriter writer;
    writer.put(u"index", item.index);
    writer.put(u"url", item.url);
    writer.put(u"metadata", item.metadata);
    return writer.take();
}

JsonResult<ListItem> ListItem::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    ListItem item;
    reader.required(u"index", item.index);
    // Not required, as an item may lack its own link.
    reader.optional(u"url", item.url);
    reader.required(u"metadata", item.metadata);
    return reader.finish(std::move(item));
}

} // namespace quillora

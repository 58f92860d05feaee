// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobGroup.h"

namespace quillora {

// Converts a job group to a JSON object and back; both directions must use the same three keys.
QJsonObject toJson(const JobGroup& group)
{
    JsonObjectWriter writer;
    writer.put(u"id", group.id);
    writer.put(u"url", group.url);
    writer.put(u"title", group.title);
    return writer.take();
}

JsonResult<JobGroup> JobGroup::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    JobGroup group;
    reader.required(u"id", group.id);
    reader.required(u"url", group.url);
    // A list without a title still decodes, but one without an id or link does not.
    reader.optional(u"title", group.title);
    return reader.finish(std::move(group));
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JsonCodec.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace quillora {

// The list (a playlist, a channel, a feed, a page with several videos) a job's item came from. Every item of one
// list names the same group, so the windows show them together under the list's title, in the list's order.
struct JobGroup {
    QUuid id {}; // the id the list's own job had before its items replaced it
    QString url {}; // the list's link
    std::optional<QString> title {};

    [[nodiscard]] static JsonResult<JobGroup> fromJson(const QJsonValue& value);

    bool operator==(const JobGroup&) const = default;
};

[[nodiscard]] QJsonObject toJson(const JobGroup& group);

} // namespace quillora

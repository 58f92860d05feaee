// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JsonCodec.h"
#include "MediaMetadata.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace quillora {

// One item of a list (a playlist, a channel, a feed, a page with several videos) as the run that listed it reported
// it, before it becomes a job of its own.
struct ListItem {
    int index = 0; // the item's place in the list, from 1
    // The item's own link; absent when only the list's link and the index reach it (videos embedded in one page).
    std::optional<QString> url {};
    // What the listing told about the item: its title, duration, thumbnail, the list's title.
    MediaMetadata metadata {};

    [[nodiscard]] static JsonResult<ListItem> fromJson(const QJsonValue& value);

    bool operator==(const ListItem&) const = default;
};

[[nodiscard]] QJsonObject toJson(const ListItem& item);

} // namespace quillora

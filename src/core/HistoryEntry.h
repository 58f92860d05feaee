// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatSelection.h"
#include "JsonCodec.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace quillora {

// One finished download as the history keeps it. It has its own identity, so it outlives the job that
// produced it.
struct HistoryEntry {
    QUuid id {}; // new for every entry, not the job's id
    QString url {};
    QString displayTitle {}; // the job's title when it completed
    QStringList outputFiles {}; // full paths
    std::optional<QString> primaryFile {}; // absent when the download produced no file
    std::optional<QString> fileExtension {}; // lower case; absent when there is no file
    FormatSelection format {};
    QDateTime completedAt {};
    std::optional<QString> service {};
    std::optional<QString> thumbnail {}; // address of the media's picture, when the downloader named one

    [[nodiscard]] static JsonResult<HistoryEntry> fromJson(const QJsonValue& value);

    bool operator==(const HistoryEntry&) const = default;
};

[[nodiscard]] QJsonObject toJson(const HistoryEntry& entry);

} // namespace quillora

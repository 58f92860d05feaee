// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MediaMetadata.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quillora {

// What the downloader told about one media item before downloading it, or about one entry of a list it listed.
struct ExtractedItem {
    MediaMetadata metadata {};
    // The entry's own link (its page, else its media address); absent for an item known only by its place.
    std::optional<QString> url {};
    // Set when the item is an entry of a list: its place there, from 1.
    std::optional<int> playlistIndex {};

    bool operator==(const ExtractedItem&) const = default;
};

// What the downloader told about a list (playlist, channel, feed, page with several videos) once it had listed it.
struct ExtractedList {
    std::optional<QString> title {};
    int count = 0; // items in the list
    std::optional<QString> service {};
    std::optional<QString> uploader {};

    bool operator==(const ExtractedList&) const = default;
};

// Reads the machine-readable lines the downloader prints about what a link is (see YtDlpCommandBuilder): one JSON
// object of selected fields per item, then its formats and its subtitle languages, and one JSON object per list.
// Fields the downloader does not know are simply missing; text that is not what it should be gives nothing.
namespace ExtractedInfo {

[[nodiscard]] std::optional<ExtractedItem> parseItem(QStringView json);
// The item's formats: a JSON array of objects with selected fields (an empty object when it has none yet).
void addFormats(ExtractedItem& item, QStringView json);
// "en, de|en-orig, fr": the languages of the subtitles, then of the automatic captions; "NA" for none.
void addSubtitles(ExtractedItem& item, QStringView text);
[[nodiscard]] std::optional<ExtractedList> parseList(QStringView json);

// The service as a person names it: "YouTube" for the downloader's "Youtube" or "youtube:tab"; for the generic
// extractor, the host of the page without "www."; otherwise the extractor's own name.
[[nodiscard]] QString serviceName(const QString& extractor, const QString& pageUrl);

} // namespace ExtractedInfo

} // namespace quillora

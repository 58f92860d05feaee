// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatSelection.h"

namespace quillora {

using namespace Qt::StringLiterals;

// Translates a format choice to and from short menu names and JSON, and gives the downloader's
// value for an audio format. names and fromName walk the same height and format tables, so an
// entry added to either table is both listed and accepted. fromName starts from bestVideo and
// changes only what the name calls for. toJson and fromJson have to use the same keys, so a field
// added to the struct needs a line in both.
std::optional<QString> ytdlpValue(AudioFormat format)
{
    if (format == AudioFormat::original)
        return std::nullopt;
    return rawValue(format);
}

FormatSelection FormatSelection::bestVideo()
{
    return FormatSelection {
        .mode = Mode::video,
        .maxVideoHeight = std::nullopt,
        .audioFormat = std::nullopt,
        .subtitleCodes = {},
        .convertSubtitlesToSrt = true,
        .embedMetadata = true,
        .embedThumbnail = true,
        .writeDescription = false,
    };
}

QStringList FormatSelection::names()
{
    QStringList names { u"best"_s };
    for (int height : videoHeightCaps)
        names.append(QString::number(height) + u'p');
    for (AudioFormat format : allCases<AudioFormat>())
        names.append(format == AudioFormat::original ? u"audio"_s : rawValue(format));
    return names;
}

std::optional<FormatSelection> FormatSelection::fromName(QStringView name)
{
    FormatSelection selection = bestVideo();
    // Only the input is lowered, so names in the tables have to be lowercase to be found.
    const QString lowered = name.toString().toLower();
    if (lowered == u"best")
        return selection;
    // "1080P" becomes "1080p" and sets the cap to 1080 with the mode still video; "900p" is in
    // neither table and ends as nullopt.
    for (int height : videoHeightCaps) {
        if (lowered == QString::number(height) + u'p') {
            selection.maxVideoHeight = height;
            return selection;
        }
    }
    for (AudioFormat format : allCases<AudioFormat>()) {
        // The original format goes by "audio" here, so its raw value "original" is not accepted as
        // a name.
        if (lowered == (format == AudioFormat::original ? u"audio"_s : rawValue(format))) {
            selection.mode = Mode::audio;
            selection.audioFormat = format;
            return selection;
        }
    }
    return std::nullopt;
}

QJsonObject toJson(const FormatSelection& selection)
{
    JsonObjectWriter writer;
    writer.put(u"mode", selection.mode);
    writer.put(u"maxVideoHeight", selection.maxVideoHeight);
    writer.put(u"audioFormat", selection.audioFormat);
    writer.put(u"subtitleCodes", selection.subtitleCodes);
    writer.put(u"convertSubtitlesToSrt", selection.convertSubtitlesToSrt);
    writer.put(u"embedMetadata", selection.embedMetadata);
    writer.put(u"embedThumbnail", selection.embedThumbnail);
    writer.put(u"writeDescription", selection.writeDescription);
    return writer.take();
}

JsonResult<FormatSelection> FormatSelection::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    FormatSelection selection;
    // No call's outcome is checked on the way; the result, good or bad, comes from finish at the
    // end.
    reader.required(u"mode", selection.mode);
    reader.optional(u"maxVideoHeight", selection.maxVideoHeight);
    reader.optional(u"audioFormat", selection.audioFormat);
    reader.required(u"subtitleCodes", selection.subtitleCodes);
    reader.required(u"convertSubtitlesToSrt", selection.convertSubtitlesToSrt);
    reader.required(u"embedMetadata", selection.embedMetadata);
    reader.required(u"embedThumbnail", selection.embedThumbnail);
    reader.required(u"writeDescription", selection.writeDescription);
    return reader.finish(std::move(selection));
}

size_t qHash(const FormatSelection& selection, size_t seed)
{
    // The extra has_value keeps an absent cap distinct from a stored -1. The audio format needs no
    // such flag, as its enumerators start at 0. Only fields that equality compares may be mixed
    // in, since equal selections must hash alike.
    return qHashMulti(seed, static_cast<int>(selection.mode), selection.maxVideoHeight.value_or(-1),
        selection.maxVideoHeight.has_value(),
        selection.audioFormat.has_value() ? static_cast<int>(*selection.audioFormat) : -1, selection.subtitleCodes,
        selection.convertSubtitlesToSrt, selection.embedMetadata, selection.embedThumbnail, selection.writeDescription);
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JsonCodec.h"
#include "RawValueEnum.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

namespace quillora {

// Conversion target for audio-only downloads, in the order the format menus list them.
enum class AudioFormat { mp3, m4a, flac, opus, wav, aiff, original };

template <> struct RawValues<AudioFormat> {
    static constexpr std::array<std::u16string_view, 7> names { u"mp3", u"m4a", u"flac", u"opus", u"wav", u"aiff",
        u"original" };
};

// The value for the downloader's audio-format option; `original` keeps the source audio, so it has none.
[[nodiscard]] std::optional<QString> ytdlpValue(AudioFormat format);

// The heights a video download can be capped at, in the order the format menus list them.
inline constexpr std::array<int, 6> videoHeightCaps { 2160, 1440, 1080, 720, 480, 360 };

// What to fetch for one link: the best video (optionally capped in height) merged into one file, or the
// audio alone, optionally converted; plus subtitle and embedding switches.
struct FormatSelection {
    enum class Mode { video, audio };

    Mode mode = Mode::video;
    std::optional<int> maxVideoHeight {}; // pixels; absent means no cap
    std::optional<AudioFormat> audioFormat {}; // absent means no explicit target
    QStringList subtitleCodes {}; // empty means no subtitles
    bool convertSubtitlesToSrt = true;
    bool embedMetadata = true;
    bool embedThumbnail = true;
    bool writeDescription = false;

    // The best video, uncapped, with metadata and thumbnail embedded. A default-constructed selection
    // equals it too, so a half-initialised selection is never a surprising one.
    [[nodiscard]] static FormatSelection bestVideo();

    [[nodiscard]] static JsonResult<FormatSelection> fromJson(const QJsonValue& value);

    // The choices of the format menu by their short names, as the command line takes them: "best", a capped height
    // ("1080p"), "audio" for the original audio, or an audio format ("mp3"). Case does not matter. Each comes with the
    // menu's extras, as bestVideo().
    [[nodiscard]] static std::optional<FormatSelection> fromName(QStringView name);
    // Every name fromName() takes, in the menu's order.
    [[nodiscard]] static QStringList names();

    bool operator==(const FormatSelection&) const = default;
};

template <> struct RawValues<FormatSelection::Mode> {
    static constexpr std::array<std::u16string_view, 2> names { u"video", u"audio" };
};

[[nodiscard]] QJsonObject toJson(const FormatSelection& selection);

[[nodiscard]] size_t qHash(const FormatSelection& selection, size_t seed = 0);

} // namespace quillora

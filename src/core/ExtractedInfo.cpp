// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtractedInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>
#include <limits>
#include <utility>

namespace quillora::ExtractedInfo {

using namespace Qt::StringLiterals;

namespace {

// Turns the downloader's JSON and subtitle text into ExtractedItem and ExtractedList values.
// parseItem() creates the item; addFormats() and addSubtitles() then fill that same item, each
// replacing its list as a whole. The small typed readers return nothing for a field that is
// missing or of the wrong type, so one bad field doesn't spoil the rest. serviceName() gives items
// and lists the same naming of services.
std::optional<QJsonObject> objectFrom(QStringView json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// An empty string counts as missing, so callers move on to their fallback field or default instead
// of storing blank text.
std::optional<QString> text(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

// The first of two fields the downloader may fill for the same thing, depending on the site.
std::optional<QString> text(const QJsonObject& object, QLatin1StringView key, QLatin1StringView fallback)
{
    std::optional<QString> found = text(object, key);
    return found ? found : text(object, fallback);
}

// Whole numbers from what may be a fraction ("duration": 2.0, "tbr": 1234.567).
std::optional<std::int64_t> whole(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // Rounding goes to the nearest whole number, halves away from zero: 1234.567 gives 1235. The
    // limit of 9.0e15 lies just below 2^53, up to which a double holds every whole number exactly,
    // and it keeps the cast to 64 bits in range.
    const double number = std::round(value.toDouble());
    if (!std::isfinite(number) || std::abs(number) > 9.0e15)
        return std::nullopt;
    return std::int64_t(number);
}

std::optional<bool> flag(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

// Drops negative values and those too large for an int rather than letting the conversion wrap;
// zero is kept.
std::optional<int> smallWhole(const QJsonObject& object, QLatin1StringView key)
{
    const std::optional<std::int64_t> value = whole(object, key);
    if (!value || *value < 0 || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

MediaFormat formatFrom(const QJsonObject& object)
{
    MediaFormat format;
    format.formatId = text(object, "format_id"_L1).value_or(QString());
    // Falls back to the id, so a format with an id always has a title.
    format.title = text(object, "format"_L1).value_or(format.formatId);
    if (const std::optional<std::int64_t> preference = whole(object, "source_preference"_L1))
        format.sourcePreference = QString::number(*preference);
    format.ext = text(object, "ext"_L1).value_or(QString());
    format.videoCodec = text(object, "vcodec"_L1);
    format.audioCodec = text(object, "acodec"_L1);
    // "none" means the stream is missing; an unknown codec means the downloader could not tell, and a plain file
    // whose codecs nobody named usually carries both.
    format.hasVideo = format.videoCodec != u"none"_s;
    // An absent codec compares unequal to any string, so only an explicit "none" gives false here.
    format.hasAudio = format.audioCodec != u"none"_s;
    format.tbr = whole(object, "tbr"_L1);
    format.vbr = whole(object, "vbr"_L1);
    format.abr = whole(object, "abr"_L1);
    format.height = smallWhole(object, "height"_L1);
    format.width = smallWhole(object, "width"_L1);
    format.formatNote = text(object, "format_note"_L1);
    // An exact size wins over an approximate one, even when it is 0. With neither field, size and
    // is_estimate keep their defaults.
    if (const std::optional<std::int64_t> size = whole(object, "filesize"_L1)) {
        format.size = size;
        format.is_estimate = false;
    } else if (const std::optional<std::int64_t> approximate = whole(object, "filesize_approx"_L1)) {
        format.size = approximate;
        format.is_estimate = true;
    }
    return format;
}

// Splits a comma-separated field into trimmed codes, in order and with duplicates kept. "NA"
// counts as none only when it is the whole field, so callers trim first. The second emptiness test
// catches pieces that held only spaces, which SkipEmptyParts lets through. The "live_chat" entry
// is left out of the languages.
QList<QString> languages(QStringView field)
{
    QList<QString> codes;
    if (field == u"NA")
        return codes;
    for (QStringView code : field.split(u',', Qt::SkipEmptyParts)) {
        code = code.trimmed();
        if (!code.isEmpty() && code != u"live_chat")
            codes.append(code.toString());
    }
    return codes;
}

struct KnownService {
    QStringView key; // the extractor's name in lower case, before any ":"
    QStringView name;
};

// serviceName() takes the first entry whose key begins the lowered extractor name. Keys must
// therefore be lower case, and a key that begins another one has to come after it if their names
// differ.
constexpr KnownService knownServices[] {
    { u"youtube", u"YouTube" },
    { u"vimeo", u"Vimeo" },
    { u"soundcloud", u"SoundCloud" },
    { u"twitch", u"Twitch" },
    { u"dailymotion", u"Dailymotion" },
    { u"bandcamp", u"Bandcamp" },
    { u"tiktok", u"TikTok" },
    { u"twitter", u"Twitter" },
    { u"instagram", u"Instagram" },
    { u"facebook", u"Facebook" },
    { u"reddit", u"Reddit" },
    { u"bilibili", u"Bilibili" },
    { u"peertube", u"PeerTube" },
    { u"mixcloud", u"Mixcloud" },
    { u"archiveorg", u"Internet Archive" },
    { u"rumble", u"Rumble" },
    { u"lbry", u"Odysee" },
    { u"odysee", u"Odysee" },
    { u"streamable", u"Streamable" },
    { u"ted", u"TED" },
    { u"nebula", u"Nebula" },
    { u"niconico", u"Niconico" },
    { u"applepodcasts", u"Apple Podcasts" },
};

} // namespace

std::optional<ExtractedItem> parseItem(QStringView json)
{
    const std::optional<QJsonObject> found = objectFrom(json);
    if (!found)
        return std::nullopt;
    const QJsonObject& object = *found;
    ExtractedItem item;
    MediaMetadata& metadata = item.metadata;
    metadata.id = text(object, "id"_L1).value_or(QString());
    metadata.title = text(object, "title"_L1);
    metadata.uploader = text(object, "uploader"_L1, "channel"_L1);
    metadata.webpageURL = text(object, "webpage_url"_L1);
    metadata.extractor = text(object, "extractor_key"_L1, "extractor"_L1);
    if (metadata.extractor) {
        // The page address matters to serviceName() only for the generic extractor, which is named
        // by its host; the media address stands in when there is no page.
        const QString page = metadata.webpageURL.value_or(text(object, "url"_L1).value_or(QString()));
        metadata.service = serviceName(*metadata.extractor, page);
    }
    // A negative duration is treated as unknown; zero is kept.
    if (const std::optional<std::int64_t> duration = whole(object, "duration"_L1); duration && *duration >= 0)
        metadata.durationSeconds = duration;
    const QString liveStatus = text(object, "live_status"_L1).value_or(QString());
    // Either source is enough: the flag, or the status text when the flag is missing or false. A
    // "post_live" status counts as a stream that was live.
    metadata.isLive = flag(object, "is_live"_L1).value_or(false) || liveStatus == u"is_live"_s;
    metadata.wasLive
        = flag(object, "was_live"_L1).value_or(false) || liveStatus == u"was_live"_s || liveStatus == u"post_live"_s;
    metadata.viewCount = whole(object, "view_count"_L1);
    metadata.releaseDate = text(object, "release_date"_L1, "upload_date"_L1);
    metadata.thumbnail = text(object, "thumbnail"_L1);
    metadata.channelURL = text(object, "channel_url"_L1);
    metadata.uploaderURL = text(object, "uploader_url"_L1);
    if (const std::optional<QString> availability = text(object, "availability"_L1)) {
        metadata.isMemberOnly = *availability == u"subscriber_only"_s || *availability == u"premium_only"_s;
    }
    // Assigned only when the field is a real boolean, so an unknown answer stays distinct from
    // false.
    if (const std::optional<bool> drm = flag(object, "_has_drm"_L1))
        metadata.drmProtected = drm;
    metadata.playlistTitle = text(object, "playlist_title"_L1);
    item.playlistIndex = smallWhole(object, "playlist_index"_L1);
    item.url = metadata.webpageURL;
    if (!item.url)
        item.url = text(object, "url"_L1);
    return item;
}

void addFormats(ExtractedItem& item, QStringView json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Text that isn't a JSON array leaves the item's formats as they were, whereas a valid array
    // without usable entries empties them.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    std::vector<MediaFormat> formats;
    bool drm = false;
    for (const QJsonValue& each : document.array()) {
        if (!each.isObject())
            continue;
        const QJsonObject object = each.toObject();
        // Read before the id check below, so a format dropped for want of an id still marks the
        // item. One protected format is enough.
        drm = drm || flag(object, "has_drm"_L1).value_or(false);
        MediaFormat format = formatFrom(object);
        if (!format.formatId.isEmpty())
            formats.push_back(std::move(format));
    }
    item.metadata.formats = std::move(formats);
    // Only ever raises the mark; without a protected format, the value parseItem() read stays.
    if (drm)
        item.metadata.drmProtected = true;
}

void addSubtitles(ExtractedItem& item, QStringView text)
{
    // In "en, de|en-orig, fr" the bar is at 6: the first 6 characters give the manual tracks en
    // and de, and the text from 7 on gives the automatic tracks en-orig and fr. Without a bar, all
    // the codes are manual.
    const qsizetype bar = text.indexOf(u'|');
    const QStringView manual = bar < 0 ? text : text.first(bar);
    const QStringView automatic = bar < 0 ? QStringView() : text.sliced(bar + 1);
    std::vector<SubtitleTrack> tracks;
    for (const QString& code : languages(manual.trimmed()))
        tracks.push_back({ code, false, std::nullopt });
    for (const QString& code : languages(automatic.trimmed()))
        tracks.push_back({ code, true, std::nullopt });
    item.metadata.subtitles = std::move(tracks);
}

std::optional<ExtractedList> parseList(QStringView json)
{
    const std::optional<QJsonObject> found = objectFrom(json);
    if (!found)
        return std::nullopt;
    ExtractedList list;
    list.title = text(*found, "title"_L1);
    // A missing or unusable count becomes 0, so 0 can also mean that the length is unknown.
    list.count = smallWhole(*found, "playlist_count"_L1).value_or(0);
    list.uploader = text(*found, "uploader"_L1);
    if (const std::optional<QString> extractor = text(*found, "extractor_key"_L1))
        list.service = serviceName(*extractor, text(*found, "webpage_url"_L1).value_or(QString()));
    return list;
}

QString serviceName(const QString& extractor, const QString& pageUrl)
{
    const QString key = extractor.section(u':', 0, 0).toLower();
    // "youtube", "youtube:tab" and "YoutubeTab" are all YouTube.
    for (const KnownService& known : knownServices) {
        // Matching by prefix is what lets "youtubetab" find "youtube"; it also means that a short
        // key such as "ted" claims every extractor name that begins with it.
        if (key.startsWith(known.key))
            return known.name.toString();
    }
    // Without a usable host this falls through, and the result is the extractor's own name.
    if (key == u"generic"_s) {
        QString host = QUrl(pageUrl).host();
        if (host.startsWith(u"www."_s))
            host.remove(0, 4);
        if (!host.isEmpty())
            return host;
    }
    // Cut from the original argument rather than from key, so the extractor's own capitals
    // survive.
    return extractor.section(u':', 0, 0);
}

} // namespace quillora::ExtractedInfo

// SPDX-License-Identifier: GPL-3.0-or-later
// The downloader's command line for any link, folder and choice of format. The input holds fields cut at NUL bytes:
// the choices as words ("audio", "flac", "height=720", "subs=en,de", "cookies=firefox", "profile=/folder" (of the
// browser chosen before), "cookiesfile=/path", "item=3", "description", "no-metadata", "no-thumbnail",
// "best-available"), the link, the download folder and the ffmpeg path.
#include "FuzzCheck.h"

#include "YtDlpCommandBuilder.h"

#include <QHash>
#include <QSet>

using namespace quillora;
using fuzz::require;

namespace {

struct Choices {
    FormatSelection format = FormatSelection::bestVideo();
    std::optional<CookieSource> cookies;
    std::optional<int> itemIndex;
    bool bestAvailable = false;
};

Choices choicesFrom(const QString& words)
{
    Choices choices;
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        const QString value = word.section(u'=', 1);
        if (word == u"audio")
            choices.format.mode = FormatSelection::Mode::audio;
        else if (const std::optional<AudioFormat> audio = fromRawValue<AudioFormat>(word))
            choices.format.audioFormat = audio;
        else if (word.startsWith(u"height="))
            choices.format.maxVideoHeight = value.toInt();
        else if (word.startsWith(u"subs="))
            choices.format.subtitleCodes = value.split(u',');
        else if (word.startsWith(u"cookies=")) {
            if (const std::optional<CookieBrowser> browser = fromRawValue<CookieBrowser>(value))
                choices.cookies = CookieSource(*browser);
        } else if (word.startsWith(u"profile=") && choices.cookies && choices.cookies->browser())
            choices.cookies = CookieSource(*choices.cookies->browser(), value);
        else if (word.startsWith(u"cookiesfile="))
            choices.cookies = CookieSource::file(value);
        else if (word.startsWith(u"item="))
            choices.itemIndex = value.toInt();
        else if (word == u"description")
            choices.format.writeDescription = true;
        else if (word == u"no-metadata")
            choices.format.embedMetadata = false;
        else if (word == u"no-thumbnail")
            choices.format.embedThumbnail = false;
        else if (word == u"best-available")
            choices.bestAvailable = true;
    }
    return choices;
}

// The downloader's options that this command line may use, as the downloader reads them: those that take the
// next argument as their value, and switches. A new option in the builder belongs here too.
const QSet<QString> optionsWithValue { QStringLiteral("--progress-template"), QStringLiteral("--print"),
    QStringLiteral("-P"), QStringLiteral("-o"), QStringLiteral("--playlist-items"), QStringLiteral("--match-filter"),
    QStringLiteral("--ffmpeg-location"), QStringLiteral("--sub-langs"), QStringLiteral("--convert-subs"),
    QStringLiteral("--audio-format"), QStringLiteral("--audio-quality"), QStringLiteral("--recode-video"),
    QStringLiteral("-f"), QStringLiteral("--merge-output-format"), QStringLiteral("--cookies-from-browser"),
    QStringLiteral("--cookies") };
const QSet<QString> switches { QStringLiteral("--newline"), QStringLiteral("--progress"),
    QStringLiteral("--no-playlist"), QStringLiteral("--flat-playlist"), QStringLiteral("--write-description"),
    QStringLiteral("--write-subs"), QStringLiteral("-x"), QStringLiteral("--embed-metadata"),
    QStringLiteral("--embed-thumbnail"), QStringLiteral("--no-mtime") };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QString> field = fuzz::fields(data, size, 4);
    const Choices choices = choicesFrom(field[0]);
    const QString& url = field[1];
    const QString& folder = field[2];
    const std::optional<QString> ffmpeg = field[3].isEmpty() ? std::nullopt : std::optional(field[3]);
    // The downloader itself is not what is tested: a path that exists spares the search through PATH.
    const Command command = YtDlpCommandBuilder::makeCommand(url, choices.format, folder, QStringLiteral("/bin/sh"),
        choices.cookies, ffmpeg, choices.itemIndex, {}, choices.bestAvailable);
    const QStringList& arguments = command.arguments;
    const QString all = arguments.join(u"\n");

    // Read the arguments as the downloader does: options and their values up to the first "--", then the links.
    qsizetype i = 0;
    QHash<QString, QStringList> values;
    while (i < arguments.size() && arguments[i] != u"--") {
        const QString& option = arguments[i];
        if (optionsWithValue.contains(option)) {
            require(i + 1 < arguments.size(), "an option that takes a value has one", all);
            values[option].append(arguments[i + 1]);
            i += 2;
        } else {
            require(switches.contains(option), "every argument before the link is an option or an option's value", all);
            i += 1;
        }
    }
    require(i == arguments.size() - 2 && arguments.last() == url,
        "the link is the only argument after \"--\", exactly as given", all);

    require(
        values.value(QStringLiteral("-P")) == QStringList { folder }, "the download folder is given once, as is", all);
    if (!choices.format.subtitleCodes.isEmpty())
        require(values.value(QStringLiteral("--sub-langs")) == QStringList { choices.format.subtitleCodes.join(u',') },
            "the subtitle languages are given once, as chosen", all);
    if (choices.cookies) {
        const std::optional<QString>& file = choices.cookies->filePath();
        require(values.value(QStringLiteral("--cookies")) == (file ? QStringList { *file } : QStringList {})
                && values.contains(QStringLiteral("--cookies-from-browser")) == !file,
            "one cookie source is given, a file as its path", all);
    } else {
        require(
            !values.contains(QStringLiteral("--cookies")) && !values.contains(QStringLiteral("--cookies-from-browser")),
            "without a cookie source no cookies are read", all);
    }
    if (choices.bestAvailable) {
        require(values.value(QStringLiteral("-f")).size() == 1 && !values.contains(QStringLiteral("--audio-format"))
                && !values.contains(QStringLiteral("--recode-video")),
            "the best available format is asked for once, and nothing is converted", all);
    }
    if (ffmpeg) {
        const QStringList location = values.value(QStringLiteral("--ffmpeg-location"));
        require(location.size() == 1 && ffmpeg->startsWith(location.first()),
            "the downloader is told the folder of ffmpeg", all);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include <QDir>

namespace quillora {

// Carries the settings to and from JSON and maps the three stored cookie fields to the single
// source in effect. Writing and reading are separate lists of keys, so a field added to one needs
// the same key in the other. Reading fills a default-constructed value field by field and leaves
// the outcome to finish(). cookieSource() and setCookieSource() are the two directions of the
// cookie mapping.
QString AppSettings::defaultOutputDirectory()
{
    // Cleaning matters when the home folder is "/": the joined "//Downloads" becomes "/Downloads".
    return QDir::cleanPath(QDir::homePath() + u"/Downloads");
}

QJsonObject toJson(const ToolPaths& tools)
{
    JsonObjectWriter writer;
    writer.put(u"ytDlp", tools.ytDlp);
    writer.put(u"ffmpeg", tools.ffmpeg);
    writer.put(u"ffprobe", tools.ffprobe);
    return writer.take();
}

JsonResult<ToolPaths> ToolPaths::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    ToolPaths tools;
    reader.optional(u"ytDlp", tools.ytDlp);
    reader.optional(u"ffmpeg", tools.ffmpeg);
    reader.optional(u"ffprobe", tools.ffprobe);
    return reader.finish(std::move(tools));
}

QJsonObject toJson(const AppSettings& settings)
{
    JsonObjectWriter writer;
    writer.put(u"schemaVersion", settings.schemaVersion);
    writer.put(u"outputDirectory", settings.outputDirectory);
    writer.put(u"organizeBySite", settings.organizeBySite);
    writer.put(u"defaultFormat", settings.defaultFormat);
    writer.put(u"maxConcurrentDownloads", settings.maxConcurrentDownloads);
    writer.put(u"clipboardSuggestions", settings.clipboardSuggestions);
    writer.put(u"tools", settings.tools);
    writer.put(u"preventSleep", settings.preventSleep);
    writer.put(u"cookiesFromBrowser", settings.cookiesFromBrowser);
    writer.put(u"cookiesBrowserProfile", settings.cookiesBrowserProfile);
    writer.put(u"cookiesFile", settings.cookiesFile);
    writer.put(u"appearance", settings.appearance);
    writer.put(u"ytDlpSource", settings.ytDlpSource);
    writer.put(u"ytDlpChannel", settings.ytDlpChannel);
    return writer.take();
}

JsonResult<AppSettings> AppSettings::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value);
    // Starts from the defaults, so a field the reader leaves alone keeps its default.
    AppSettings settings;
    reader.required(u"schemaVersion", settings.schemaVersion);
    reader.required(u"outputDirectory", settings.outputDirectory);
    reader.required(u"organizeBySite", settings.organizeBySite);
    reader.required(u"defaultFormat", settings.defaultFormat);
    reader.required(u"maxConcurrentDownloads", settings.maxConcurrentDownloads);
    reader.required(u"clipboardSuggestions", settings.clipboardSuggestions);
    reader.required(u"tools", settings.tools);
    reader.required(u"preventSleep", settings.preventSleep);
    reader.optional(u"cookiesFromBrowser", settings.cookiesFromBrowser);
    // From here on a missing or unknown value must not cost the user the other settings, so these
    // keys are read tolerantly. A key added later belongs here too, since existing files lack it.
    reader.tolerant(u"cookiesBrowserProfile", settings.cookiesBrowserProfile);
    reader.tolerant(u"cookiesFile", settings.cookiesFile);
    reader.tolerant(u"appearance", settings.appearance);
    reader.tolerant(u"ytDlpSource", settings.ytDlpSource);
    reader.tolerant(u"ytDlpChannel", settings.ytDlpChannel);
    return reader.finish(std::move(settings));
}

namespace {

// Treats a present but empty string like an absent one, so cookieSource() has a single case for
// "no path".
std::optional<QString> nonEmpty(const std::optional<QString>& path)
{
    return path && !path->isEmpty() ? path : std::nullopt;
}

} // namespace

std::optional<CookieSource> AppSettings::cookieSource() const
{
    // The browser is tested first and wins even if a cookies file is also stored. An empty profile
    // gives the browser without a profile; a profile without a browser is ignored.
    if (cookiesFromBrowser)
        return CookieSource(*cookiesFromBrowser, nonEmpty(cookiesBrowserProfile));
    if (const std::optional<QString> file = nonEmpty(cookiesFile))
        return CookieSource::file(*file);
    return std::nullopt;
}

void AppSettings::setCookieSource(const std::optional<CookieSource>& source)
{
    // All three fields are assigned on each call. If a browser stayed behind when a file is
    // chosen, cookieSource() would still return the browser. Passing nullopt clears everything.
    cookiesFromBrowser = source ? source->browser() : std::nullopt;
    cookiesBrowserProfile = source ? source->profileFolder() : std::nullopt;
    cookiesFile = source ? source->filePath() : std::nullopt;
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace quillora {

namespace {

constexpr QStringView browserKey = u"cookiesFromBrowser";

// The settings in a file that decodes but for its cookie browser (a name this version does not know, one from a
// newer version say): the rest is still the user's, and is kept, but for the browser's profile and any cookies file,
// so that no cookies are read at all.
std::optional<AppSettings> withoutBrowser(const std::optional<QByteArray>& bytes)
{
    const std::optional<QJsonValue> document = bytes ? JsonCodec::parseDocument(*bytes) : std::nullopt;
    if (!document || !document->isObject() || !document->toObject().contains(browserKey))
        return std::nullopt;
    QJsonObject rest = document->toObject();
    for (const QStringView key : { browserKey, QStringView(u"cookiesBrowserProfile"), QStringView(u"cookiesFile") })
        rest.remove(key);
    JsonResult<AppSettings> settings = AppSettings::fromJson(rest);
    if (!settings)
        return std::nullopt;
    return std::move(settings).value();
}

} // namespace

SettingsStore::SettingsStore(const QString& folder, FileSystem& files)
    : m_store(folder + u'/' + QString::fromUtf16(fileName), files)
    , m_files(files)
{ }

AppSettings SettingsStore::load()
{
    const std::lock_guard lock(m_lock);
    if (!m_cached)
        m_cached = loadFile();
    return *m_cached;
}

std::optional<QString> SettingsStore::notice()
{
    const std::lock_guard lock(m_lock);
    return m_notice;
}

AppSettings SettingsStore::loadFile()
{
    if (std::optional<AppSettings> settings = m_store.load()) {
        if (settings->cookiesFromBrowser && !readableOnThisSystem(*settings->cookiesFromBrowser)) {
            // The downloader would only fail on every download; without cookies most still succeed.
            m_notice = QCoreApplication::translate("SettingsStore",
                "%1's cookies can't be read on Linux, so Quillora downloads without cookies. If a site needs you "
                "signed in, pick another browser under Settings › Use cookies from.")
                           .arg(displayName(*settings->cookiesFromBrowser));
            settings->setCookieSource(std::nullopt);
        }
        return *settings;
    }
    if (std::optional<AppSettings> settings = withoutBrowser(m_files.readFile(m_store.path()))) {
        m_notice = QCoreApplication::translate("SettingsStore",
            "Quillora doesn't know the browser your settings name for cookies, so it downloads without cookies. If a "
            "site needs you signed in, pick a browser under Settings › Use cookies from.");
        return *settings;
    }
    return AppSettings {};
}

Expected<void, QString> SettingsStore::save(const AppSettings& settings)
{
    // Held across the write so two saves cannot leave the cache holding the one that lost the race.
    const std::lock_guard lock(m_lock);
    Expected<void, QString> saved = m_store.save(settings);
    if (saved)
        m_cached = settings;
    return saved;
}

} // namespace quillora

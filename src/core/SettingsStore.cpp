// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

namespace quillora {

SettingsStore::SettingsStore(const QString& folder, FileSystem& files)
    : m_store(folder + u'/' + QString::fromUtf16(fileName), files)
{ }

AppSettings SettingsStore::load()
{
    const std::lock_guard lock(m_lock);
    if (!m_cached)
        m_cached = m_store.load().value_or(AppSettings {});
    return *m_cached;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStore.h"

namespace quillora {

HistoryStore::HistoryStore(const QString& folder, FileSystem& files)
    : m_store(folder + u'/' + QString::fromUtf16(fileName), files)
{ }

std::vector<HistoryEntry> HistoryStore::loadLocked()
{
    if (!m_cache)
        m_cache = m_store.load().value_or(std::vector<HistoryEntry> {});
    return *m_cache;
}

std::vector<HistoryEntry> HistoryStore::load()
{
    const std::lock_guard lock(m_lock);
    return loadLocked();
}

void HistoryStore::add(const HistoryEntry& entry)
{
    // The whole read-modify-write runs under the lock: adds come from the queue's thread and clear from the
    // GUI thread, and an add that read the list before a clear must not write the old entries back after it.
    const std::lock_guard lock(m_lock);
    std::vector<HistoryEntry> entries = loadLocked();
    entries.insert(entries.begin(), entry);
    if (entries.size() > maximumEntries)
        entries.resize(maximumEntries);
    if (m_store.save(entries))
        m_cache = std::move(entries);
}

Expected<void, QString> HistoryStore::clear()
{
    const std::lock_guard lock(m_lock);
    const std::vector<HistoryEntry> empty;
    Expected<void, QString> saved = m_store.save(empty);
    if (saved)
        m_cache = empty;
    return saved;
}

} // namespace quillora

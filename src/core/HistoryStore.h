// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"
#include "FileSystem.h"
#include "HistoryEntry.h"
#include "JSONStore.h"

#include <QString>
#include <mutex>
#include <optional>
#include <vector>

namespace quillora {

// Finished downloads in history.json, newest first. Loading never fails: a missing or undecodable file
// gives an empty history.
class HistoryStore final {
public:
    static constexpr const char16_t* fileName = u"history.json";
    static constexpr std::size_t maximumEntries = 500;

    explicit HistoryStore(const QString& folder, FileSystem& files = FileSystem::real());
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Whatever the file holds, also more than maximumEntries from a file written elsewhere.
    [[nodiscard]] std::vector<HistoryEntry> load();
    // Puts the entry first and keeps the newest maximumEntries. An entry that cannot be saved is dropped
    // without a report: the download itself succeeded, and history is a convenience.
    void add(const HistoryEntry& entry);
    // Leaves the file holding an empty list. On error the history stays as it was.
    [[nodiscard]] Expected<void, QString> clear();

    [[nodiscard]] const QString& path() const { return m_store.path(); }

private:
    std::vector<HistoryEntry> loadLocked();

    JSONStore<std::vector<HistoryEntry>> m_store;
    std::mutex m_lock; // taken before the inner store's lock, never after it
    std::optional<std::vector<HistoryEntry>> m_cache;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryEntry.h"
#include "HistoryStore.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace quillora {

// Finished downloads as a list model, most recently finished first (entries finished at the same moment keep the
// order they were given in), keyed by entry id. Each entry's "how long ago" is worded once, when a view first asks
// for it, and kept: a line does not change under the reader's eyes.
class HistoryListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The entry itself, as a `const HistoryEntry*` valid until the model next changes.
        EntryRole = Qt::UserRole + 1,
        // Site, time since completion and file type joined by middle dots.
        MetaTextRole,
    };

    explicit HistoryListModel(QObject* parent = nullptr);

    // The most entries the model keeps; older ones fall off the end, as they do in the stored history.
    static constexpr std::size_t maximumEntries = HistoryStore::maximumEntries;

    [[nodiscard]] const std::vector<HistoryEntry>& entries() const { return m_entries; }
    [[nodiscard]] const HistoryEntry& entryAt(int row) const { return m_entries[std::size_t(row)]; }

    // Replaces every entry; `entries` need not be sorted.
    void reset(std::vector<HistoryEntry> entries);
    // Adds entries recorded since, each in its place by completion time, then drops what is beyond the maximum.
    void add(const std::vector<HistoryEntry>& entries);
    void clear();

    // The moment "how long ago" is worded against; the current time unless a test sets another.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The downloaded file: the primary file when there is one, otherwise the first output file.
    [[nodiscard]] static std::optional<QString> fileOf(const HistoryEntry& entry);
    // Site, time since completion and file type, in that order; parts that are unknown are left out.
    [[nodiscard]] static QStringList metaParts(const HistoryEntry& entry, const QDateTime& now);

    // QAbstractItemModel
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    [[nodiscard]] const QStringList& metaPartsOf(const HistoryEntry& entry) const;

    std::vector<HistoryEntry> m_entries;
    mutable QHash<QUuid, QStringList> m_metaParts;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace quillora

Q_DECLARE_METATYPE(const quillora::HistoryEntry*)

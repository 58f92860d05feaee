// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HistoryListModel.h"

#include "text/DateText.h"

#include <algorithm>

namespace quillora {

namespace {

// Keeps finished downloads sorted newest first and hands them to views as a flat list. reset()
// sorts a whole history, add() puts single entries in place and cuts the tail, and both rely on
// this one ordering, since the binary search in add() is right only while the list is sorted by
// it. data() answers from the entries and from a cache of worded parts keyed by entry id, filled
// on first request. Whatever removes entries must also remove their cached parts.
bool finishedLater(const HistoryEntry& a, const HistoryEntry& b)
{
    return a.completedAt > b.completedAt;
}

} // namespace

HistoryListModel::HistoryListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void HistoryListModel::reset(std::vector<HistoryEntry> entries)
{
    beginResetModel();
    std::stable_sort(entries.begin(), entries.end(), finishedLater);
    m_entries = std::move(entries);
    // Dropping the cache lets the times be worded afresh for the new list.
    m_metaParts.clear();
    endResetModel();
}

void HistoryListModel::add(const std::vector<HistoryEntry>& entries)
{
    for (const HistoryEntry& entry : entries) {
        // Before every entry that finished at the same moment or earlier: the newest comes first.
        const auto place = std::lower_bound(m_entries.begin(), m_entries.end(), entry, finishedLater);
        // With entries finished at 12:00 and 11:00, one from 11:30 gets row 1. The row is worked
        // out before the insertion, which invalidates the iterator.
        const int row = int(place - m_entries.begin());
        beginInsertRows({}, row, row);
        m_entries.insert(place, entry);
        endInsertRows();
    }
    // The list may run over the maximum while entries go in. With a maximum of 100 and 102
    // entries, rows 100 and 101, the oldest, are removed.
    if (m_entries.size() > maximumEntries) {
        beginRemoveRows({}, int(maximumEntries), int(m_entries.size() - 1));
        for (auto it = m_entries.begin() + std::ptrdiff_t(maximumEntries); it != m_entries.end(); ++it)
            m_metaParts.remove(it->id);
        m_entries.resize(maximumEntries);
        endRemoveRows();
    }
}

void HistoryListModel::clear()
{
    // An empty model stays quiet, so views are not reset for nothing.
    if (m_entries.empty())
        return;
    beginResetModel();
    m_entries.clear();
    m_metaParts.clear();
    endResetModel();
}

std::optional<QString> HistoryListModel::fileOf(const HistoryEntry& entry)
{
    // The path is returned as recorded; whether the file still exists is not checked.
    if (entry.primaryFile)
        return entry.primaryFile;
    if (!entry.outputFiles.isEmpty())
        return entry.outputFiles.first();
    return std::nullopt;
}

QStringList HistoryListModel::metaParts(const HistoryEntry& entry, const QDateTime& now)
{
    // The time is added unconditionally, so the list is never empty. Without a site, an "mp4"
    // entry gives the time and "MP4".
    QStringList parts;
    if (entry.service && !entry.service->isEmpty())
        parts.append(*entry.service);
    parts.append(DateText::relative(entry.completedAt, now));
    if (entry.fileExtension && !entry.fileExtension->isEmpty())
        parts.append(entry.fileExtension->toUpper());
    return parts;
}

const QStringList& HistoryListModel::metaPartsOf(const HistoryEntry& entry) const
{
    // The reference points into the hash and may not survive the next insertion, so callers use it
    // at once.
    auto found = m_metaParts.find(entry.id);
    if (found == m_metaParts.end())
        found = m_metaParts.insert(entry.id, metaParts(entry, m_clock()));
    return *found;
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    // entryAt() does not check its row, so the check has to be made here.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const HistoryEntry& entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.displayTitle;
    case Qt::ToolTipRole:
        return DateText::full(entry.completedAt);
    case Qt::AccessibleTextRole:
        // Uses the same cached parts as MetaTextRole, so what is read aloud agrees with what is
        // shown.
        return QString(entry.displayTitle + u", " + metaPartsOf(entry).join(QStringLiteral(", ")));
    case EntryRole:
        return QVariant::fromValue(&entry);
    case MetaTextRole:
        return metaPartsOf(entry).join(QStringLiteral("  \u00B7  "));
    default:
        return {};
    }
}

} // namespace quillora

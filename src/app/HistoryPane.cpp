/*
 * Shows history entries newest first, or a placeholder when there are none. Each reload takes the
 * complete list, sorts a copy and puts the rows in that order, reusing the widget of an entry id
 * that was already shown. The map from id to widget carries rows from one reload to the next.
 */
#include "HistoryPane.h"

#include "CardListView.h"
#include "EmptyStateView.h"
#include "FileActions.h"
#include "HistoryRowView.h"

#include <QGridLayout>

#include <algorithm>

namespace quillora {

HistoryPane::HistoryPane(FileActions& files, QWidget* parent)
    : QWidget(parent)
    , m_files(files)
{
    setObjectName(QStringLiteral("historyPane"));
    m_emptyView = new EmptyStateView(QStringLiteral("clock.arrow.circlepath"), tr("No downloads yet"),
        tr("Finished downloads appear here. History stays on this computer and can be cleared in Settings."), {});
    m_emptyView->setObjectName(QStringLiteral("historyEmptyView"));
    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("historyList"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 0, 0);
    layout->addWidget(m_emptyView, 0, 0);
    reload({});
}

QList<HistoryEntry> HistoryPane::sortedByCompletion(QList<HistoryEntry> entries)
{
    // Stable, so entries completed at the same moment keep their incoming order.
    std::stable_sort(entries.begin(), entries.end(),
        [](const HistoryEntry& a, const HistoryEntry& b) { return a.completedAt > b.completedAt; });
    return entries;
}

void HistoryPane::reload(const QList<HistoryEntry>& entries)
{
    const QList<HistoryEntry> sorted = sortedByCompletion(entries);
    m_emptyView->setVisible(sorted.isEmpty());
    m_list->setVisible(!sorted.isEmpty());

    const QDateTime now = m_clock();
    QHash<QUuid, HistoryRowView*> rowsByID;
    QList<QWidget*> rows;
    rows.reserve(sorted.size());
    for (const HistoryEntry& entry : sorted) {
        // A repeated id gets one row, for its latest completion.
        if (rowsByID.contains(entry.id)) {
            continue;
        }
        // Taking the row out leaves only outdated rows in the old map: with A and B shown and B
        // and C coming in, B moves over, C is built and A stays behind for deletion.
        HistoryRowView* row = m_rowsByID.take(entry.id);
        if (row == nullptr) {
            row = new HistoryRowView(entry, m_files, now);
        }
        rowsByID.insert(entry.id, row);
        rows.append(row);
    }
    m_list->setRows(rows);
    for (HistoryRowView* gone : std::as_const(m_rowsByID)) {
        gone->deleteLater();
    }
    m_rowsByID = std::move(rowsByID);
}

QList<HistoryRowView*> HistoryPane::rows() const
{
    QList<HistoryRowView*> rows;
    for (QWidget* row : m_list->rows()) {
        // The cast relies on reload() putting nothing but HistoryRowView widgets into the list.
        rows.append(static_cast<HistoryRowView*>(row));
    }
    return rows;
}

} // namespace quillora

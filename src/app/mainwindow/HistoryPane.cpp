#include "mainwindow/HistoryPane.h"

#include "controls/EmptyStatePanel.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryRowView.h"
#include "mainwindow/ListReload.h"

#include <QGridLayout>

#include <algorithm>
#include <utility>

namespace quillora {

HistoryPane::HistoryPane(FileActions& files, QWidget* parent)
    : QWidget(parent)
    , m_files(files)
{
    setObjectName(QStringLiteral("historyPane"));
    m_emptyView = new EmptyStatePanel(QStringLiteral("clock.arrow.circlepath"), tr("No downloads yet"),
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
    std::stable_sort(entries.begin(), entries.end(),
        [](const HistoryEntry& a, const HistoryEntry& b) { return a.completedAt > b.completedAt; });
    return entries;
}

void HistoryPane::reload(const QList<HistoryEntry>& entries)
{
    m_emptyView->setVisible(entries.isEmpty());
    m_list->setVisible(!entries.isEmpty());
    // The history usually sits behind the queue; its rows are built when someone first looks, not at every
    // change of the queue (nor at start, where hundreds of rows would delay the first picture of the window).
    if (!isVisible()) {
        m_pending = entries;
        return;
    }
    m_pending.reset();
    buildRows(entries);
}

void HistoryPane::showEvent(QShowEvent* event)
{
    if (m_pending) {
        const QList<HistoryEntry> entries = *std::exchange(m_pending, std::nullopt);
        buildRows(entries);
    }
    QWidget::showEvent(event);
}

void HistoryPane::buildRows(const QList<HistoryEntry>& entries)
{
    const QList<HistoryEntry> sorted = sortedByCompletion(entries);

    const QDateTime now = m_clock();
    QHash<QUuid, HistoryRowView*> rowsByID;
    QList<QWidget*> rows;
    qsizetype newRows = 0;
    rows.reserve(sorted.size());
    for (const HistoryEntry& entry : sorted) {
        if (rowsByID.contains(entry.id)) {
            continue;
        }
        HistoryRowView* row = m_rowsByID.take(entry.id);
        if (row == nullptr) {
            row = new HistoryRowView(entry, m_files, now);
            ++newRows;
        }
        rowsByID.insert(entry.id, row);
        rows.append(row);
    }
    ListReload::setRows(*m_list, rows, newRows);
    for (HistoryRowView* gone : std::as_const(m_rowsByID)) {
        gone->deleteLater();
    }
    m_rowsByID = std::move(rowsByID);
}

QList<HistoryRowView*> HistoryPane::rows() const
{
    QList<HistoryRowView*> rows;
    for (QWidget* row : m_list->rows()) {
        rows.append(static_cast<HistoryRowView*>(row));
    }
    return rows;
}

} // namespace quillora

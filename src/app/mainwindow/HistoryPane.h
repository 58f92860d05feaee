#pragma once

#include "HistoryEntry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

namespace quillora {

class CardListView;
class EmptyStatePanel;
class FileActions;
class HistoryRowView;

// The history pane of the main window: finished downloads, most recently finished first, each of which can be
// opened, shown in its folder or have its link copied; or a short note while there are none. It only reads.
class HistoryPane final : public QWidget {
    Q_OBJECT

public:
    explicit HistoryPane(FileActions& files, QWidget* parent = nullptr);

    // Shows `entries` sorted by completion, latest first; entries finished at the same moment keep their order.
    // Rows of entries shown before are kept as they are (with the "how long ago" of when they were built). While
    // the pane is hidden only the last list is kept; its rows are built when the pane is shown.
    void reload(const QList<HistoryEntry>& entries);

    // The moment new rows word their "how long ago" against; the current time unless a test sets another.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    [[nodiscard]] CardListView* list() const { return m_list; }
    [[nodiscard]] EmptyStatePanel* emptyView() const { return m_emptyView; }
    [[nodiscard]] QList<HistoryRowView*> rows() const;

    // The entries sorted the way the pane shows them.
    [[nodiscard]] static QList<HistoryEntry> sortedByCompletion(QList<HistoryEntry> entries);

protected:
    // QWidget
    void showEvent(QShowEvent* event) override;

private:
    void buildRows(const QList<HistoryEntry>& entries);

    FileActions& m_files;
    CardListView* m_list = nullptr;
    EmptyStatePanel* m_emptyView = nullptr;
    QHash<QUuid, HistoryRowView*> m_rowsByID;
    std::optional<QList<HistoryEntry>> m_pending; // the last list given while hidden
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace quillora

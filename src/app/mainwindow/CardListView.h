#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace quillora {

// A vertically scrolling stack of cards. It holds no data: its owner builds the row widgets, keeps them, and hands
// the list the rows to show, in order, through setRows.
//
// Ownership: a row shown by the list is a child of the list's stack (and is deleted with the list). A row dropped by
// setRows is hidden and has no parent afterwards: it belongs to whoever keeps it, who may show it again later or
// delete it.
class CardListView final : public QWidget {
    Q_OBJECT

public:
    explicit CardListView(QWidget* parent = nullptr);

    static constexpr int rowSpacing = 10;
    static constexpr QMargins stackInsets { 24, 2, 24, 16 }; // left, top, right, bottom

    // Shows exactly these rows in this order. Rows already shown stay the same widgets (with whatever state and
    // animations they have); they are only moved. Nothing happens when the list already shows exactly these rows.
    void setRows(const QList<QWidget*>& rows);
    [[nodiscard]] const QList<QWidget*>& rows() const { return m_rows; }

    [[nodiscard]] QScrollArea* scrollArea() const { return m_scrollArea; }
    [[nodiscard]] QWidget* stack() const { return m_stack; }

private:
    QScrollArea* m_scrollArea;
    QWidget* m_stack;
    QVBoxLayout* m_stackLayout;
    QList<QWidget*> m_rows; // mirrors the layout's order
};

} // namespace quillora

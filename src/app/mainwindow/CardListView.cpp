#include "mainwindow/CardListView.h"

#include "controls/VerticalListDocument.h"

#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

namespace quillora {

CardListView::CardListView(QWidget* parent)
    : QWidget(parent)
    , m_scrollArea(new QScrollArea(this))
    , m_stack(new QWidget)
    , m_stackLayout(new QVBoxLayout(m_stack))
{
    // The list is drawn straight onto the window's backdrop: no frame, no background of its own.
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_stackLayout->setContentsMargins(stackInsets);
    m_stackLayout->setSpacing(rowSpacing);
    setVerticalListContent(m_scrollArea, m_stack);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
}

void CardListView::setRows(const QList<QWidget*>& requested)
{
    // Not QList::operator==: Qt 6.4 hands memcmp the null data pointer of an empty list, which is undefined.
    if (std::equal(requested.cbegin(), requested.cend(), m_rows.cbegin(), m_rows.cend())) {
        return;
    }
    // A widget can stand in one place only: a repeated or null entry is dropped rather than corrupting the stack.
    QList<QWidget*> rows;
    rows.reserve(requested.size());
    QSet<QWidget*> seen;
    for (QWidget* row : requested) {
        if (row != nullptr && !seen.contains(row)) {
            seen.insert(row);
            rows.append(row);
        }
    }
    if (rows == m_rows) {
        return;
    }

    const QSet<QWidget*>& wanted = seen;
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        QWidget* row = m_rows.at(i);
        if (!wanted.contains(row)) {
            m_stackLayout->removeWidget(row);
            m_rows.removeAt(i);
            row->setParent(nullptr); // also hides it, which stops its animations
        }
    }

    for (qsizetype i = 0; i < rows.size(); ++i) {
        QWidget* row = rows.at(i);
        if (i < m_rows.size() && m_rows.at(i) == row) {
            continue;
        }
        const qsizetype current = m_rows.indexOf(row, i);
        if (current >= 0) {
            // Moving keeps the widget itself: no re-creation, no lost state.
            m_stackLayout->removeWidget(row);
            m_rows.removeAt(current);
        }
        m_stackLayout->insertWidget(int(i), row);
        m_rows.insert(i, row);
        if (current < 0) {
            row->show();
        }
    }
}

} // namespace quillora

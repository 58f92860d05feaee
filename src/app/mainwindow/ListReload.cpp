/*
 * Swaps a card list's rows, hiding the list for larger changes and giving focus back afterwards.
 */
#include "mainwindow/ListReload.h"

#include "mainwindow/CardListView.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace quillora::ListReload {

void setRows(CardListView& list, const QList<QWidget*>& rows, qsizetype newRows)
{
    if (newRows <= 1 || !list.isVisible()) {
        list.setRows(rows);
        return;
    }
    // Hiding a list takes focus from widgets inside it; the guarded pointer turns null if setRows
    // deletes the widget.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (focus != nullptr && !list.isAncestorOf(focus)) {
        focus = nullptr;
    }
    list.hide();
    list.setRows(rows);
    list.show();
    if (focus != nullptr && list.isAncestorOf(focus)) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quillora::ListReload

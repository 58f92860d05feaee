// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QRect>

class QWidget;

namespace quillora {

// The real widgets of one row of a card list: the buttons (and, for a job, the selectable error text) of the row the
// pointer is over or the keyboard is on. Every other row only paints them; so a list of any length has one set of
// widgets, laid over whichever row needs them. The list places it; the pane that owns the list says what it holds.
class RowOverlay : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows the row's widgets over `itemRect` (in the list's viewport), built for the row at `index`; called again
    // when the row moves or changes.
    virtual void present(const QModelIndex& index, const QRect& itemRect) = 0;
    // Hides the widgets; nothing is laid over any row.
    virtual void dismiss() = 0;
    // Whether `widget` is one of the overlay's own (so the pointer over it still counts as over the row).
    [[nodiscard]] virtual bool owns(const QWidget* widget) const = 0;

protected:
    // The hidden row that holds an overlay's buttons, spaced as the cards paint them, in the list's viewport.
    [[nodiscard]] static QWidget* makeButtonRow(QWidget* viewport);
};

} // namespace quillora

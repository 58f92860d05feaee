#pragma once

#include <QList>

class QWidget;

namespace quillora {

class CardListView;

namespace ListReload {

// Hands `rows` to the list. Qt lays a visible parent out again each time a child is shown in it, so filling a shown
// list with hundreds of new rows one by one would lay it out hundreds of times; when more than one row is new, the
// list is hidden while it takes them and laid out once when it shows again (keyboard focus inside it is kept).
void setRows(CardListView& list, const QList<QWidget*>& rows, qsizetype newRows);

} // namespace ListReload

} // namespace quillora

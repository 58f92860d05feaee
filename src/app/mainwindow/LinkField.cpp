// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace quillora {

LinkField::LinkField(QWidget* parent)
    : QLineEdit(parent)
{ }

// Inserts all of the text or none of it. QLineEdit would cut it at maxLength(), leaving a broken
// link; here tooLong carries the full text out instead. A selection is replaced, so its length
// counts as free room.
void LinkField::insertWhole(const QString& text)
{
    if (isReadOnly() || text.isEmpty())
        return;
    if (!fits(text, selectedText().size())) {
        Q_EMIT tooLong(text);
        return;
    }
    insert(text);
}

// With a limit of 100, 90 characters present and 20 of them replaced, 30 new ones just fit: 90 -
// 20 + 30 = 100.
bool LinkField::fits(const QString& text, qsizetype replaced) const
{
    return this->text().size() - replaced + text.size() <= maxLength();
}

void LinkField::pasteWhole(bool fromSelection)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    // Without a separate mouse selection on the platform, the ordinary clipboard is used.
    const QClipboard::Mode mode
        = fromSelection && clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    insertWhole(clipboard->text(mode));
}

// QWidget

void LinkField::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, whose own paste would bypass the length check.
    if (event == QKeySequence::Paste) {
        pasteWhole();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LinkField::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard != nullptr && clipboard->supportsSelection()
        && !isReadOnly()) {
        // What the line edit would do, placing the caret under the pointer first.
        deselect();
        // The caret moves before pasting because insert() writes at the caret; deselecting first
        // keeps the paste from replacing a selection.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteWhole(true);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LinkField::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data != nullptr && data->hasText() && !isReadOnly()) {
        const QString text = data->text();
        // Text dragged within the field moves: its selection makes room.
        if (!fits(text, event->source() == this ? selectedText().size() : 0)) {
            event->acceptProposedAction();
            Q_EMIT tooLong(text);
            return;
        }
    }
    // Text that fits is left to the line edit, which also handles moving text within the field.
    QLineEdit::dropEvent(event);
}

void LinkField::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // True only when the focus came by Tab, Shift+Tab or a shortcut; a mouse click reports false.
    Q_EMIT keyboardFocusChanged(
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
    QLineEdit::focusInEvent(event);
}

void LinkField::focusOutEvent(QFocusEvent* event)
{
    // A menu or a pop-up taking the focus for a moment leaves it with the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        Q_EMIT keyboardFocusChanged(false);
    QLineEdit::focusOutEvent(event);
}

void LinkField::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    if (menu == nullptr)
        return;
    // The line edit's own Paste item, found by its text as Qt words it (the shortcut follows a tab).
    static const char pasteText[] = "&Paste";
    const QString paste = QCoreApplication::translate("QLineEdit", pasteText);
    for (QAction* action : menu->actions()) {
        // If no item matches, the menu still opens with its built-in Paste.
        if (action->text().section(u'\t', 0, 0) == paste) {
            action->setObjectName(u"edit-paste"_s);
            // Removes the line edit's own paste, which would otherwise run as well and insert the
            // text twice.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteWhole(); });
        }
    }
    // popup() returns at once, so the menu has to outlive this function and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace quillora

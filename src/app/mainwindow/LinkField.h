// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace quillora {

// The command bar's link field. A line edit silently cuts whatever it is given at its maximum length, which would turn
// the last link of a long pasted list into another address; text that does not fit is handed on whole instead
// (tooLong), by every way text arrives: the paste keys, the context menu, the Edit menu, a middle click and a drop.
class LinkField final : public QLineEdit {
    Q_OBJECT

public:
    explicit LinkField(QWidget* parent = nullptr);

    // Puts `text` where the caret or the selection is, as a paste does, or hands it to tooLong when the field could
    // not hold all of it.
    void insertWhole(const QString& text);
    // Pastes the clipboard (or, on desktops that have one, the primary selection) through insertWhole.
    void pasteWhole(bool fromSelection = false);

Q_SIGNALS:
    // Text that would not fit into the field, untouched; the field itself is left as it was.
    void tooLong(const QString& text);
    // The field got the focus from the keyboard (Tab, Backtab, a shortcut), or lost it: when its surroundings
    // show the focus ring.
    void keyboardFocusChanged(bool keyboardFocus);

protected:
    // QWidget
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the field holds its text with `replaced` characters of it replaced by `text`.
    [[nodiscard]] bool fits(const QString& text, qsizetype replaced) const;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>

namespace quillora {

// What the drawn controls keep track of between paints, on top of the Qt widget class `Base` they extend:
// - hovering: the pointer is over the control. By default this counts only while the control's window is active,
//   as a pointer passing over a window in the background highlights nothing;
// - keyboard focus: the control has the focus and got it from the keyboard (Tab, Backtab or a shortcut), which is
//   when a focus ring is drawn. Keyboard users need to see where they are; a click that focuses a control does not.
// Either one changing repaints the control, and so does a change of palette or of the enabled state.
template <typename Base> class HoverFocusControl : public Base {
public:
    using Base::Base;

    [[nodiscard]] bool isHovering() const { return m_hovering; }
    void setHovering(bool hovering)
    {
        if (m_hovering != hovering) {
            m_hovering = hovering;
            this->update();
        }
    }

protected:
    [[nodiscard]] bool hasKeyboardFocus() const { return this->hasFocus() && m_keyboardFocus; }

    // Lets the pointer hover the control while its window is in the background too.
    void setHoverInInactiveWindow(bool hover) { m_hoverInInactiveWindow = hover; }

    // QWidget
    void enterEvent(QEnterEvent* event) override
    {
        if (m_hoverInInactiveWindow || this->isActiveWindow()) {
            setHovering(true);
        }
        Base::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        setHovering(false);
        Base::leaveEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
            this->update();
        }
        Base::changeEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
            || event->reason() == Qt::ShortcutFocusReason;
        Base::focusInEvent(event);
    }

private:
    bool m_hovering = false;
    bool m_keyboardFocus = false;
    bool m_hoverInInactiveWindow = false;
};

} // namespace quillora

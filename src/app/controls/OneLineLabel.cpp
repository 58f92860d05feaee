// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/OneLineLabel.h"

#include "controls/TextLine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace quillora {

// Shows one elided line of text whose size depends on the font alone. The setters store their
// value and schedule a repaint; paintEvent() then gets the shortened text from shownText() for the
// width of that moment and draws it with the colour resolved against this widget.
OneLineLabel::OneLineLabel(const QFont& font, const ThemeColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setFont(font);
    // It takes the width it is given and is exactly one line tall.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void OneLineLabel::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    // No updateGeometry() is needed here, because the size hint does not depend on the text.
    m_text = text;
    setAccessibleName(text);
    update();
}

void OneLineLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

void OneLineLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QString OneLineLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, m_elideMode, width());
}

// QWidget

QSize OneLineLabel::sizeHint() const
{
    // The width of 0 is no request: the Ignored policy makes layouts disregard it.
    return { 0, fontMetrics().height() };
}

QSize OneLineLabel::minimumSizeHint() const
{
    return sizeHint();
}

void OneLineLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(m_color.resolved(this));
    painter.setLayoutDirection(layoutDirection());
    paintTextLine(painter, rect(), shownText(), m_alignment);
}

void OneLineLabel::changeEvent(QEvent* event)
{
    // A new font changes the line height, so the layout has to ask for the hint again; a new
    // palette only needs the repaint below.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora

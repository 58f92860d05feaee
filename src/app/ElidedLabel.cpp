/*
 * Paints one line of text, cut to whatever width the widget has. The full text is stored untouched
 * and the shortened form is worked out again at every paint, so a resize needs no extra state.
 * Colour, elide mode and alignment affect painting alone; text and font also feed the size hints,
 * so changing them notifies the layout too.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QPainter>

namespace quillora {

ElidedLabel::ElidedLabel(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, const ThemeColor& color, QWidget* parent)
    : ElidedLabel(parent)
{
    setFont(font);
    m_color = color;
    setText(text);
}

void ElidedLabel::setText(const QString& text)
{
    // Setting the same text again costs neither a layout pass nor a repaint.
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ElidedLabel::setColor(const ThemeColor& color)
{
    m_color = color;
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, m_elideMode, width());
}

// QWidget

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Asks for one pixel more than the measured text: an advance of 80 gives a hint of 81.
    return { metrics.horizontalAdvance(m_text) + 1, metrics.height() };
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for an ellipsis at least, so a squeezed label still shows that something was cut.
    const QFontMetrics metrics = fontMetrics();
    return { m_text.isEmpty() ? 0 : metrics.horizontalAdvance(u'…') + 1, metrics.height() };
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(m_color.resolved(this));
    painter.drawText(rect(), int(m_alignment), shownText());
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace quillora

#include "ThemedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace quillora {

ThemedLabel::ThemedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    applyColor();
}

void ThemedLabel::setTextColor(const ThemeColor& color)
{
    m_color = color;
    applyColor();
}

void ThemedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    updateGeometry();
    update();
}

QSize ThemedLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (m_elideMode != Qt::ElideNone && !wordWrap()) {
        size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3));
    }
    return size;
}

void ThemedLabel::applyColor()
{
    // Only the text role is set on the label; the window colour still comes from the parent, so the light or dark
    // choice is always made against the palette the label really sits in.
    const QColor color = m_color.resolved(this);
    if (palette().color(QPalette::Active, QPalette::WindowText) == color
        && palette().color(QPalette::Inactive, QPalette::WindowText) == color) {
        return;
    }
    QPalette own;
    own.setColor(QPalette::WindowText, color);
    setPalette(own);
}

void ThemedLabel::paintEvent(QPaintEvent* event)
{
    if (m_elideMode == Qt::ElideNone || wordWrap() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), m_elideMode, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
        isEnabled(), shown, foregroundRole());
}

void ThemedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColor();
    }
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ThemedLabel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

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
    // Resolved against the palette the label inherits, never its own: the label colours are derived from the
    // window text, which is the very role set here. Only that role is set, so everything else keeps following the
    // parent.
    const QColor color
        = m_color.resolved(parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette());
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
    const bool plainLine = !wordWrap() && !text().isEmpty()
        && (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
    if (!plainLine) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    m_text.paint(painter, area, text(), font(), QStyle::visualAlignment(layoutDirection(), alignment()), m_elideMode);
}

void ThemedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyColor();
    }
}

} // namespace quillora

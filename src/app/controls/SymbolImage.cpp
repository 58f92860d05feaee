// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SymbolImage.h"

#include "theme/SymbolIcon.h"

#include <QPainter>

namespace quillora {

SymbolImage::SymbolImage(const QString& symbol, int side, const ThemeColor& color, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(color)
{
    // The fixed square is also the area that paintEvent() hands to SymbolIcon, so no layout can
    // stretch or squeeze the symbol; showing it at another size takes another setFixedSize() call.
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(rect()), m_symbol, m_color.resolved(this));
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GradientButton.h"

#include "theme/FocusRing.h"
#include "theme/SymbolIcon.h"
#include "theme/Theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quillora {

namespace {
// Shared by the constructor and sizeHint(), so the width is measured in the font the button is
// given.
QFont titleFont()
{
    return Theme::font(13, QFont::DemiBold);
}
constexpr qreal symbolSide = 13.0;
constexpr qreal symbolAdvance = 18.0; // the symbol and its gap before the title
} // namespace

GradientButton::GradientButton(const QString& title, const QString& symbol, QWidget* parent)
    : HoverFocusControl(parent)
    , m_symbol(SymbolIcon::exists(symbol) ? symbol : QString())
{
    setText(title);
    setFont(titleFont());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An empty name is a plain request for no symbol; only a name that was given but is unknown
    // gets a warning, and the button then shows its title alone.
    if (!symbol.isEmpty() && m_symbol.isEmpty()) {
        qWarning("Quillora has no symbol named \"%s\" for the button \"%s\".", qUtf8Printable(symbol),
            qUtf8Printable(title));
    }
}

// The size policy is fixed, so this is the size layouts give. A title 80.4 wide with a symbol
// needs 80.4 + 18 + 36 = 134.4, rounded up to 135, which leaves about 18 free on each side.
QSize GradientButton::sizeHint() const
{
    const qreal titleWidth = QFontMetricsF(titleFont()).horizontalAdvance(text());
    const int width = int(std::ceil(titleWidth + (hasSymbol() ? symbolAdvance : 0.0) + 36.0));
    return { width, fixedHeight };
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2.0, r.height() / 2.0);

    // The opacity stays set for the rest of the painting, so border, symbol and title fade along
    // with the fill.
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    const qreal lighten = isHovering() ? 0.08 : 0.0;
    QLinearGradient gradient(r.topLeft(), r.topRight());
    gradient.setColorAt(0.0, Theme::blend(Theme::accent().resolved(this), Qt::white, lighten));
    gradient.setColorAt(1.0, Theme::blend(Theme::accentDeep().resolved(this), Qt::white, lighten));
    painter.fillPath(capsule, gradient);
    if (isDown()) {
        painter.fillPath(capsule, Theme::withAlpha(Qt::black, 0.16));
    }

    // Half a pixel further in, so the one-pixel stroke lies wholly on the capsule instead of
    // straddling its edge.
    const QRectF inner = r.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::withAlpha(Qt::white, 0.22), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, r.height() / 2.0, r.height() / 2.0);

    // Keyboard users need to see where they are; the pointer does not.
    if (hasKeyboardFocus()) {
        // Inside the accent capsule the accent cannot show; white does on the light accent's deep pink, the window's
        // near-black on the dark appearance's pale one.
        painter.setPen(QPen(Theme::isDark(palette()) ? QColor(24, 24, 28) : QColor(Qt::white), FocusRing::width));
        // The radius comes from the ring's own height, which keeps its ends parallel to the
        // capsule's.
        const QRectF ring = r.adjusted(2.5, 2.5, -2.5, -2.5);
        painter.drawRoundedRect(ring, ring.height() / 2.0, ring.height() / 2.0);
    }

    const QFontMetricsF metrics(font());
    const qreal w = metrics.horizontalAdvance(text());
    const qreal h = metrics.height();
    qreal x = (width() - w) / 2.0;
    // Symbol and title are centred as one group: the title moves right by half the advance and the
    // symbol starts a full advance before it. At width 135 and title width 80.4, x goes from 27.3
    // to 36.3 and the symbol lands at 18.
    if (hasSymbol()) {
        x += symbolAdvance / 2.0;
        const QRectF symbolRect(
            std::round(x - symbolAdvance), std::round((fixedHeight - symbolSide) / 2.0), symbolSide, symbolSide);
        SymbolIcon::paint(painter, symbolRect, m_symbol, Qt::white);
    }
    painter.setPen(Qt::white);
    // The extra pixel of width leaves room for rounding, so the last letter is not cut.
    m_title.paint(painter, QRectF(x, (fixedHeight - h) / 2.0, w + 1.0, h), text(), font(),
        Qt::AlignLeft | Qt::AlignVCenter, Qt::ElideNone);
}

} // namespace quillora

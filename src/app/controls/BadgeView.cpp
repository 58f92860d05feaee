/*
 * Draws a small status pill and runs the fade of its dot. configure() stores the text, colour and
 * pulsing flag, then has restartPulse() rebuild the animation, which also happens on show and
 * hide. The running animation writes m_dotOpacity and asks for a repaint, and paintEvent() reads
 * that field. sizeHint() and the painting use the same spacing constants, which keeps the label
 * inside the width that layouts are given.
 */
#include "controls/BadgeView.h"

#include "controls/ControlAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace quillora {

namespace {
QFont labelFont()
{
    return Theme::font(11, QFont::DemiBold);
}
constexpr qreal dotLeading = 8.0;
constexpr qreal dotSide = 6.0;
constexpr qreal labelLeading = dotLeading + dotSide + 5.0;
constexpr qreal labelTrailing = 9.0;
constexpr int pulseHalfPeriodMs = 900;
} // namespace

BadgeView::BadgeView(QWidget* parent)
    : QWidget(parent)
{
    ControlAccessibility::install();
    setFont(labelFont());
    setFixedHeight(fixedHeight);
    // Hugs its content and never gives way to its neighbours.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BadgeView::configure(const QString& text, const ThemeColor& color, bool pulsing)
{
    // Compared before m_text is overwritten. Colour and pulsing do not affect the width, so
    // layouts are disturbed only for a new text.
    const bool textChanged = text != m_text;
    m_text = text;
    m_color = color;
    m_pulsing = pulsing;
    setAccessibleName(text);
    if (textChanged) {
        updateGeometry();
    }
    update();
    restartPulse();
}

bool BadgeView::isPulseRunning() const
{
    return m_pulse != nullptr && m_pulse->state() == QAbstractAnimation::Running;
}

void BadgeView::restartPulse()
{
    // The old animation is stopped first because deleteLater() leaves it alive until the event
    // loop runs, and until then it could still write m_dotOpacity.
    if (m_pulse != nullptr) {
        m_pulse->stop();
        m_pulse->deleteLater();
        m_pulse = nullptr;
    }
    m_dotOpacity = 1.0;
    // A hidden badge never animates: nothing would see it, and it would keep the event loop busy.
    if (!m_pulsing || !isVisible()) {
        return;
    }
    // Fades to a quarter and back, 0.9 s each way, for as long as the badge is shown.
    m_pulse = new QVariantAnimation(this);
    // One loop holds both fades, so the key at 0.5 falls at 900 of 1800 ms, and equal end values
    // make the repeat seamless.
    m_pulse->setDuration(2 * pulseHalfPeriodMs);
    m_pulse->setKeyValueAt(0.0, 1.0);
    m_pulse->setKeyValueAt(0.5, 0.25);
    m_pulse->setKeyValueAt(1.0, 1.0);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_dotOpacity = value.toReal();
        // Only the strip left of the label, 19 wide, changes during a pulse.
        update(QRect(0, 0, int(labelLeading), height()));
    });
    m_pulse->start();
}

QSize BadgeView::sizeHint() const
{
    const qreal textWidth = QFontMetricsF(labelFont()).horizontalAdvance(m_text);
    return { int(std::ceil(labelLeading + textWidth + labelTrailing)), fixedHeight };
}

void BadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_color.resolved(this);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::withAlpha(color, 0.14));
    painter.drawRoundedRect(QRectF(rect()), 10.0, 10.0);

    painter.setOpacity(m_dotOpacity);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(dotLeading, (height() - dotSide) / 2.0, dotSide, dotSide));
    painter.setOpacity(1.0);

    const QRectF textRect(labelLeading, 0.0, std::max(0.0, width() - labelLeading - labelTrailing), height());
    painter.setPen(color);
    m_label.paint(painter, textRect, m_text, font(), Qt::AlignLeft | Qt::AlignVCenter);
}

void BadgeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    restartPulse();
}

void BadgeView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // When hide() sends this event isVisible() is already false, so the call only tears the pulse
    // down and resets the dot.
    restartPulse();
}

void BadgeView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora

/*
 * Shows progress as a filled capsule, or as a band sweeping across it while no fraction is known.
 * setFraction() normalises and stores the value, and updateSweep() starts or removes the animation
 * to match the mode, the visibility and the width, so it has to run whenever one of these changes.
 * The animation moves m_sweepCentre, and paintEvent() shifts the resting band from fillRect() to
 * that position.
 */
#include "controls/CapsuleProgressView.h"

#include "theme/Theme.h"

#include "controls/ControlAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace quillora {

CapsuleProgressView::CapsuleProgressView(QWidget* parent)
    : QWidget(parent)
{
    ControlAccessibility::install();
    setFixedHeight(fixedHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CapsuleProgressView::setFraction(std::optional<qreal> fraction)
{
    if (fraction) {
        // std::clamp lets NaN through, so it is caught first.
        fraction = std::isnan(*fraction) ? 0.0 : std::clamp(*fraction, 0.0, 1.0);
    }
    // Compared after clamping, so 1.2 following 1.0 counts as no change and causes neither a
    // repaint nor an accessibility event.
    if (fraction == m_fraction) {
        return;
    }
    const bool modeChanged = fraction.has_value() != m_fraction.has_value();
    m_fraction = fraction;
    // Going from one fraction to another leaves the animation alone; only a switch between
    // determinate and indeterminate starts or ends a sweep.
    if (modeChanged) {
        updateSweep();
    }
    update();
    if (QAccessible::isActive() && m_fraction) {
        QAccessibleValueChangeEvent event(this, *m_fraction);
        QAccessible::updateAccessibility(&event);
    }
}

QRectF CapsuleProgressView::fillRect() const
{
    const qreal w = width();
    const qreal h = height();
    if (m_fraction) {
        return { 0.0, 0.0, std::max(h, w * *m_fraction), h };
    }
    return { 0.0, 0.0, sweepBandRatio * w, h };
}

std::optional<std::pair<qreal, qreal>> CapsuleProgressView::sweepRange() const
{
    if (!isSweeping()) {
        return std::nullopt;
    }
    return std::pair { m_sweep->startValue().toReal(), m_sweep->endValue().toReal() };
}

bool CapsuleProgressView::isSweeping() const
{
    return m_sweep != nullptr && m_sweep->state() == QAbstractAnimation::Running;
}

void CapsuleProgressView::updateSweep()
{
    if (m_sweep != nullptr) {
        m_sweep->stop();
        m_sweep->deleteLater();
        m_sweep = nullptr;
    }
    // A view that has no width yet gets its sweep later, from resizeEvent().
    if (m_fraction || !isVisible() || width() <= 0) {
        return;
    }
    // The band's centre travels from half a band left of the track to half a band right of it, so it enters and
    // leaves completely.
    const qreal band = sweepBandRatio * width();
    m_sweep = new QVariantAnimation(this);
    // At a width of 200 the band is 56 and its centre goes from -28 to 228.
    m_sweep->setStartValue(-band / 2.0);
    m_sweep->setEndValue(width() + band / 2.0);
    m_sweep->setDuration(sweepDurationMs);
    m_sweep->setEasingCurve(Theme::easeInEaseOut());
    m_sweep->setLoopCount(-1);
    m_sweepCentre = -band / 2.0;
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_sweepCentre = value.toReal();
        update();
    });
    m_sweep->start();
}

void CapsuleProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    const qreal radius = track.height() / 2.0;
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, radius, radius);
    painter.fillPath(trackShape, Theme::recessed().resolved(this));
    painter.setClipPath(trackShape);

    QRectF fill = fillRect();
    if (!m_fraction) {
        // Half the band is taken off to turn the centre into a left edge: -28 becomes -56, which
        // puts the whole band just outside the track.
        fill.moveLeft(m_sweepCentre - fill.width() / 2.0);
    }
    QPainterPath fillShape;
    fillShape.addRoundedRect(fill, radius, radius);
    QLinearGradient gradient(fill.topLeft(), fill.topRight());
    gradient.setColorAt(0.0, Theme::accent().resolved(this));
    gradient.setColorAt(1.0, Theme::accentDeep().resolved(this));
    painter.fillPath(fillShape, gradient);
}

void CapsuleProgressView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The end points were fixed for the old width, so a resize replaces the sweep, which starts
    // again from the left.
    updateSweep();
}

void CapsuleProgressView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateSweep();
}

void CapsuleProgressView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateSweep();
}

void CapsuleProgressView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace quillora

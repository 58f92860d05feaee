// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ToggleSwitch.h"

#include "controls/ControlAccessibility.h"
#include "theme/FocusRing.h"
#include "theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace quillora {

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : HoverFocusControl(parent)
{
    ControlAccessibility::install();
    // Without this, setChecked() has no effect and isChecked() stays false, so the knob would
    // never move.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

bool ToggleSwitch::isSliding() const
{
    return m_slide != nullptr && m_slide->state() == QAbstractAnimation::Running;
}

void ToggleSwitch::nextCheckState()
{
    // Only a flip by the user slides; a value set by code (a window showing the stored settings) is just there.
    m_userToggle = true;
    // toggled() is emitted inside this call. The state is read again afterwards, so a slot that
    // sets the switch back still leaves the knob on the side that matches.
    QAbstractButton::nextCheckState();
    m_userToggle = false;
    slideTo(isChecked() ? 1.0 : 0.0, isVisible());
}

void ToggleSwitch::checkStateSet()
{
    // A jump during a user's flip would put m_position at the target at once and leave nothing to
    // slide.
    if (!m_userToggle) {
        slideTo(isChecked() ? 1.0 : 0.0, false);
    }
}

void ToggleSwitch::slideTo(qreal target, bool animated)
{
    // A slide still running would go on writing m_position over the value set below.
    if (m_slide != nullptr) {
        m_slide->stop();
    }
    if (!animated) {
        m_position = target;
        update();
        return;
    }
    if (m_slide == nullptr) {
        m_slide = new QVariantAnimation(this);
        m_slide->setEasingCurve(Theme::easeInEaseOut());
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_position = value.toReal();
            update();
        });
    }
    m_slide->setDuration(slideDurationMs);
    // Starts from wherever the knob is now, so a flip in mid-slide turns round without a jump: at
    // 0.6, switching off runs from 0.6 to 0 and still takes the full duration.
    m_slide->setStartValue(m_position);
    m_slide->setEndValue(target);
    m_slide->start();
}

bool ToggleSwitch::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    const QRectF track(margin, margin, trackWidth, trackHeight);
    const qreal radius = track.height() / 2.0;
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, radius, radius);

    painter.fillPath(trackShape, Theme::switchTrack().resolved(this));
    if (m_position > 0.0) {
        // The "on" colour fades in as the knob travels, so the track never jumps between colours.
        QLinearGradient gradient(track.topLeft(), track.topRight());
        gradient.setColorAt(0.0, Theme::accent().resolved(this));
        gradient.setColorAt(1.0, Theme::accentDeep().resolved(this));
        const qreal opacity = painter.opacity();
        // Multiplied, not replaced, so a disabled switch stays dimmed: 0.45 at half travel gives
        // 0.225. The old value is put back for the knob.
        painter.setOpacity(opacity * m_position);
        painter.fillPath(trackShape, gradient);
        painter.setOpacity(opacity);
    }
    if (isDown()) {
        painter.fillPath(trackShape, Theme::withAlpha(Qt::black, 0.08));
    }

    const qreal knobSide = track.height() - 4.0;
    // With a track of 38 by 22 the knob is 18 wide and travels 16, keeping 2 clear at either end.
    // At position 0.25 the offset is 4, or 12 from right to left.
    const qreal travel = track.width() - 4.0 - knobSide;
    // Right to left, a switch that is on has its knob on the left.
    const qreal offset = layoutDirection() == Qt::RightToLeft ? travel - m_position * travel : m_position * travel;
    const QRectF knob(track.left() + 2.0 + offset, track.top() + 2.0, knobSide, knobSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::withAlpha(Qt::black, 0.18));
    painter.drawEllipse(knob.translated(0.0, 0.5).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (hasKeyboardFocus()) {
        painter.setPen(QPen(Theme::focusRing().resolved(this), FocusRing::width));
        painter.setBrush(Qt::NoBrush);
        // Spans 0.5 to 41.5 in a widget 42 wide; whatever the pen draws past the widget's edge is
        // clipped, so this outset and `margin` have to change together.
        const QRectF ring = track.adjusted(-1.5, -1.5, 1.5, 1.5);
        painter.drawRoundedRect(ring, ring.height() / 2.0, ring.height() / 2.0);
    }
}

} // namespace quillora

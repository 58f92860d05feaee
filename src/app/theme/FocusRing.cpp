// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/FocusRing.h"

#include "theme/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace quillora {

void FocusRing::paint(QPainter& painter, const QRectF& bounds, qreal radius, const QPalette& palette)
{
    // Saved and restored so that the caller's pen, brush and render hints survive the call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::focusRing().resolved(palette), width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the path in by half the width keeps the whole stroke
    // inside `bounds`. The radius shrinks by as much, to keep the outer corner at `radius`, and
    // stops at zero.
    const qreal inset = width / 2.0;
    const QRectF ring = bounds.adjusted(inset, inset, -inset, -inset);
    painter.drawRoundedRect(ring, std::max(0.0, radius - inset), std::max(0.0, radius - inset));
    painter.restore();
}

namespace {

bool showsRing(const QStyleOption* option)
{
    // The keyboard flag keeps the ring away when focus came from a mouse click.
    return option->state.testFlag(QStyle::State_HasFocus) && option->state.testFlag(QStyle::State_KeyboardFocusChange)
        && option->state.testFlag(QStyle::State_Enabled);
}

constexpr qreal standardRadius = 4.0;

} // namespace

void FocusRingStyle::install()
{
    // A second call changes nothing. The current style is passed by name, not by pointer, because
    // setStyle() deletes the style it replaces.
    if (qobject_cast<FocusRingStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new FocusRingStyle(QApplication::style()->name()));
}

void FocusRingStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The control is drawn first, so the ring lies on top of it.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && showsRing(option))
        FocusRing::paint(*painter, QRectF(option->rect), standardRadius, option->palette);
}

void FocusRingStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // These two are drawn as complex controls, so drawControl() alone would miss them.
    if ((control == CC_ComboBox || control == CC_SpinBox) && showsRing(option))
        FocusRing::paint(*painter, QRectF(option->rect), standardRadius, option->palette);
}

} // namespace quillora

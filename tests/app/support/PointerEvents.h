// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace quillora::test {

// The pointer entering `widget` at (5, 5), delivered straight to it: no real pointer needed.
inline void sendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &enter);
}

// The pointer leaving `widget`.
inline void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

} // namespace quillora::test

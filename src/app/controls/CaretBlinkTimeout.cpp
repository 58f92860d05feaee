// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CaretBlinkTimeout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace quillora {

CaretBlinkTimeout::CaretBlinkTimeout(QWidget* field, int timeoutMs)
    : QObject(field)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &CaretBlinkTimeout::stop);
    // The flash time is the whole application's: input anywhere (another window's text field too) brings it back.
    QCoreApplication::instance()->installEventFilter(this);
    if (field->hasFocus())
        m_timer.start();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    resume();
}

bool CaretBlinkTimeout::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        resume();
        m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretBlinkTimeout::stop()
{
    if (m_stopped)
        return;
    // A flash time of 0 keeps the caret shown, steadily; the field follows the hint at once.
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    m_stopped = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretBlinkTimeout::resume()
{
    if (!m_stopped)
        return;
    m_stopped = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}

} // namespace quillora

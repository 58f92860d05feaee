// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace quillora {

// Stops the caret of a text field from blinking after the application has been left alone for a while, as GNOME does:
// a caret that blinks for hours in an idle window wakes the application twice a second for nothing. Typing, clicking
// or moving the focus anywhere in the application makes carets blink again.
class CaretBlinkTimeout final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 10'000;

    // Counts from when `field` (the window's main text field) is focused, and is owned by it.
    explicit CaretBlinkTimeout(QWidget* field, int timeoutMs = defaultTimeoutMs);
    ~CaretBlinkTimeout() override;

    [[nodiscard]] bool isBlinking() const { return !m_stopped; }

protected:
    // QObject
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();
    void resume();

    QTimer m_timer;
    int m_flashTime = 0;
    bool m_stopped = false;
};

} // namespace quillora

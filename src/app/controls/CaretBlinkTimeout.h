#pragma once

#include <QObject>
#include <QTimer>

namespace quillora {

// Stops the caret of a text field from blinking after it has been left alone for a while, as GNOME does: a caret that
// blinks for hours in an idle window wakes the application twice a second for nothing. Typing, clicking or focusing
// the field makes it blink again.
class CaretBlinkTimeout final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 10'000;

    // Watches `field` (a QLineEdit or any text widget) and is owned by it.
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

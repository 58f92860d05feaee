#pragma once

#include "controls/CachedText.h"
#include "theme/Theme.h"

#include <QWidget>

class QVariantAnimation;

namespace quillora {

// A status pill: a coloured dot and a short label on a faint wash of the same colour. The dot can pulse to show that
// something is going on.
class BadgeView final : public QWidget {
    Q_OBJECT

public:
    explicit BadgeView(QWidget* parent = nullptr);

    static constexpr int fixedHeight = 20;

    void configure(const QString& text, const ThemeColor& color, bool pulsing);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] const ThemeColor& color() const { return m_color; }
    [[nodiscard]] bool isPulsing() const { return m_pulsing; }
    // Whether the dot is animating right now: only while pulsing and shown in a window.
    [[nodiscard]] bool isPulseRunning() const;
    [[nodiscard]] qreal dotOpacity() const { return m_dotOpacity; }

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restartPulse();

    QString m_text;
    ThemeColor m_color = Theme::neutral();
    bool m_pulsing = false;
    qreal m_dotOpacity = 1.0;
    QVariantAnimation* m_pulse = nullptr;
    CachedText m_label;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/HoverFocusControl.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace quillora {

// An on/off switch for the settings window. It is a checkable button: a click, Space, or an accessibility "toggle"
// flips it and emits toggled(); the knob slides over to its new side.
class ToggleSwitch final : public HoverFocusControl<QAbstractButton> {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    static constexpr int trackWidth = 38;
    static constexpr int trackHeight = 22;
    static constexpr int margin = 2; // room for the keyboard focus ring around the track
    static constexpr int slideDurationMs = 180;

    // 0 with the knob on the left (off), 1 on the right (on); in between while it slides.
    [[nodiscard]] qreal knobPosition() const { return m_position; }
    [[nodiscard]] bool isSliding() const;

    // QWidget
    [[nodiscard]] QSize sizeHint() const override { return { trackWidth + 2 * margin, trackHeight + 2 * margin }; }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    // QAbstractButton
    void checkStateSet() override;
    void nextCheckState() override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;

private:
    void slideTo(qreal target, bool animated);

    qreal m_position = 0.0;
    QVariantAnimation* m_slide = nullptr;
    bool m_userToggle = false;
};

} // namespace quillora

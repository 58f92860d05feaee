#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace quillora {

// A thin capsule progress bar. With a fraction it fills from the left (never narrower than it is tall, so even 0 %
// shows a round dot); without one it is indeterminate and a short band sweeps across it.
class CapsuleProgressView final : public QWidget {
    Q_OBJECT

public:
    explicit CapsuleProgressView(QWidget* parent = nullptr);

    static constexpr int fixedHeight = 6;
    static constexpr qreal sweepBandRatio = 0.28;
    static constexpr int sweepDurationMs = 1400;

    [[nodiscard]] std::optional<qreal> fraction() const { return m_fraction; }
    // Values outside 0…1 (and NaN) are clamped: a misreported total must not draw past the track.
    void setFraction(std::optional<qreal> fraction);

    // The fill band in the view's coordinates, where it is at rest (for the indeterminate band: at the left edge).
    [[nodiscard]] QRectF fillRect() const;
    // The sweep's start and end positions of the band's centre, or nothing while no sweep runs.
    [[nodiscard]] std::optional<std::pair<qreal, qreal>> sweepRange() const;
    [[nodiscard]] bool isSweeping() const;

    // QWidget
    [[nodiscard]] QSize sizeHint() const override { return { 200, fixedHeight }; }
    [[nodiscard]] QSize minimumSizeHint() const override { return { fixedHeight, fixedHeight }; }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateSweep();

    std::optional<qreal> m_fraction;
    QVariantAnimation* m_sweep = nullptr;
    qreal m_sweepCentre = 0.0;
};

} // namespace quillora

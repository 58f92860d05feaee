// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>

namespace quillora {

// The backdrop of a whole window: the window colour with a soft accent glow spreading down from the top centre,
// a little stronger in the dark appearance where it would otherwise disappear.
class BrandBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit BrandBackdrop(QWidget* parent = nullptr);

    // The glow's colours at its three stops (0, 0.45 and 1), resolved in this view's palette.
    [[nodiscard]] std::array<QColor, 3> glowColors() const;

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QImage renderBackdrop(QSize pixels, qreal ratio) const;

    QImage m_cache;
    QRgb m_cachedWindow = 0;
    std::array<QRgb, 3> m_cachedGlow {};
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace quillora {

// Shows the product logo, or its dark variant while the widget's palette is dark, and swaps the two when
// the palette changes. The picture is scaled proportionally to fit and clipped to rounded corners.
class BrandLogo final : public QWidget {
    Q_OBJECT
public:
    explicit BrandLogo(QWidget* parent = nullptr);

    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }

    // The picture currently shown; null when no logo could be found.
    [[nodiscard]] const QImage& image() const { return m_image; }

    void updateImage();

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage m_image;
    qreal m_cornerRadius = 0;
};

} // namespace quillora

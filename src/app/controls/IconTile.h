// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "theme/Theme.h"

#include <QWidget>

class QPainter;

namespace quillora {

// A rounded square with a symbol in it: a faint wash of a state colour with the symbol in that colour, or, when
// filled, the accent gradient with a white symbol.
class IconTile final : public QWidget {
    Q_OBJECT

public:
    explicit IconTile(int size, QWidget* parent = nullptr);

    static constexpr qreal cornerRadius = 11.0;
    static constexpr qreal symbolPointSize = 17.0;

    // Paints a tile at `bounds`, its colours resolved in `palette`'s appearance; list delegates draw tiles this way.
    static void paintTile(QPainter& painter, const QRectF& bounds, const QString& symbol, const ThemeColor& color,
        bool filled, const QWidget* palette);
    // Paints a picture (a media thumbnail) in the tile's shape at `bounds`, filling it: the picture's middle is kept
    // and what does not fit is cut off.
    static void paintImage(QPainter& painter, const QRectF& bounds, const QImage& image);

    void configure(const QString& symbol, const ThemeColor& color, bool filled);

    [[nodiscard]] QString symbol() const { return m_symbol; }
    [[nodiscard]] const ThemeColor& color() const { return m_color; }
    [[nodiscard]] bool isFilled() const { return m_filled; }
    [[nodiscard]] QColor currentSymbolColor() const;

    // QWidget
    [[nodiscard]] QSize sizeHint() const override { return { m_size, m_size }; }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_size;
    QString m_symbol;
    ThemeColor m_color = Theme::accent();
    bool m_filled = false;
};

} // namespace quillora

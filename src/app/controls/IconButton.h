// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/HoverFocusControl.h"
#include "theme/Theme.h"

#include <QAbstractButton>

class QPainter;

namespace quillora {

// A borderless 28 × 28 symbol button (settings, open, show in folder, stop, retry…): a quiet disc appears under the
// symbol while the pointer is over it or it is pressed. Its tooltip is also its accessible name.
class IconButton final : public HoverFocusControl<QAbstractButton> {
    Q_OBJECT

public:
    IconButton(const QString& symbol, const QString& tooltip, QWidget* parent = nullptr);

    static constexpr int side = 28;

    // Paints the symbol of a button at rest at `bounds`; list delegates draw the buttons of other rows this way.
    static void paintFace(QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& color);

    [[nodiscard]] QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);

    [[nodiscard]] const ThemeColor& tint() const { return m_tint; }
    void setTint(const ThemeColor& tint);

    // The colour of the symbol right now: the label colour while hovering, `tint` otherwise.
    [[nodiscard]] QColor currentSymbolColor() const;
    // The disc under the symbol, or an invalid colour when none is drawn.
    [[nodiscard]] QColor currentDiscColor() const;

    // QWidget
    [[nodiscard]] QSize sizeHint() const override { return { side, side }; }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ThemeColor m_tint = Theme::secondaryLabel();
};

} // namespace quillora

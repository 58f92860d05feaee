// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "theme/Theme.h"

#include <QWidget>

namespace quillora {

// A symbol on its own, `side` × `side`, painted in a theme colour that is looked up again on every paint, so it
// follows the appearance. It is a picture only: clicks go to whatever lies under it.
class SymbolImage final : public QWidget {
    Q_OBJECT

public:
    SymbolImage(const QString& symbol, int side, const ThemeColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QString symbol() const { return m_symbol; }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ThemeColor m_color;
};

} // namespace quillora

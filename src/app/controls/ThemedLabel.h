// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CachedText.h"
#include "theme/Theme.h"

#include <QLabel>

namespace quillora {

// A text label in one of the theme's colours (label, secondary, tertiary, hint, a state colour…) that follows
// palette changes, and that can shorten its text with an ellipsis instead of growing when space runs out.
class ThemedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ThemedLabel(const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] const ThemeColor& textColor() const { return m_color; }
    void setTextColor(const ThemeColor& color);

    // Qt::ElideNone (the default) behaves like a QLabel; any other mode lets the label shrink below its text's width
    // and shows the text shortened there.
    [[nodiscard]] Qt::TextElideMode elideMode() const { return m_elideMode; }
    void setElideMode(Qt::TextElideMode mode);

    // QWidget
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    ThemeColor m_color = Theme::label();
    Qt::TextElideMode m_elideMode = Qt::ElideNone;
    CachedText m_text;
};

} // namespace quillora

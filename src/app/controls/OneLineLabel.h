// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "theme/Theme.h"

#include <QWidget>

namespace quillora {

// A single line of text in a theme colour, shortened with an ellipsis to whatever width its layout gives it. Unlike
// a QLabel it never measures its text to answer a size question (only its height is fixed by the font), so a list
// of a thousand rows lays out without shaping a thousand titles; text is shaped only when it is painted. The full
// text is its accessible name.
class OneLineLabel final : public QWidget {
    Q_OBJECT

public:
    explicit OneLineLabel(const QFont& font, const ThemeColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);

    [[nodiscard]] const ThemeColor& color() const { return m_color; }

    [[nodiscard]] Qt::TextElideMode elideMode() const { return m_elideMode; }
    void setElideMode(Qt::TextElideMode mode);

    [[nodiscard]] Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // The text as it is painted at the current width.
    [[nodiscard]] QString shownText() const;

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    ThemeColor m_color;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace quillora

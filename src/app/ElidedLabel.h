#pragma once

#include "Theme.h"

#include <QWidget>

namespace quillora {

// A one-line label that shortens its text with an ellipsis (at the end, in the middle or at the start) instead of
// growing its window, painted in a theme colour that follows palette changes. The full text is its accessible name.
class ElidedLabel final : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ElidedLabel(const QString& text, const QFont& font, const ThemeColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);

    [[nodiscard]] const ThemeColor& color() const { return m_color; }
    void setColor(const ThemeColor& color);

    void setElideMode(Qt::TextElideMode mode);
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
    ThemeColor m_color = Theme::label();
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace quillora

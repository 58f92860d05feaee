// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QGraphicsDropShadowEffect;

namespace quillora {

class IconTile;
class ThemedLabel;

// What an empty list shows instead of rows: a large accent tile, a title, a short message and, optionally, a row of
// keyboard hints ("⌘ V  Paste a link").
class EmptyStatePanel final : public QWidget {
    Q_OBJECT

public:
    struct Hint {
        QStringList keys;
        QString label;
    };

    EmptyStatePanel(const QString& symbol, const QString& title, const QString& message, const QList<Hint>& hints,
        QWidget* parent = nullptr);

    static constexpr int messageMaximumWidth = 340;
    static constexpr int raise = 20; // the content sits this far above the vertical centre

    [[nodiscard]] IconTile* tile() const { return m_tile; }
    [[nodiscard]] ThemedLabel* titleLabel() const { return m_title; }
    [[nodiscard]] ThemedLabel* messageLabel() const { return m_message; }
    // The row of hints, or null when there are none.
    [[nodiscard]] QWidget* hintRow() const { return m_hints; }
    // Everything above, stacked; positioned by this view.
    [[nodiscard]] QWidget* content() const { return m_content; }

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // QWidget
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QSize contentSize() const;
    void placeContent();
    void updateShadow();

    QWidget* m_content;
    IconTile* m_tile;
    QGraphicsDropShadowEffect* m_tileShadow;
    ThemedLabel* m_title;
    ThemedLabel* m_message;
    QWidget* m_hints = nullptr;
};

} // namespace quillora

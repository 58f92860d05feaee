// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>

class QPainter;

#include <functional>
#include <optional>

namespace quillora {

class RowOverlay;

// A scrolling list of cards over the window's backdrop: a QListView whose delegate paints each row as a card. It adds
// what the cards need: the row under the pointer (hover), one overlay of real widgets laid over the hovered row (or
// the current row while the keyboard is in the list), a context menu request per row, and one animation clock that
// ticks only while a row that moves (a pulsing badge, a sweeping bar) is on screen and the window is not minimised.
class CardListView final : public QListView {
    Q_OBJECT

public:
    explicit CardListView(QWidget* parent = nullptr);
    ~CardListView() override;

    static constexpr int rowSpacing = 10;
    static constexpr QMargins insets { 24, 2, 24, 16 }; // left, top, right, bottom
    static constexpr int frameIntervalMs = 33; // at most about 30 frames a second
    // The role a frame of the animation clock names when it asks which part of a moving row to repaint.
    static constexpr int animationFrameRole = Qt::UserRole + 1000;

    // The card inside an item's rectangle: the insets at the sides and the spacing below are the list's.
    [[nodiscard]] static QRect cardRect(const QRect& itemRect);
    // `part` of `card` seen in a mirror: where it goes when the interface reads right to left.
    [[nodiscard]] static QRectF mirrored(const QRectF& part, const QRectF& card)
    {
        if (part.isNull())
            return part;
        return { card.left() + card.right() - part.right(), part.top(), part.width(), part.height() };
    }
    // What every card delegate paints first: the card itself, in its hover fill while the pointer is over its row.
    static void paintCard(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        const QRectF& card, qreal radius);
    // Buttons of a row at rest, from `topLeft` of their row, where the overlay's real ones stand on the hovered row:
    // left to right, or right to left when `widget` (whose palette colours them) is laid out right to left.
    static void paintButtonFaces(QPainter& painter, QPointF topLeft, const QStringList& symbols, const QWidget* widget);
    // Where the face of the button at `position` of `count` goes, as above.
    [[nodiscard]] static QRectF buttonFaceRect(
        QPointF topLeft, qsizetype position, qsizetype count, Qt::LayoutDirection direction);

    // Lays the list and `emptyPanel` over each other in `pane` (filling it) and shows the panel instead of the list
    // whenever the list's model has no rows. The model must be set first.
    void placeInWithEmptyPanel(QWidget& pane, QWidget& emptyPanel);

    // The overlay laid over the active row (not owned; it outlives the list or is removed first).
    void setOverlay(RowOverlay* overlay);
    [[nodiscard]] RowOverlay* overlay() const { return m_overlay; }
    // The row the overlay is laid over, or an invalid index.
    [[nodiscard]] QModelIndex overlaidIndex() const { return m_overlaid; }
    [[nodiscard]] QModelIndex hoveredIndex() const { return m_hovered; }

    // The part of a row's item rectangle that a change naming `roles` touches, or an empty rectangle for the whole
    // row. Lets a change of a few figures repaint just those.
    void setChangedPart(std::function<QRect(const QModelIndex&, const QRect& itemRect, const QList<int>& roles)> part);

    // Which rows move. The clock runs while at least one of them is visible.
    void setAnimated(std::function<bool(const QModelIndex&)> animated);
    [[nodiscard]] bool isAnimating() const { return m_frames.isActive(); }
    // Milliseconds on the animation clock: where every moving row is in its cycle.
    [[nodiscard]] qint64 animationTime() const { return m_frozenTime.value_or(m_clock.elapsed()); }
    // Holds every moving row at one moment of its cycle (for pictures that must come out the same each time).
    void freezeAnimationAt(qint64 milliseconds) { m_frozenTime = milliseconds; }

    // While the list paints: the part of the viewport being painted, so a card can skip what lies outside it (a new
    // progress figure repaints the bar, not the title). Empty when not painting.
    [[nodiscard]] const QRegion& exposedRegion() const { return m_exposed; }

    // The rows at least partly in view, top to bottom.
    [[nodiscard]] QModelIndexList visibleIndexes() const;

    // The overlay follows the list again (after its row moved, changed or went away, or the pointer moved).
    void updateOverlay();
    // Starts or stops the clock for what is on screen now.
    void updateAnimation();

Q_SIGNALS:
    // A context menu was asked for on the row at `index` (by the pointer or the keyboard's menu key).
    void contextMenuRequested(const QModelIndex& index, const QPoint& globalPos);

protected:
    // QAbstractItemView
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(const QModelIndex& index);
    // The row under the pointer, from an event's position or, without one, from where the cursor is.
    void followPointer(std::optional<QPoint> at = std::nullopt);
    void tick();
    // After rows came or went (once the view has laid them out): the pointer may be over another row now.
    void scheduleAfterRowsMoved();
    void afterRowsMoved();
    [[nodiscard]] bool keyboardIsInside() const;
    [[nodiscard]] int laidOutHeight(const QModelIndex& index) const;

    RowOverlay* m_overlay = nullptr;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_overlaid;
    std::function<bool(const QModelIndex&)> m_animated;
    std::function<QRect(const QModelIndex&, const QRect&, const QList<int>&)> m_changedPart;
    QTimer m_frames;
    QElapsedTimer m_clock;
    std::optional<qint64> m_frozenTime;
    QWidget* m_watchedWindow = nullptr;
    bool m_afterRowsMovedPending = false;
    QRegion m_exposed;
    bool m_keyboardLeads = false; // the keyboard moved last, so its row has the overlay while the list has focus
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CardListView.h"

#include "theme/FocusRing.h"

#include "mainwindow/RowOverlay.h"

#include "controls/Card.h"
#include "controls/IconButton.h"
#include "theme/Theme.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>

#include <utility>

namespace quillora {

CardListView::CardListView(QWidget* parent)
    : QListView(parent)
{
    // Drawn straight onto the window's backdrop: no frame, no background of its own.
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    // Cards grow with their content (a progress row, an error box) and re-flow with the width.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    // Rows are chosen as in every desktop list: click, Ctrl+click, Shift+click, Shift+arrows, Ctrl+A.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setViewportMargins(0, insets.top(), 0, insets.bottom() - rowSpacing);

    m_clock.start();
    m_frames.setInterval(frameIntervalMs);
    connect(&m_frames, &QTimer::timeout, this, &CardListView::tick);
}

CardListView::~CardListView() = default;

QRect CardListView::cardRect(const QRect& itemRect)
{
    return itemRect.adjusted(insets.left(), 0, -insets.right(), -rowSpacing);
}

void CardListView::paintCard(
    QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, const QRectF& card, qreal radius)
{
    const QWidget* widget = option.widget;
    const auto* list = qobject_cast<const CardListView*>(widget);
    const bool hovered = list != nullptr ? list->hoveredIndex() == index : bool(option.state & QStyle::State_MouseOver);
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    Card::paintShape(painter, card, radius, (hovered ? Theme::cardFillHover() : Theme::cardFill()).resolved(widget),
        Theme::hairline().resolved(widget), ratio);
    // A chosen row is tinted with the accent and outlined in it, in light and dark alike.
    if (option.state.testFlag(QStyle::State_Selected)) {
        const QColor accent = Theme::accent().resolved(widget);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Theme::withAlpha(accent, 0.13));
        painter.setPen(QPen(Theme::withAlpha(accent, 0.85), 1.5));
        painter.drawRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
        painter.restore();
    }
    // The keyboard's row, while the list itself has the focus (on the row's buttons, the button shows it).
    if (option.state.testFlag(QStyle::State_HasFocus) && (list == nullptr || list->hasFocus()))
        FocusRing::paint(painter, card, radius, option.palette);
}

void CardListView::paintButtonFaces(
    QPainter& painter, QPointF topLeft, const QStringList& symbols, const QWidget* widget)
{
    const QColor tint = Theme::secondaryLabel().resolved(widget);
    const Qt::LayoutDirection direction = widget != nullptr ? widget->layoutDirection() : Qt::LeftToRight;
    for (qsizetype i = 0; i < symbols.size(); ++i)
        IconButton::paintFace(painter, buttonFaceRect(topLeft, i, symbols.size(), direction), symbols.at(i), tint);
}

QRectF CardListView::buttonFaceRect(QPointF topLeft, qsizetype position, qsizetype count, Qt::LayoutDirection direction)
{
    // The overlay's row spaces its buttons 2 points apart, and a mirrored row lays them out from the right.
    const qsizetype slot = direction == Qt::RightToLeft ? count - 1 - position : position;
    return QRectF(
        topLeft + QPointF(qreal(slot) * (IconButton::side + 2.0), 0.0), QSizeF(IconButton::side, IconButton::side));
}

void CardListView::placeInWithEmptyPanel(QWidget& pane, QWidget& emptyPanel)
{
    auto* layout = new QGridLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this, 0, 0);
    layout->addWidget(&emptyPanel, 0, 0);
    const auto follow = [this, panel = &emptyPanel] {
        const bool empty = model() == nullptr || model()->rowCount() == 0;
        panel->setVisible(empty);
        setVisible(!empty);
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, follow);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model(), &QAbstractItemModel::modelReset, this, follow);
    follow();
}

void CardListView::setOverlay(RowOverlay* overlay)
{
    if (m_overlay != nullptr)
        m_overlay->dismiss();
    m_overlay = overlay;
    m_overlaid = QPersistentModelIndex();
    updateOverlay();
}

void CardListView::setChangedPart(
    std::function<QRect(const QModelIndex&, const QRect& itemRect, const QList<int>& roles)> part)
{
    m_changedPart = std::move(part);
}

void CardListView::setAnimated(std::function<bool(const QModelIndex&)> animated)
{
    m_animated = std::move(animated);
    updateAnimation();
}

QModelIndexList CardListView::visibleIndexes() const
{
    QModelIndexList indexes;
    const QRect area = viewport()->rect();
    for (QModelIndex index = indexAt(QPoint(area.center().x(), 0)); index.isValid();
         index = index.siblingAtRow(index.row() + 1)) {
        const QRect rect = visualRect(index);
        if (rect.top() > area.bottom())
            break;
        indexes.append(index);
    }
    // A gap between two cards sits at the very top: the row under it is still the first one seen.
    if (indexes.isEmpty() && model() != nullptr && model()->rowCount() > 0) {
        const QModelIndex below = indexAt(QPoint(area.center().x(), rowSpacing));
        if (below.isValid())
            indexes.append(below);
    }
    return indexes;
}

bool CardListView::keyboardIsInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    return focus == this || (m_overlay != nullptr && m_overlay->owns(focus));
}

void CardListView::updateOverlay()
{
    if (m_overlay == nullptr)
        return;
    // The keyboard's row wins while the keyboard is in the list; otherwise the pointer's.
    const bool keyboard = m_keyboardLeads || !m_hovered.isValid();
    QModelIndex target
        = keyboard && keyboardIsInside() && currentIndex().isValid() ? currentIndex() : QModelIndex(m_hovered);
    if (!isVisible() || !target.isValid()) {
        if (m_overlaid.isValid())
            viewport()->update(visualRect(m_overlaid));
        m_overlaid = QPersistentModelIndex();
        m_overlay->dismiss();
        return;
    }
    if (m_overlaid != target) {
        if (m_overlaid.isValid())
            viewport()->update(visualRect(m_overlaid));
        m_overlaid = target;
    }
    const QRect rect = visualRect(target);
    m_overlay->present(target, rect);
    viewport()->update(rect);
}

void CardListView::setHovered(const QModelIndex& index)
{
    if (index == m_hovered)
        return;
    // The pointer moving onto another row takes the overlay there; the keyboard takes it back when it moves.
    m_keyboardLeads = false;
    if (m_hovered.isValid())
        viewport()->update(visualRect(m_hovered));
    m_hovered = index;
    if (m_hovered.isValid())
        viewport()->update(visualRect(m_hovered));
    updateOverlay();
}

void CardListView::followPointer(std::optional<QPoint> at)
{
    const QPoint pointer = at.value_or(viewport()->mapFromGlobal(QCursor::pos()));
    if (!at && !underMouse() && !viewport()->rect().contains(pointer)) {
        setHovered({});
        return;
    }
    // Over the overlay's own widgets the pointer is still over their row.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under != nullptr && m_overlay != nullptr && m_overlay->owns(under))
        return;
    const QModelIndex index = indexAt(pointer);
    setHovered(index.isValid() && cardRect(visualRect(index)).contains(pointer) ? index : QModelIndex());
}

void CardListView::scheduleAfterRowsMoved()
{
    if (std::exchange(m_afterRowsMovedPending, true))
        return;
    QMetaObject::invokeMethod(this, &CardListView::afterRowsMoved, Qt::QueuedConnection);
}

void CardListView::afterRowsMoved()
{
    m_afterRowsMovedPending = false;
    followPointer();
    updateOverlay();
    updateAnimation();
}

void CardListView::updateAnimation()
{
    bool wanted = false;
    if (m_animated && isVisible() && !(window()->windowState() & Qt::WindowMinimized)) {
        for (const QModelIndex& index : visibleIndexes()) {
            if (m_animated(index)) {
                wanted = true;
                break;
            }
        }
    }
    if (wanted && !m_frames.isActive())
        m_frames.start();
    else if (!wanted && m_frames.isActive())
        m_frames.stop();
}

void CardListView::tick()
{
    bool any = false;
    for (const QModelIndex& index : visibleIndexes()) {
        if (m_animated && m_animated(index)) {
            const QRect row = visualRect(index);
            const QRect part = m_changedPart ? m_changedPart(index, row, { animationFrameRole }) : QRect();
            viewport()->update(part.isEmpty() ? row : part);
            any = true;
        }
    }
    if (!any)
        m_frames.stop();
}

// QAbstractItemView

int CardListView::laidOutHeight(const QModelIndex& index) const
{
    // The height a row was given when the list was last laid out: the distance to the next row, or to the end of
    // the contents. (visualRect() asks the delegate again, so it always has the new height while the rows below
    // still stand where the old one put them.)
    const int top = visualRect(index).top();
    if (const QModelIndex next = index.siblingAtRow(index.row() + 1); next.isValid())
        return visualRect(next).top() - top;
    return contentsSize().height() - (top + verticalOffset());
}

void CardListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // QListView lays the whole list out again after any change of any row, which at ten thousand rows costs far more
    // than the change. Only a card that grew or shrank (its progress row or error box came or went) needs that; a
    // change of progress, the common one, keeps the height and only repaints its row.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    bool resized = false;
    for (int row = topLeft.row(); row <= bottomRight.row() && !resized; ++row) {
        const QModelIndex index = topLeft.siblingAtRow(row);
        resized = itemDelegateForIndex(index)->sizeHint(option, index).height() != laidOutHeight(index);
    }
    if (resized) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        scheduleDelayedItemsLayout();
    } else if (const QRect part = m_changedPart && topLeft == bottomRight && !roles.isEmpty()
                   ? m_changedPart(topLeft, visualRect(topLeft), roles)
                   : QRect();
               !part.isEmpty() && !QAccessible::isActive()) {
        viewport()->update(part);
    } else {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }
    if (m_overlaid.isValid() && m_overlaid.row() >= topLeft.row() && m_overlaid.row() <= bottomRight.row())
        updateOverlay();
    updateAnimation();
}

void CardListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    scheduleAfterRowsMoved();
}

void CardListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListView::rowsAboutToBeRemoved(parent, start, end);
    scheduleAfterRowsMoved();
}

void CardListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    m_keyboardLeads = true;
    updateOverlay();
}

void CardListView::updateGeometries()
{
    QListView::updateGeometries();
    updateOverlay();
    updateAnimation();
}

void CardListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    followPointer();
    updateOverlay();
    updateAnimation();
}

bool CardListView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        followPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
        followPointer(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        followPointer();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

// QWidget

void CardListView::paintEvent(QPaintEvent* event)
{
    m_exposed = event->region();
    QListView::paintEvent(event);
    m_exposed = QRegion();
}

void CardListView::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index;
    QPoint globalPos = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    } else {
        // From the keyboard: the current row's menu, opened at its card.
        index = currentIndex();
        if (index.isValid())
            globalPos = viewport()->mapToGlobal(cardRect(visualRect(index)).center());
    }
    if (index.isValid()) {
        Q_EMIT contextMenuRequested(index, globalPos);
        event->accept();
    }
}

void CardListView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the row's menu as the menu key does, for keyboards without one.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos(), Qt::NoModifier);
        contextMenuEvent(&fromKeyboard);
        return;
    }
    QListView::keyPressEvent(event);
}

void CardListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    m_keyboardLeads = true;
    if (!currentIndex().isValid() && model() != nullptr && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    updateOverlay();
}

void CardListView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    // Focus that moved onto the overlay's buttons is still in the list; let the focus settle before looking.
    QMetaObject::invokeMethod(this, &CardListView::updateOverlay, Qt::QueuedConnection);
}

void CardListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    if (m_watchedWindow != window()) {
        if (m_watchedWindow != nullptr)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    updateAnimation();
    updateOverlay();
}

void CardListView::hideEvent(QHideEvent* event)
{
    QListView::hideEvent(event);
    m_frames.stop();
    setHovered({});
    updateOverlay();
}

void CardListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}

bool CardListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange)
        updateAnimation();
    return QListView::eventFilter(watched, event);
}

} // namespace quillora

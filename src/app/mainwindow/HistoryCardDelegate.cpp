// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/HistoryCardDelegate.h"

#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/TextLine.h"
#include "mainwindow/CardListView.h"
#include "model/HistoryListModel.h"
#include "model/ThumbnailCache.h"
#include "theme/Theme.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quillora {

namespace {
// The tile with 11 pixels above and below it: 11 + 38 + 11 = 60. layoutFor places the tile with
// the same 11, so the two must change together.
constexpr int cardHeight = 11 + HistoryCardDelegate::tileSide + 11;
}

HistoryCardDelegate::HistoryCardDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

// Works out the places from left to right and mirrors them at the end if needed. paint, helpEvent
// and HistoryRowOverlay::present all ask here, so painted buttons, real buttons and the tooltip's
// area stay in the same spots.
HistoryCardDelegate::Layout HistoryCardDelegate::layoutFor(const QRect& itemRect)
{
    Layout layout;
    layout.card = QRectF(CardListView::cardRect(itemRect));
    const QRectF& card = layout.card;
    layout.tile = QRectF(card.left() + 12, card.top() + 11, tileSide, tileSide);
    // Two square buttons with a gap of 2 between them.
    const qreal buttonsWidth = 2.0 * IconButton::side + 2.0;
    layout.buttons = QRectF(
        card.right() - 10 - buttonsWidth, card.center().y() - IconButton::side / 2.0, buttonsWidth, IconButton::side);
    // The title ends just above the tile's centre and the meta line starts just below it, whatever the fonts.
    const qreal left = layout.tile.right() + 12;
    // On a card too narrow for any text, the right edge stops at the left one, so the widths below
    // become zero and not negative.
    const qreal right = std::max(left, layout.buttons.left() - 12);
    const qreal centre = layout.tile.center().y();
    // With the tile's top at 0 its centre is at 19: the title takes 0 to 18, and the meta line
    // takes 21 to 38.
    layout.title = QRectF(left, layout.tile.top(), right - left, centre - 1 - layout.tile.top());
    layout.meta = QRectF(left, centre + 2, right - left, layout.tile.bottom() - centre - 2);
    // The card itself is left out, as it is the frame that the parts are mirrored in.
    if (QGuiApplication::isRightToLeft()) {
        for (QRectF* part : { &layout.tile, &layout.title, &layout.meta, &layout.buttons })
            *part = CardListView::mirrored(*part, card);
    }
    return layout;
}

QSize HistoryCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width() > 0 ? option.rect.width() : 760, cardHeight + CardListView::rowSpacing };
}

void HistoryCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The role hands out a pointer to the entry, and a row without one is left unpainted.
    const auto* entry = index.data(HistoryListModel::EntryRole).value<const HistoryEntry*>();
    if (entry == nullptr)
        return;
    const QWidget* widget = option.widget;
    // This is null when another kind of view does the painting; the button faces are then drawn on
    // every row.
    const auto* list = qobject_cast<const CardListView*>(widget);
    const Layout layout = layoutFor(option.rect);

    painter->save();
    CardListView::paintCard(*painter, option, index, layout.card, 14.0);
    const QImage picture
        = m_thumbnails != nullptr && entry->thumbnail ? m_thumbnails->image(*entry->thumbnail) : QImage();
    if (!picture.isNull()) {
        IconTile::paintImage(*painter, layout.tile, picture);
    } else {
        IconTile::paintTile(*painter, layout.tile,
            entry->format.mode == FormatSelection::Mode::audio ? QStringLiteral("music.note")
                                                               : QStringLiteral("play.rectangle.fill"),
            Theme::success(), false, widget);
    }

    painter->setPen(Theme::label().resolved(widget));
    // The font has to be set before the text is shortened, because fontMetrics() measures with the
    // painter's current font.
    painter->setFont(Theme::font(13, QFont::DemiBold));
    paintTextLine(*painter, layout.title,
        painter->fontMetrics().elidedText(entry->displayTitle, Qt::ElideRight, int(layout.title.width())),
        Qt::AlignLeft | Qt::AlignBottom);
    painter->setPen(Theme::secondaryLabel().resolved(widget));
    painter->setFont(Theme::font(11));
    paintTextLine(*painter, layout.meta,
        painter->fontMetrics().elidedText(
            index.data(HistoryListModel::MetaTextRole).toString(), Qt::ElideRight, int(layout.meta.width())),
        Qt::AlignLeft | Qt::AlignTop);

    // The row that carries the overlay has real buttons in this place, so the painted ones are
    // left out there.
    if (list == nullptr || list->overlaidIndex() != index) {
        CardListView::paintButtonFaces(
            *painter, layout.buttons.topLeft(), { QStringLiteral("play.fill"), QStringLiteral("folder") }, widget);
    }
    painter->restore();
}

bool HistoryCardDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The meta line's tooltip is the complete date of the download.
    if (event->type() == QEvent::ToolTip && layoutFor(option.rect).meta.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view);
        return true;
    }
    // Anywhere else on the card an open tooltip is closed. Returning true marks the request as
    // dealt with, so that no default tooltip follows.
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace quillora

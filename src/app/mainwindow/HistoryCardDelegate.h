// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QStyledItemDelegate>

namespace quillora {

// Paints a finished download as a compact card: media tile, title, and a line with the site, how long ago it
// finished and the file type, with the Open and Show in Folder buttons (the overlay's real ones on the row under the
// pointer or the keyboard).
class ThumbnailCache;

class HistoryCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit HistoryCardDelegate(QObject* parent = nullptr);
    // Where entries get their media's picture; without one (or while it loads) the format's tile is shown.
    void setThumbnails(ThumbnailCache* thumbnails) { m_thumbnails = thumbnails; }

    static constexpr int tileSide = 38;

    struct Layout {
        QRectF card;
        QRectF tile;
        QRectF title;
        QRectF meta;
        QRectF buttons; // Open, then Show in Folder
    };
    [[nodiscard]] static Layout layoutFor(const QRect& itemRect);

    // QAbstractItemDelegate
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    ThumbnailCache* m_thumbnails = nullptr;
};

} // namespace quillora

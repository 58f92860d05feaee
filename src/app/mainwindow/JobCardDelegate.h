// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"
#include "JobAction.h"
#include "theme/Theme.h"

#include <QHash>
#include <QRectF>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

namespace quillora {

// Paints a job of the queue as a card: state tile, title, site and format, state badge and the buttons that make
// sense for the state; while the job runs, a progress bar with a one-line detail; after a failure, a red box with
// the explanation, and on a finished download that is not quite what was asked for, a box with its notice. The row
// the list's overlay lies on gets its buttons and the box's text from the overlay's widgets.
class ThumbnailCache;

class JobCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit JobCardDelegate(QObject* parent = nullptr);
    // Where rows get their media's picture; without one (or while it loads) the state's tile is shown.
    void setThumbnails(ThumbnailCache* thumbnails) { m_thumbnails = thumbnails; }

    // How a state looks: badge text, colour, tile symbol and whether the tile is filled.
    struct Look {
        QString label;
        ThemeColor color;
        QString symbol;
        bool filled = false;
    };
    [[nodiscard]] static Look lookOf(const DownloadJob& job);

    // What a row offers; buttons and menu items name one of these. On a list's header row they act on all its items
    // that allow them (retry on the failed ones), and toggleFold folds or unfolds it.
    enum class Action {
        cancel,
        retry,
        open,
        reveal,
        remove,
        copyLink,
        copyError,
        pause,
        resume,
        downloadAll,
        downloadFirst,
        downloadSome,
        toggleFold,
    };
    // The queue's action a row action is, if it is one.
    [[nodiscard]] static std::optional<JobAction> jobAction(Action action);
    struct Button {
        Action action;
        QString symbol;
        QString tooltip;
        QString objectName;
    };
    // The buttons of the card, in order.
    [[nodiscard]] static std::vector<Button> buttonsFor(const DownloadJob& job);
    [[nodiscard]] static std::size_t buttonCount(const DownloadJob& job);
    // The items of the context menu, in order; a separator stands before `remove`.
    struct MenuItem {
        Action action;
        QString text;
    };
    [[nodiscard]] static std::vector<MenuItem> menuFor(const DownloadJob& job);

    // Whether the card moves: the live badge pulses, a bar without a known total sweeps.
    [[nodiscard]] static bool animates(const DownloadJob& job);
    [[nodiscard]] static bool showsProgress(const DownloadJob& job) { return isActive(job.state); }
    [[nodiscard]] static bool showsError(const DownloadJob& job);
    [[nodiscard]] static bool showsNotice(const DownloadJob& job);
    // What the box under the tile says: the failure's explanation without the downloader's tags, or the notice of a
    // finished download; empty when the card has no box.
    [[nodiscard]] static QString boxText(const DownloadJob& job);

    // Where everything of a card stands, for a card of `job` in an item rectangle.
    struct Layout {
        QRectF card;
        QRectF tile;
        QRectF title;
        QRectF subtitle;
        QRectF badge;
        QRectF buttons; // the row of buttons; each is IconButton::side wide with 2 between
        QRectF progressRow;
        QRectF bar;
        QRectF detail;
        QRectF errorBox;
        QRectF errorIcon;
        QRectF errorText;
    };
    [[nodiscard]] Layout layoutFor(const QRect& itemRect, const DownloadJob& job) const;
    // The same, with the detail line already worded (painting words it once for both).
    [[nodiscard]] Layout layoutFor(const QRect& itemRect, const DownloadJob& job, const QString& detail) const;
    // Where the progress row of a running job's card stands; it does not depend on what the row says.
    [[nodiscard]] static QRectF progressRowRect(const QRect& itemRect);
    // The box's text as it fits the box: at most three lines, the last one shortened.
    [[nodiscard]] QString fittedError(const DownloadJob& job, int width) const;

    [[nodiscard]] static QFont titleFont();
    [[nodiscard]] static QFont subtitleFont();
    [[nodiscard]] static QFont detailFont();
    [[nodiscard]] static QFont errorFont();
    [[nodiscard]] static qreal errorLineSpacing();
    static constexpr int errorLines = 3;

    // QAbstractItemDelegate
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    struct FittedError {
        QString text;
        int lines = 0;
    };
    [[nodiscard]] const FittedError& fitted(const QString& cleaned, int width) const;
    [[nodiscard]] int cardHeight(const DownloadJob& job, int cardWidth) const;

    // Cleaned error texts are few and repeat (the same explanations over and over); their fitting is kept per width.
    mutable QHash<QString, FittedError> m_fitted;
    ThumbnailCache* m_thumbnails = nullptr;
};

} // namespace quillora

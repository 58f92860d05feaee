// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/JobCardDelegate.h"

#include "DownloadQueue.h"

#include "controls/Badge.h"
#include "controls/CapsuleProgress.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/TextLine.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/GroupCard.h"
#include "model/JobListModel.h"
#include "model/ThumbnailCache.h"
#include "text/JobText.h"
#include "theme/SymbolIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

namespace quillora {

namespace {

// The tile's side enters layoutFor, cardHeight and progressRowRect alike, so a change here moves
// all three together.
constexpr int tileSide = 42;
constexpr qreal cardRadius = 14.0;
constexpr qreal errorBoxRadius = 9.0;

// The pointer belongs to the model and is null for a row that carries no job; callers check it
// before use.
const DownloadJob* jobOf(const QModelIndex& index)
{
    return index.data(JobListModel::JobRole).value<const DownloadJob*>();
}

// This is null when the option's widget is not the card list. paint then draws every part, with
// the animation time at 0.
const CardListView* listOf(const QStyleOptionViewItem& option)
{
    return qobject_cast<const CardListView*>(option.widget);
}

// Three buttons take three sides and two gaps of 2. The case of none is handled apart, because
// count - 1 is unsigned and would wrap round to a huge number. The buttons are centred on the tile
// and not on the card, as the card grows downwards with its footer.
QRectF buttonsRect(const QRectF& card, const QRectF& tile, std::size_t count)
{
    const qreal width = count == 0 ? 0.0 : qreal(count) * IconButton::side + qreal(count - 1) * 2.0;
    return { card.right() - 10.0 - width, tile.center().y() - IconButton::side / 2.0, width, qreal(IconButton::side) };
}

} // namespace

JobCardDelegate::JobCardDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

namespace {

// The fonts of a card follow the application's font; they are made again only when it changes.
struct CardFonts {
    // The application font that the other members were made from; a different one makes cardFonts
    // fill them all again.
    QFont base;
    QFont title;
    QFont subtitle;
    QFont detail;
    qreal titleHeight = 0;
    qreal subtitleHeight = 0;
    // Both layoutFor and cardHeight multiply by this spacing, which keeps the error box and the
    // row's height in step.
    qreal errorLineSpacing = 0;
    // QFontMetricsF has no default constructor, so a plain font fills the place until cardFonts
    // sets the real one.
    QFontMetricsF detailMetrics { QFont() };
};

QFont monospacedDigits(const QFont& font)
{
    // Digits of equal width keep the detail line from jittering as the numbers change every tick. Most desktop
    // fonts draw their figures that way already; for one that does not, the fixed-width font stands in.
    const QFontMetricsF metrics(font);
    // The zero's width is the measure: the first digit that differs from it is enough to choose
    // the fixed-width font.
    const qreal zero = metrics.horizontalAdvance(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(QChar(digit)), zero)) {
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            // The system's font comes with a size and weight of its own, so those of the wanted
            // font are put on it.
            fixed.setPixelSize(font.pixelSize());
            fixed.setWeight(font.weight());
            return fixed;
        }
    }
    return font;
}

// Returns one set shared by all cards, so that painting and laying out need not measure fonts for
// each row. A later call may refill that set, so a reference to it shows the new values after the
// application's font changes.
const CardFonts& cardFonts()
{
    static CardFonts fonts;
    const QFont base = QApplication::font();
    // A title height of 0 marks a set that was never filled. Comparing the base alone would not
    // do, because a default QFont can equal the application's font.
    if (fonts.titleHeight == 0 || fonts.base != base) {
        fonts.base = base;
        fonts.title = Theme::font(13, QFont::DemiBold);
        fonts.subtitle = Theme::font(11);
        fonts.detail = monospacedDigits(Theme::font(11));
        fonts.titleHeight = QFontMetricsF(fonts.title).height();
        fonts.subtitleHeight = QFontMetricsF(fonts.subtitle).height();
        fonts.errorLineSpacing = QFontMetricsF(fonts.subtitle).lineSpacing();
        fonts.detailMetrics = QFontMetricsF(fonts.detail);
    }
    return fonts;
}

} // namespace

QFont JobCardDelegate::titleFont()
{
    return cardFonts().title;
}

QFont JobCardDelegate::subtitleFont()
{
    return cardFonts().subtitle;
}

QFont JobCardDelegate::detailFont()
{
    return cardFonts().detail;
}

QFont JobCardDelegate::errorFont()
{
    return cardFonts().subtitle;
}

qreal JobCardDelegate::errorLineSpacing()
{
    return cardFonts().errorLineSpacing;
}

// Maps a job's state to the label, colour and symbol of its badge and tile. The last value asks
// for a filled tile and is true for the states in which the job is being worked on, from preparing
// to converting, but not while it is being inspected.
JobCardDelegate::Look JobCardDelegate::lookOf(const DownloadJob& job)
{
    const QString label = JobText::stateLabel(job);
    switch (job.state) {
    case JobState::inspecting:
        return { label, Theme::neutral(), QStringLiteral("magnifyingglass"), false };
    case JobState::queued:
        return { label, Theme::neutral(), QStringLiteral("clock"), false };
    case JobState::preparing:
        return { label, Theme::info(), QStringLiteral("arrow.down"), true };
    case JobState::downloading:
        return { label, Theme::accent(), QStringLiteral("arrow.down"), true };
    case JobState::recording:
        return { label, Theme::danger(), QStringLiteral("dot.radiowaves.left.and.right"), true };
    case JobState::merging:
    case JobState::converting:
        return { label, Theme::info(), QStringLiteral("sparkles"), true };
    case JobState::completed:
        // A finished audio job without a picture shows a note, and any other finished job a tick.
        return { label, Theme::success(),
            job.format.mode == FormatSelection::Mode::audio ? QStringLiteral("music.note")
                                                            : QStringLiteral("checkmark"),
            false };
    case JobState::cancelled:
        return { label, Theme::neutral(), QStringLiteral("stop.fill"), false };
    case JobState::interrupted:
        return { label, Theme::warning(), QStringLiteral("exclamationmark"), false };
    case JobState::paused:
        return { label, Theme::warning(), QStringLiteral("pause.fill"), false };
    case JobState::awaitingChoice:
        return { label, Theme::info(), QStringLiteral("list.bullet"), false };
    case JobState::failed:
        return { label, Theme::danger(), QStringLiteral("exclamationmark"), false };
    case JobState::skipped:
        return { label, Theme::neutral(), QStringLiteral("forward.fill"), false };
    }
    // The switch has no default, so a compiler can warn about a state that is not listed. A value
    // outside the enumeration ends here and looks like a waiting job.
    return { label, Theme::neutral(), QStringLiteral("clock"), false };
}

namespace {

// A row offers Retry where Resume does not already continue the job.
bool offersRetry(const DownloadJob& job)
{
    return canPerform(JobAction::retry, job) && !canPerform(JobAction::resume, job);
}

// A waiting job is paused or removed from its row; stopping it for good is in its menu.
bool offersCancelButton(const DownloadJob& job)
{
    return canPerform(JobAction::cancel, job) && job.state != JobState::queued;
}

} // namespace

// Translates a button or menu action into the queue's own action. The three ways to download a
// list's items differ only in how many they take, so they share chooseItems. Folding is not an
// action on a job and gives an empty result, which a caller must expect.
std::optional<JobAction> JobCardDelegate::jobAction(Action action)
{
    switch (action) {
    case Action::cancel:
        return JobAction::cancel;
    case Action::retry:
        return JobAction::retry;
    case Action::pause:
        return JobAction::pause;
    case Action::resume:
        return JobAction::resume;
    case Action::remove:
        return JobAction::remove;
    case Action::open:
        return JobAction::open;
    case Action::reveal:
        return JobAction::reveal;
    case Action::copyLink:
        return JobAction::copyLink;
    case Action::copyError:
        return JobAction::copyError;
    case Action::downloadAll:
    case Action::downloadFirst:
    case Action::downloadSome:
        return JobAction::chooseItems;
    case Action::toggleFold:
        return std::nullopt;
    }
    return std::nullopt;
}

// A job that allows pause and cancel, is not queued and allows none of the others gives 1 + 1 + 1
// = 3, the last being Remove, which each row has. A button added to buttonsFor must be counted
// here too, or the title and badge are placed for the wrong width.
std::size_t JobCardDelegate::buttonCount(const DownloadJob& job)
{
    // Counted the way buttonsFor builds them, without wording their tooltips (layouts ask for this on every paint).
    return std::size_t(canPerform(JobAction::pause, job)) + std::size_t(canPerform(JobAction::resume, job))
        + (canPerform(JobAction::chooseItems, job) ? 2 : 0) + std::size_t(offersCancelButton(job))
        + std::size_t(offersRetry(job)) + (canPerform(JobAction::open, job) ? 2 : 0) + 1;
}

// The order here is the order on screen. paint uses just the symbols.
std::vector<JobCardDelegate::Button> JobCardDelegate::buttonsFor(const DownloadJob& job)
{
    std::vector<Button> buttons;
    if (canPerform(JobAction::chooseItems, job)) {
        // The count goes through tr() as %n, so that a translation can pick the right plural form.
        buttons.push_back({ Action::downloadAll, QStringLiteral("arrow.down"),
            tr("Download all %n items", nullptr, int(job.pendingItems.size())), QStringLiteral("downloadAllButton") });
        buttons.push_back({ Action::downloadFirst, QStringLiteral("list.bullet"),
            tr("Download the first %n", nullptr, DownloadQueue::listConfirmationThreshold),
            QStringLiteral("downloadFirstButton") });
    }
    if (canPerform(JobAction::pause, job))
        buttons.push_back({ Action::pause, QStringLiteral("pause.fill"), tr("Pause"), QStringLiteral("pauseButton") });
    if (canPerform(JobAction::resume, job))
        buttons.push_back(
            { Action::resume, QStringLiteral("play.fill"), tr("Resume"), QStringLiteral("resumeButton") });
    if (offersCancelButton(job)) {
        // Cancelling a recording is worded as stopping it; the action behind it is the same.
        buttons.push_back({ Action::cancel, QStringLiteral("stop.fill"),
            job.state == JobState::recording ? tr("Stop recording") : tr("Cancel"), QStringLiteral("cancelButton") });
    }
    if (offersRetry(job))
        buttons.push_back(
            { Action::retry, QStringLiteral("arrow.clockwise"), tr("Retry"), QStringLiteral("retryButton") });
    if (canPerform(JobAction::open, job)) {
        buttons.push_back({ Action::open, QStringLiteral("play.fill"), tr("Open"), QStringLiteral("openButton") });
        buttons.push_back(
            { Action::reveal, QStringLiteral("folder"), tr("Show in Folder"), QStringLiteral("revealButton") });
    }
    // Remove is added without a condition and comes last, so it stays at the end of the row
    // whichever buttons precede it.
    buttons.push_back(
        { Action::remove, QStringLiteral("xmark"), tr("Remove from list"), QStringLiteral("removeButton") });
    return buttons;
}

// Offers what the buttons do and some more that has no button: choosing a number of items, copying
// the link or the error, and cancelling a job that still waits.
std::vector<JobCardDelegate::MenuItem> JobCardDelegate::menuFor(const DownloadJob& job)
{
    std::vector<MenuItem> items;
    if (canPerform(JobAction::chooseItems, job)) {
        items.push_back({ Action::downloadAll, tr("Download All %n Items", nullptr, int(job.pendingItems.size())) });
        items.push_back(
            { Action::downloadFirst, tr("Download the First %n", nullptr, DownloadQueue::listConfirmationThreshold) });
        items.push_back({ Action::downloadSome, tr("Choose How Many…") });
    }
    if (canPerform(JobAction::pause, job))
        items.push_back({ Action::pause, tr("Pause") });
    if (canPerform(JobAction::resume, job))
        items.push_back({ Action::resume, tr("Resume") });
    // This asks canPerform directly and not offersCancelButton, which leaves out queued jobs.
    if (canPerform(JobAction::cancel, job))
        items.push_back({ Action::cancel, job.state == JobState::recording ? tr("Stop Recording") : tr("Cancel") });
    if (offersRetry(job))
        items.push_back({ Action::retry, tr("Retry") });
    if (canPerform(JobAction::open, job)) {
        items.push_back({ Action::open, tr("Open") });
        items.push_back({ Action::reveal, tr("Show in Folder") });
    }
    items.push_back({ Action::copyLink, tr("Copy Link") });
    if (canPerform(JobAction::copyError, job))
        items.push_back({ Action::copyError, tr("Copy Error Details") });
    items.push_back({ Action::remove, tr("Remove from List") });
    return items;
}

// Says whether the card changes with time alone. A recording does, through its badge's pulsing
// dot, even if its progress is known; other active jobs do only as long as they have no fraction
// to show.
bool JobCardDelegate::animates(const DownloadJob& job)
{
    return job.state == JobState::recording || (isActive(job.state) && !job.progress.fraction());
}

bool JobCardDelegate::showsError(const DownloadJob& job)
{
    return job.state == JobState::failed && job.errorMessage.has_value();
}

bool JobCardDelegate::showsNotice(const DownloadJob& job)
{
    // A notice needs a completed job and an error a failed one, so the two can share one box
    // without meeting.
    return job.state == JobState::completed && job.notice && !job.notice->isEmpty();
}

// The text for the box under the card, or an empty one when there is no box. Measuring and drawing
// both take it from here, so they work on the same words.
QString JobCardDelegate::boxText(const DownloadJob& job)
{
    if (showsError(job))
        return JobText::cleanError(job.errorMessage.value_or(QString()));
    if (showsNotice(job))
        return *job.notice;
    return {};
}

// Wraps the text at the given width, shortens it to errorLines lines and keeps the result, as
// layouts and painting ask for the same text again and again. The reference points into the cache,
// which a later call may clear, so callers take what they need from it at once.
const JobCardDelegate::FittedError& JobCardDelegate::fitted(const QString& cleaned, int width) const
{
    // The width comes first and ends at the line break. As it is only digits and perhaps a sign,
    // two different pairs of width and text cannot give the same key.
    const QString key = QString::number(width) + u'\n' + cleaned;
    if (const auto found = m_fitted.constFind(key); found != m_fitted.cend())
        return *found;
    // Resizing the window makes new keys for each width. Dropping everything past 512 entries
    // limits the memory, at the price of wrapping the visible texts again.
    if (m_fitted.size() > 512)
        m_fitted.clear();

    FittedError result { cleaned, 0 };
    const QFont font = errorFont();
    QTextLayout layout(cleaned, font);
    QTextOption option;
    // A long address or path without spaces may break anywhere, so it does not run out of the box.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lastStart = -1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of zero or less is raised to 1, so that each line can take some text.
        line.setLineWidth(std::max(1, width));
        // Counting goes on past the limit, because only a further line shows that the text is too
        // long. If the limit were 3 and the text took 5 lines, lastStart would be where the third
        // begins.
        if (++result.lines == errorLines)
            lastStart = line.textStart();
    }
    layout.endLayout();
    // An empty text still gets the height of one line.
    result.lines = std::max(1, result.lines);
    if (result.lines > errorLines) {
        // The last allowed line takes all the rest, shortened to one line.
        QString rest = cleaned.mid(lastStart);
        // A line break left in the rest would start another line when drawn, past the height that
        // was measured.
        rest.replace(u'\n', u' ');
        result.text = cleaned.left(lastStart) + QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
        result.lines = errorLines;
    }
    return *m_fitted.insert(key, result);
}

QString JobCardDelegate::fittedError(const DownloadJob& job, int width) const
{
    return fitted(boxText(job), width).text;
}

// For callers that have not worded the detail themselves. paint has, and uses the other overload
// so that it is worded once.
JobCardDelegate::Layout JobCardDelegate::layoutFor(const QRect& itemRect, const DownloadJob& job) const
{
    return layoutFor(itemRect, job, showsProgress(job) ? JobText::detail(job) : QString());
}

// Gives the bar's row without needing the job. The sums must stay those of layoutFor's
// progressRow: 14 + 42 + 12 = 68 from the card's left and 14 + 42 + 10 = 66 below its top.
QRectF JobCardDelegate::progressRowRect(const QRect& itemRect)
{
    const QRectF card(CardListView::cardRect(itemRect));
    const qreal left = card.left() + 14 + tileSide + 12;
    return { left, card.top() + 14 + tileSide + 10, std::max(0.0, card.right() - 16 - left), 16 };
}

// Places the top row from its ends inwards: the tile at the left, the buttons and then the badge
// at the right, and the texts in what remains. Below follow the progress row and the error box,
// each only when the job shows it; otherwise their rectangles stay null, which paint tests for.
JobCardDelegate::Layout JobCardDelegate::layoutFor(
    const QRect& itemRect, const DownloadJob& job, const QString& detail) const
{
    Layout layout;
    layout.card = QRectF(CardListView::cardRect(itemRect));
    const QRectF& card = layout.card;
    layout.tile = QRectF(card.left() + 14, card.top() + 14, tileSide, tileSide);
    layout.buttons = buttonsRect(card, layout.tile, buttonCount(job));
    const qreal badgeWidth = Badge::width(JobText::stateLabel(job));
    layout.badge = QRectF(layout.buttons.left() - 10 - badgeWidth, layout.tile.center().y() - Badge::height / 2.0,
        badgeWidth, Badge::height);
    const qreal textLeft = layout.tile.right() + 12;
    // When the badge reaches the tile, the texts get a width of zero and not a negative one.
    const qreal textRight = std::max(textLeft, layout.badge.left() - 10);
    const qreal titleHeight = cardFonts().titleHeight;
    layout.title = QRectF(textLeft, layout.tile.top() + 3, textRight - textLeft, titleHeight);
    // The subtitle hangs from the title's bottom, so a taller font pushes it down and does not
    // overlap it.
    layout.subtitle = QRectF(textLeft, layout.title.bottom() + 3, textRight - textLeft, cardFonts().subtitleHeight);

    // Only the left, top and width of this rectangle are used; it marks where the parts under the
    // title begin.
    const QRectF footer(textLeft, layout.tile.bottom() + 10, std::max(0.0, card.right() - 16 - textLeft), 0);
    if (showsProgress(job)) {
        layout.progressRow = QRectF(footer.left(), footer.top(), footer.width(), 16);
        // The detail gets its own width but at most 60 % of the row. In a row of 500, a text of
        // 180 leaves 500 - 180 - 12 = 308 for the bar; one of 400 is held to 300 and leaves 188.
        // Rounding up keeps a fraction of a pixel from shortening the text.
        const qreal detailWidth
            = std::min(footer.width() * 0.6, std::ceil(cardFonts().detailMetrics.horizontalAdvance(detail)));
        layout.detail = QRectF(layout.progressRow.right() - detailWidth, layout.progressRow.top(), detailWidth, 16);
        layout.bar = QRectF(layout.progressRow.left(), layout.progressRow.center().y() - CapsuleProgress::height / 2.0,
            std::max(0.0, layout.detail.left() - 12 - layout.progressRow.left()), CapsuleProgress::height);
    }
    if (showsError(job) || showsNotice(job)) {
        // The box stands 8 below the progress row or, without one, 10 below the tile. The row is
        // 16 high when present, so it is not null even at a width of zero.
        const qreal top = layout.progressRow.isNull() ? footer.top() : layout.progressRow.bottom() + 8;
        // Takes off the padding of 10, the icon's 14, the gap of 7 and the padding of 10, so a
        // footer of 500 leaves 459. Rounding down first gives the whole number that cardHeight
        // uses, and with it the same entry in the cache.
        const qreal textWidth = std::max(1.0, std::floor(footer.width()) - 10 - 14 - 7 - 10);
        const int lines = fitted(boxText(job), int(textWidth)).lines;
        const qreal textHeight = std::ceil(lines * errorLineSpacing());
        layout.errorBox = QRectF(footer.left(), top, footer.width(), 7 + textHeight + 7);
        const qreal iconSide = SymbolIcon::sideForPointSize(11);
        // The icon starts 2 lower than the text beside it.
        layout.errorIcon = QRectF(layout.errorBox.left() + 10, layout.errorBox.top() + 9, 14, iconSide);
        layout.errorText = QRectF(layout.errorIcon.right() + 7, layout.errorBox.top() + 7, textWidth, textHeight);
    }
    // Everything above is worked out from left to right; here all parts but the card are mirrored
    // within it.
    if (QGuiApplication::isRightToLeft()) {
        for (QRectF* part :
            { &layout.tile, &layout.title, &layout.subtitle, &layout.badge, &layout.buttons, &layout.progressRow,
                &layout.bar, &layout.detail, &layout.errorBox, &layout.errorIcon, &layout.errorText })
            *part = CardListView::mirrored(*part, card);
    }
    return layout;
}

// A plain card is 14 + 42 + 14 = 70 high and one with progress 96. A failed one without progress,
// with two lines at a spacing of 14, comes to 70 + 10 + 7 + 28 + 7 = 122. If these sums part from
// layoutFor, the box is cut off or leaves a gap.
int JobCardDelegate::cardHeight(const DownloadJob& job, int cardWidth) const
{
    // The same sums as layoutFor, without placing anything: the list asks this of every row when it lays out.
    int height = 14 + tileSide + 14;
    if (showsProgress(job))
        height += 10 + 16;
    if (showsError(job) || showsNotice(job)) {
        // The margins and the tile take 14 + 42 + 12 + 16 = 84 from the card's width, as they do
        // for the footer in layoutFor.
        const int footerWidth = std::max(0, cardWidth - 14 - tileSide - 12 - 16);
        const int textWidth = std::max(1, footerWidth - 10 - 14 - 7 - 10);
        const int lines = fitted(boxText(job), textWidth).lines;
        height += (showsProgress(job) ? 8 : 10) + 7 + int(std::ceil(lines * errorLineSpacing())) + 7;
    }
    return height;
}

QSize JobCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // 760 stands in until the view gives a width; the height of an error box depends on it through
    // the wrapping.
    const int width = option.rect.width() > 0 ? option.rect.width() : 760;
    // Group headers are asked for first, as they have a height of their own and need no job.
    if (index.data(JobListModel::GroupRole).value<const JobListModel::Group*>() != nullptr)
        return { width, GroupCard::height() + CardListView::rowSpacing };
    const DownloadJob* job = jobOf(index);
    if (job == nullptr)
        return {};
    // The text wraps within the card and not the whole row, so the insets at both sides come off
    // first.
    const int cardWidth = width - CardListView::insets.left() - CardListView::insets.right();
    return { width, cardHeight(*job, cardWidth) + CardListView::rowSpacing };
}

// Paints a group's header through GroupCard and a job's card here. The detail is worded first,
// then layoutFor places the parts, and each is drawn if it lies in the exposed region. The
// painter's state is saved and restored around it, as the view uses the same painter for the next
// row.
void JobCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (const auto* group = index.data(JobListModel::GroupRole).value<const JobListModel::Group*>()) {
        GroupCard::paint(*painter, option, index, *group);
        return;
    }
    const DownloadJob* job = jobOf(index);
    if (job == nullptr)
        return;
    const QWidget* widget = option.widget;
    const CardListView* list = listOf(option);
    // On this row the overlay shows real buttons and its own error text, so both are left out of
    // the painting below.
    const bool overlaid = list != nullptr && list->overlaidIndex() == index;
    const qint64 now = list != nullptr ? list->animationTime() : 0;
    const QString detail = showsProgress(*job) ? JobText::detail(*job) : QString();
    const Layout layout = layoutFor(option.rect, *job, detail);
    const Look look = lookOf(*job);
    const QColor color = look.color.resolved(widget);

    // Parts outside what is being painted are left out: a new progress figure repaints the bar and its line only.
    const QRegion& exposed = list != nullptr ? list->exposedRegion() : QRegion();
    const auto shows
        = [&exposed](const QRectF& part) { return exposed.isEmpty() || exposed.intersects(part.toAlignedRect()); };

    painter->save();
    // The background is painted whatever is exposed, since the other parts are drawn on top of it.
    CardListView::paintCard(*painter, option, index, layout.card, cardRadius);
    if (shows(layout.tile)) {
        const QImage picture = m_thumbnails != nullptr && job->metadata && job->metadata->thumbnail
            ? m_thumbnails->image(*job->metadata->thumbnail)
            : QImage();
        if (picture.isNull())
            IconTile::paintTile(*painter, layout.tile, look.symbol, look.color, look.filled, widget);
        else
            IconTile::paintImage(*painter, layout.tile, picture);
    }

    if (shows(layout.title)) {
        painter->setPen(Theme::label().resolved(widget));
        painter->setFont(titleFont());
        paintTextLine(*painter, layout.title,
            painter->fontMetrics().elidedText(job->displayTitle(), Qt::ElideRight, int(layout.title.width())),
            Qt::AlignLeft | Qt::AlignTop);
    }
    if (shows(layout.subtitle)) {
        painter->setPen(Theme::secondaryLabel().resolved(widget));
        painter->setFont(subtitleFont());
        // Shortening in the middle keeps both the start and the end of the subtitle readable,
        // while the title loses its end.
        paintTextLine(*painter, layout.subtitle,
            painter->fontMetrics().elidedText(JobText::subtitle(*job), Qt::ElideMiddle, int(layout.subtitle.width())),
            Qt::AlignLeft | Qt::AlignTop);
    }

    if (shows(layout.badge)) {
        const bool pulsing = job->state == JobState::recording;
        // Only a recording's dot takes its opacity from the animation time; the others stay fully
        // opaque.
        Badge::paint(*painter, layout.badge, look.label, color, pulsing ? Badge::dotOpacityAt(now) : 1.0);
    }

    if (!overlaid && shows(layout.buttons)) {
        QStringList symbols;
        for (const Button& each : buttonsFor(*job))
            symbols.append(each.symbol);
        CardListView::paintButtonFaces(*painter, layout.buttons.topLeft(), symbols, widget);
    }

    if (!layout.progressRow.isNull() && shows(layout.progressRow)) {
        // The fraction may be empty when the total is unknown. The time is passed along so that
        // the bar can move, and animates says yes for an active job in that case.
        CapsuleProgress::paint(*painter, layout.bar, job->progress.fraction(), now, widget);
        painter->setPen(Theme::secondaryLabel().resolved(widget));
        painter->setFont(detailFont());
        // The detail's rectangle was made to fit it; only a line wider than that is shortened.
        const bool fits = cardFonts().detailMetrics.horizontalAdvance(detail) <= layout.detail.width();
        paintTextLine(*painter, layout.detail,
            fits ? detail : painter->fontMetrics().elidedText(detail, Qt::ElideRight, int(layout.detail.width())),
            Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!layout.errorBox.isNull() && shows(layout.errorBox)) {
        // A failure in red; a finished download's notice in the informative colour, its text as plain as the title's.
        const bool failure = showsError(*job);
        const QColor tint = (failure ? Theme::danger() : Theme::info()).resolved(widget);
        painter->setRenderHint(QPainter::Antialiasing);
        // Without this the box would be outlined with the pen left from the text before it.
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::withAlpha(tint, 0.09));
        painter->drawRoundedRect(layout.errorBox, errorBoxRadius, errorBoxRadius);
        SymbolIcon::paint(*painter, layout.errorIcon,
            failure ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("info.circle.fill"), tint);
        // The box and its icon are painted on an overlaid row too; only the text is left to the
        // overlay.
        if (!overlaid) {
            painter->setPen(failure ? tint : Theme::label().resolved(widget));
            painter->setFont(errorFont());
            // The text's width is the whole number it was measured with, so this finds the lines
            // that layoutFor already fitted.
            painter->drawText(layout.errorText, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                fittedError(*job, int(layout.errorText.width())));
        }
    }
    painter->restore();
}

bool JobCardDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const DownloadJob* job = jobOf(index);
    // Group headers and events other than tooltips get the base class's treatment.
    if (job == nullptr || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The buttons and the error text of the row under the pointer are the overlay's widgets, with tooltips of their
    // own; the card itself has none.
    const Layout layout = layoutFor(option.rect, *job);
    // Only a failure with a recorded detail has a tooltip here; a notice uses the same box but
    // shows none.
    if (layout.errorBox.contains(event->pos()) && showsError(*job) && job->errorDetail) {
        QToolTip::showText(event->globalPos(), *job->errorDetail, view);
        return true;
    }
    QToolTip::hideText();
    // The event is left ignored, yet true is returned, so nothing further is tried for this row.
    event->ignore();
    return true;
}

} // namespace quillora

/*
 * Shows one download job as a card and turns clicks on it into requests or file actions. The
 * constructor builds the fixed header and fills it; later states come in through update(), which
 * passes a changed job to display(). display() stores the job in m_job, then derives texts,
 * colours, visibility and buttons from it. The click slots read m_job again when they run, so they
 * act on the latest state shown. The wording comes from static functions that touch no row state,
 * so it can be had without a row.
 */
#include "mainwindow/JobRowView.h"

#include "ByteCountFormatter.h"
#include "controls/BadgeView.h"
#include "controls/CapsuleProgressView.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/LineLimitedLabel.h"
#include "controls/OneLineLabel.h"
#include "controls/ThemedLabel.h"
#include "desktop/FileActions.h"
#include "mainwindow/ListRowAccessibility.h"
#include "theme/SymbolIcon.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QUrl>

#include <cmath>
#include <limits>

namespace quillora {

namespace {

// Showing a widget lays it out at once, even inside a card that is not on screen yet; parts that are already in
// the wanted state are left alone so a new row is laid out only once, when the list places it.
void setShown(QWidget* widget, bool shown)
{
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. isVisible()
    // would be false for every part of a card that is not on screen, so each call would show the
    // part again.
    if (widget->isHidden() == shown) {
        widget->setVisible(shown);
    }
}

// Wider than the single spaces around the dot inside formatName(), so in "example.com  ·  Video ·
// 1080p" the format still reads as one unit.
const QString partSeparator = QStringLiteral("  \u00B7  ");

// A speed worth showing, in whole bytes per second: positive, finite and within what a byte count can hold.
std::optional<std::int64_t> shownSpeed(const std::optional<double>& speed)
{
    // The upper limit converts to the double 2^63, one more than the integer maximum, hence >= and
    // not >: a speed of exactly 2^63 would overflow the cast below. Speeds under 1 are dropped
    // because they would be cut to 0.
    if (!speed || !std::isfinite(*speed) || *speed < 1.0
        || *speed >= double(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    // The cast drops the fraction: 1536.7 becomes 1536.
    return std::int64_t(*speed);
}

// A fixed-size symbol painted in a theme colour: the warning sign of the error box.
class SymbolView final : public QWidget {
public:
    SymbolView(QString symbol, ThemeColor color, QSize size, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_symbol(std::move(symbol))
        , m_color(color)
    {
        setFixedSize(size);
        // Mouse events pass through the symbol to the box behind it, so the symbol does not get in
        // the way of the box's tooltip.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is resolved at each paint, not stored, so a repaint picks up whatever the
        // theme gives at that moment.
        SymbolIcon::paint(painter, QRectF(rect()), m_symbol, m_color.resolved(this));
    }

private:
    QString m_symbol;
    ThemeColor m_color;
};

QFont monospacedDigits(const QFont& font)
{
    // Digits of equal width keep the detail line from jittering as the numbers change every tick. Most desktop
    // fonts draw their figures that way already; for one that does not, the fixed-width font stands in.
    const QFontMetricsF metrics(font);
    // The width of 0 is the yardstick for 1 to 9. The comparison is fuzzy because the widths are
    // floating-point and may differ by rounding alone.
    const qreal zero = metrics.horizontalAdvance(u'0');
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(QChar(digit)), zero)) {
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            // Size and weight are carried over from the requested font, so that only the typeface
            // changes.
            fixed.setPixelSize(font.pixelSize());
            fixed.setWeight(font.weight());
            return fixed;
        }
    }
    return font;
}

} // namespace

JobRowView::JobRowView(const DownloadJob& job, FileActions& files, QWidget* parent)
    : Card(parent)
    , m_job(job)
    , m_files(files)
{
    ListRowAccessibility::install();
    setRadius(14);
    setFill(Theme::cardFill());
    setHoverFill(Theme::cardFillHover());
    setShowsShadow(false);
    buildLayout();
    // This has to be display() and not update(): m_job already equals job here, so update() would
    // see no difference and leave the header empty.
    display(job);
}

JobRowView::~JobRowView() = default;

void JobRowView::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    // The footer sits 10 below the tile; the card ends 14 below whichever of them is last.
    root->setContentsMargins(14, 14, 10, 14);
    root->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    // The header joins the root layout before it is filled, so widgets added to it directly become
    // children of the card at once. They are created without a parent for that reason.
    root->addLayout(header);

    // The tile side of 42 and the gap of 12 after it appear again as the left margin in
    // footerLayout(). Change them together, or the footer no longer lines up with the title.
    m_tile = new IconTile(42);
    m_tile->setObjectName(QStringLiteral("tile"));
    header->addWidget(m_tile, 0, Qt::AlignTop);
    header->addSpacing(12);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 3, 0, 0);
    texts->setSpacing(3);
    m_titleLabel = new OneLineLabel(Theme::font(13, QFont::DemiBold), Theme::label());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setElideMode(Qt::ElideRight);
    m_subtitleLabel = new OneLineLabel(Theme::font(11), Theme::secondaryLabel());
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    // A long subtitle loses its middle, so the start of the site and the end of the format name
    // both stay readable; the title loses its end instead.
    m_subtitleLabel->setElideMode(Qt::ElideMiddle);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_subtitleLabel);
    texts->addStretch(1);
    // Only here do the two labels get the card as their parent. The stretch of 1 gives the text
    // column all spare width, which pushes the badge and the buttons to the right.
    header->addLayout(texts, 1);
    header->addSpacing(10);

    m_badge = new BadgeView;
    m_badge->setObjectName(QStringLiteral("badge"));
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    header->addSpacing(10);

    // The buttons get a container of their own, so that actionButtons() can find them as its
    // direct children and rebuildActions() can replace them without touching the rest of the
    // header.
    m_actions = new QWidget;
    m_actions->setObjectName(QStringLiteral("actions"));
    m_actions->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_actionsLayout = new QHBoxLayout(m_actions);
    m_actionsLayout->setContentsMargins(0, 0, 0, 0);
    m_actionsLayout->setSpacing(2);
    header->addWidget(m_actions, 0, Qt::AlignVCenter);
    // The header is exactly as tall as the tile; badge and buttons centre on it.
    header->setAlignment(m_actions, Qt::AlignVCenter);

    // Kept so that footerLayout() can append the footer below the header later.
    m_root = root;
}

// Most rows of a long queue are finished jobs with nothing under their header, so the footer and its parts are
// only built when a job first needs them; that keeps a start with a thousand jobs quick.
QVBoxLayout* JobRowView::footerLayout()
{
    if (m_footer == nullptr) {
        m_footer = new QWidget;
        m_footer->setObjectName(QStringLiteral("footer"));
        auto* footer = new QVBoxLayout(m_footer);
        // Under the title, ending 16 before the card's edge (the card's own margin gives 10 of it).
        footer->setContentsMargins(42 + 12, 0, 6, 0);
        footer->setSpacing(8);
        m_root->addWidget(m_footer);
    }
    // The cast holds because the only layout given to m_footer is the QVBoxLayout created above.
    return static_cast<QVBoxLayout*>(m_footer->layout());
}

// Sets m_progressRow, m_progress and m_detailLabel together, so a check of m_progressRow answers
// for all three. display() calls this at most once per row; afterwards the row is only shown or
// hidden.
void JobRowView::buildProgressRow()
{
    m_progressRow = new QWidget;
    m_progressRow->setObjectName(QStringLiteral("progressRow"));
    m_progressRow->setFixedHeight(16);
    auto* progressRow = new QHBoxLayout(m_progressRow);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(12);
    m_progress = new CapsuleProgressView;
    m_progress->setObjectName(QStringLiteral("progress"));
    progressRow->addWidget(m_progress, 1, Qt::AlignVCenter);
    m_detailLabel = new ThemedLabel;
    // The digit check runs once, when the label is built, not at every progress tick.
    m_detailLabel->setFont(monospacedDigits(Theme::font(11)));
    m_detailLabel->setTextColor(Theme::secondaryLabel());
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setElideMode(Qt::ElideRight);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Maximum lets the label shrink below its preferred width but not grow past it. The bar takes
    // the remaining width, and a detail line that does not fit is elided.
    m_detailLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    progressRow->addWidget(m_detailLabel, 0, Qt::AlignVCenter);
    // The progress row always comes before the error box.
    footerLayout()->insertWidget(0, m_progressRow);
}

// Like the progress row, the box is built once and then reused; m_errorBox and m_errorLabel are
// set together. Appending it to the footer is enough to keep it last, since the progress row is
// inserted at index 0 even when it is built later.
void JobRowView::buildErrorBox()
{
    m_errorBox = new Card;
    m_errorBox->setObjectName(QStringLiteral("errorBox"));
    m_errorBox->setRadius(9);
    const ThemeColor& danger = Theme::danger();
    // The same danger colour at 9 percent opacity, mixed separately for the light and the dark
    // theme, so the fill follows a theme change.
    m_errorBox->setFill(
        ThemeColor::pair(Theme::withAlpha(danger.light(), 0.09), Theme::withAlpha(danger.dark(), 0.09)));
    auto* errorLayout = new QHBoxLayout(m_errorBox);
    errorLayout->setContentsMargins(10, 7, 10, 7);
    errorLayout->setSpacing(7);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 2, 0, 0); // icon top at box top + 9, label top at + 7
    const int iconSide = SymbolIcon::sideForPointSize(11);
    iconColumn->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), danger, { 14, iconSide }));
    // The stretch holds the symbol at the top, beside the first line, when the message runs over
    // several lines.
    iconColumn->addStretch(1);
    errorLayout->addLayout(iconColumn);
    m_errorLabel = new LineLimitedLabel(3);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setFont(Theme::font(11));
    m_errorLabel->setTextColor(danger);
    errorLayout->addWidget(m_errorLabel, 1);
    footerLayout()->addWidget(m_errorBox);
}

// Maps a state to its badge label, colour, tile symbol and fill. The badge and the tile share one
// colour. The switch has no default, so compilers that check enum switches can point out a newly
// added state that has no look yet.
JobRowView::Look JobRowView::lookOf(const DownloadJob& job)
{
    switch (job.state) {
    case JobState::inspecting:
        return { tr("Checking"), Theme::neutral(), QStringLiteral("magnifyingglass"), false };
    case JobState::queued:
        return { tr("Queued"), Theme::neutral(), QStringLiteral("clock"), false };
    case JobState::preparing:
        return { tr("Starting"), Theme::info(), QStringLiteral("arrow.down"), true };
    case JobState::downloading:
        return { tr("Downloading"), Theme::accent(), QStringLiteral("arrow.down"), true };
    case JobState::recording:
        return { tr("Live"), Theme::danger(), QStringLiteral("dot.radiowaves.left.and.right"), true };
    case JobState::merging:
    // Both states are the same step to the user, so they share one look; detail() likewise gives
    // them one text.
    case JobState::converting:
        return { tr("Finishing"), Theme::info(), QStringLiteral("sparkles"), true };
    case JobState::completed:
        // The only look that depends on more than the state: a finished audio job gets a note in
        // place of the tick.
        return { tr("Done"), Theme::success(),
            job.format.mode == FormatSelection::Mode::audio ? QStringLiteral("music.note")
                                                            : QStringLiteral("checkmark"),
            false };
    case JobState::cancelled:
        return { tr("Stopped"), Theme::neutral(), QStringLiteral("stop.fill"), false };
    case JobState::interrupted:
        return { tr("Paused"), Theme::warning(), QStringLiteral("pause.fill"), false };
    case JobState::failed:
        return { tr("Failed"), Theme::danger(), QStringLiteral("exclamationmark"), false };
    case JobState::skipped:
        return { tr("Skipped"), Theme::neutral(), QStringLiteral("forward.fill"), false };
    }
    // Reached only for a value outside the listed states, which is then shown as queued.
    return { tr("Queued"), Theme::neutral(), QStringLiteral("clock"), false };
}

// This overload would hide QWidget::update(), the repaint request, if the header did not bring the
// inherited ones back with a using declaration.
void JobRowView::update(const DownloadJob& job)
{
    // The whole queue is reloaded after every progress event of any job; most rows have nothing new to show.
    if (job != m_job) {
        display(job);
    }
}

void JobRowView::display(const DownloadJob& job)
{
    // Must come before rebuildActions(), which takes no argument and reads the state and the
    // output files from m_job.
    m_job = job;
    const Look look = lookOf(job);
    const bool active = isActive(job.state);

    m_titleLabel->setText(job.displayTitle());
    m_subtitleLabel->setText(subtitle(job));
    // Progress ticks arrive many times a second; configuring the badge again would restart its pulse each time.
    if (m_tile->symbol() != look.symbol || m_tile->color() != look.color || m_tile->isFilled() != look.filled) {
        m_tile->configure(look.symbol, look.color, look.filled);
    }
    const bool pulsing = job.state == JobState::recording;
    if (m_badge->text() != look.label || m_badge->color() != look.color || m_badge->isPulsing() != pulsing) {
        m_badge->configure(look.label, look.color, pulsing);
    }

    if (active && m_progressRow == nullptr) {
        buildProgressRow();
    }
    // Also runs for jobs that are no longer active, to hide a row built earlier. A row that never
    // ran has nothing to hide.
    if (m_progressRow != nullptr) {
        setShown(m_progressRow, active);
    }
    // An inactive job leaves the old bar and detail text in the hidden row. They do not reappear,
    // because the call that shows the row again also refreshes both.
    if (active) {
        const std::optional<double> fraction = job.progress.fraction();
        if (fraction != m_progress->fraction()) {
            m_progress->setFraction(fraction);
        }
        m_detailLabel->setText(detail(job));
    }

    // A failed job without a message gets no box; the badge and the tile alone tell of the
    // failure.
    const bool showsError = job.state == JobState::failed && job.errorMessage.has_value();
    if (showsError && m_errorBox == nullptr) {
        buildErrorBox();
    }
    // Once built, the box is refreshed even while hidden. A retried job that has no message any
    // more therefore clears the old text and tooltip.
    if (m_errorBox != nullptr) {
        setShown(m_errorBox, showsError);
        m_errorLabel->setFullText(cleanError(job.errorMessage.value_or(QString())));
        m_errorBox->setToolTip(job.errorDetail.value_or(QString()));
    }

    // A card with nothing under its header shrinks to the header.
    if (m_footer != nullptr) {
        // The footer follows the same two conditions as its parts. Left visible with both hidden,
        // it would still cost the root layout's spacing of 10.
        setShown(m_footer, active || showsError);
    }

    rebuildActions();

    // The state label is part of the name, so a screen reader gets the title and the state
    // together, as in "Some title, Queued".
    setAccessibleName(job.displayTitle() + u", " + look.label);
}

QString JobRowView::formatName(const FormatSelection& selection)
{
    if (selection.mode == FormatSelection::Mode::audio) {
        QString label;
        // An audio selection without a format counts as the original one.
        switch (selection.audioFormat.value_or(AudioFormat::original)) {
        case AudioFormat::mp3:
            label = QStringLiteral("MP3");
            break;
        case AudioFormat::m4a:
            label = QStringLiteral("M4A");
            break;
        case AudioFormat::flac:
            label = QStringLiteral("FLAC");
            break;
        case AudioFormat::opus:
            label = QStringLiteral("Opus");
            break;
        case AudioFormat::wav:
            label = QStringLiteral("WAV");
            break;
        case AudioFormat::aiff:
            label = QStringLiteral("AIFF");
            break;
        case AudioFormat::original:
            label = tr("Original");
            break;
        }
        return tr("Audio") + u" \u00B7 " + label;
    }
    // A missing height and a height below 1 both mean no limit, so a stored 0 does not read as
    // "0p".
    if (!selection.maxVideoHeight || *selection.maxVideoHeight < 1) {
        return tr("Video") + u" \u00B7 " + tr("Best quality");
    }
    return tr("Video") + u" \u00B7 " + QString::number(*selection.maxVideoHeight) + u'p';
}

QString JobRowView::clock(std::int64_t seconds)
{
    // A negative figure can only come from a confused report; it reads as nothing elapsed.
    seconds = std::max<std::int64_t>(0, seconds);
    // Minutes within the hour: 3725 % 3600 is 125, and 125 / 60 is 2. With 3725 / 3600 = 1 and
    // 3725 % 60 = 5 the result is 1:02:05. Under an hour the minutes are not padded, so 75 gives
    // 1:15.
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 60;
    if (seconds < 3600) {
        return QString::asprintf("%lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
    }
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(minutes), static_cast<long long>(secs));
}

// Rounds down to whole minutes from one minute on: 119 gives "1 min left", and 3720 gives "1 h 2
// min left" from 3720 / 3600 and 120 / 60. Negative input is not caught here; detail() passes only
// figures above zero.
QString JobRowView::remaining(std::int64_t seconds)
{
    if (seconds < 60) {
        return tr("%1s left").arg(seconds);
    }
    if (seconds < 3600) {
        return tr("%1 min left").arg(seconds / 60);
    }
    return tr("%1 h %2 min left").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// The order of the tests decides which text wins: live first, then finishing, then starting, and
// only then the ordinary figures. A live job therefore keeps its clock and size even while
// processing is set.
QString JobRowView::detail(const DownloadJob& job)
{
    const DownloadProgress& progress = job.progress;
    const std::optional<std::int64_t> speed = shownSpeed(progress.speedBytesPerSecond);
    QStringList parts;
    if (job.state == JobState::recording || progress.isLive) {
        if (progress.elapsedSeconds) {
            parts.append(clock(*progress.elapsedSeconds));
        }
        // The size is shown for live jobs even at zero bytes, while an ordinary download reads as
        // starting until the first byte has arrived.
        parts.append(ByteCountFormatter::format(progress.downloadedBytes));
        if (speed) {
            parts.append(ByteCountFormatter::format(*speed) + u"/s");
        }
        return parts.join(partSeparator);
    }
    if (job.state == JobState::merging || job.state == JobState::converting || progress.processing) {
        return tr("Finishing up\u2026");
    }
    if (job.state == JobState::preparing || progress.downloadedBytes <= 0) {
        return tr("Starting\u2026");
    }
    parts.append(progress.displayedValue());
    if (speed) {
        parts.append(ByteCountFormatter::format(*speed) + u"/s");
    }
    // An estimate of zero or less is left out, so the line does not end in "0s left".
    if (progress.estimatedSecondsRemaining && *progress.estimatedSecondsRemaining > 0) {
        parts.append(remaining(*progress.estimatedSecondsRemaining));
    }
    return parts.join(partSeparator);
}

QString JobRowView::cleanError(const QString& text)
{
    // Strips spaces and tabs only. It moves the ends of a view into the caller's text and copies
    // nothing; a string is made only on return.
    const auto trimmed = [](QStringView view) {
        while (!view.isEmpty() && (view.front() == u' ' || view.front() == u'\t')) {
            view = view.mid(1);
        }
        while (!view.isEmpty() && (view.back() == u' ' || view.back() == u'\t')) {
            view.chop(1);
        }
        return view;
    };

    QStringView result(text);
    // For "ERROR: [site] abc123: Not available (caused by X)" this leaves "[site] abc123: ...",
    // the tag step leaves "abc123: Not available ...", the colon step drops "abc123:", and the
    // last cut leaves "Not available".
    if (result.startsWith(u"ERROR: ")) {
        result = result.mid(7);
    }
    if (result.startsWith(u'[') && result.contains(u']')) {
        result = trimmed(result.mid(result.indexOf(u']') + 1));
        const qsizetype colon = result.indexOf(u':');
        // Only a single word of at most 39 characters directly after a tag is taken for a code. In
        // "[site] Unable to open: file" the spaces before the colon keep the sentence whole.
        if (colon >= 0 && colon <= 39 && !result.left(colon).contains(u' ')) {
            result = trimmed(result.mid(colon + 1));
        }
    }
    const qsizetype causedBy = result.indexOf(u" (caused by");
    if (causedBy >= 0) {
        result = result.left(causedBy);
    }
    // Taking the tags off a message that is nothing but tags would leave an empty box; the raw line says more.
    if (trimmed(result).isEmpty()) {
        return text.trimmed();
    }
    return result.toString();
}

QString JobRowView::subtitle(const DownloadJob& job)
{
    QStringList parts;
    const QUrl url(job.url);
    // A link without a host, such as a malformed one, leaves just the format name in the subtitle.
    if (url.isValid() && !url.host().isEmpty()) {
        parts.append(url.host().remove(QStringLiteral("www.")));
    }
    parts.append(formatName(job.format));
    return parts.join(partSeparator);
}

void JobRowView::rebuildActions()
{
    const JobState state = m_job.state;
    const bool active = isActive(state);
    const bool recording = state == JobState::recording;
    const bool retryable = state == JobState::cancelled || state == JobState::interrupted || state == JobState::failed
        || state == JobState::skipped;
    const bool hasFiles = !m_job.outputFiles.isEmpty();
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The four answers that decide the button set, joined into one string. recording is among them
    // because it changes the tooltip of the stop button, not the set itself. A new condition for a
    // button below must be added here too, or a change in it goes unnoticed.
    const QString key = flag(active) + flag(recording) + flag(retryable) + flag(hasFiles);
    // m_actionsKey starts out empty and a key never is, so the first call always builds the
    // buttons.
    if (key == m_actionsKey) {
        return;
    }
    m_actionsKey = key;

    for (IconButton* button : actionButtons()) {
        delete button;
    }
    const auto add
        = [this](const QString& symbol, const QString& tooltip, const QString& name, void (JobRowView::*slot)()) {
              auto* button = new IconButton(symbol, tooltip);
              button->setObjectName(name);
              connect(button, &IconButton::clicked, this, slot);
              // Adding the button to the layout also makes it a child of m_actions, which is how
              // actionButtons() finds it next time.
              m_actionsLayout->addWidget(button);
          };
    if (active) {
        add(QStringLiteral("stop.fill"), recording ? tr("Stop recording") : tr("Cancel"),
            QStringLiteral("cancelButton"), &JobRowView::cancelClicked);
    }
    if (retryable) {
        add(QStringLiteral("arrow.clockwise"), tr("Retry"), QStringLiteral("retryButton"), &JobRowView::retryClicked);
    }
    if (hasFiles) {
        add(QStringLiteral("play.fill"), tr("Open"), QStringLiteral("openButton"), &JobRowView::openClicked);
        add(QStringLiteral("folder"), tr("Show in Folder"), QStringLiteral("revealButton"), &JobRowView::revealClicked);
    }
    // Remove is offered in every state, so the row is never without a button.
    add(QStringLiteral("xmark"), tr("Remove from list"), QStringLiteral("removeButton"), &JobRowView::removeClicked);
}

// The widget tree is the only record of the buttons; there is no separate list to keep in step
// with it.
QList<IconButton*> JobRowView::actionButtons() const
{
    return m_actions->findChildren<IconButton*>(Qt::FindDirectChildrenOnly);
}

// Repeats the conditions of rebuildActions(), so a change to when an action is offered belongs in
// both. The menu has no parent and belongs to the caller. Its actions are connected with this row
// as receiver, so they stop working once the row is gone.
std::unique_ptr<QMenu> JobRowView::makeContextMenu()
{
    const JobState state = m_job.state;
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    if (isActive(state)) {
        menu->addAction(
            state == JobState::recording ? tr("Stop Recording") : tr("Cancel"), this, &JobRowView::cancelClicked);
    }
    if (state == JobState::cancelled || state == JobState::interrupted || state == JobState::failed
        || state == JobState::skipped) {
        menu->addAction(tr("Retry"), this, &JobRowView::retryClicked);
    }
    if (!m_job.outputFiles.isEmpty()) {
        menu->addAction(tr("Open"), this, &JobRowView::openClicked);
        menu->addAction(tr("Show in Folder"), this, &JobRowView::revealClicked);
    }
    menu->addAction(tr("Copy Link"), this, &JobRowView::copyLinkClicked);
    // Offered for either text, which matches the fallback in copyErrorClicked().
    if (state == JobState::failed && (m_job.errorDetail || m_job.errorMessage)) {
        menu->addAction(tr("Copy Error Details"), this, &JobRowView::copyErrorClicked);
    }
    menu->addSeparator();
    menu->addAction(tr("Remove from List"), this, &JobRowView::removeClicked);
    return menu;
}

void JobRowView::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    // exec() blocks here but keeps processing events, so the job may change while the menu is
    // open. The items stay as they were built, while the slots see the new m_job.
    menu->exec(event->globalPos());
}

void JobRowView::cancelClicked()
{
    Q_EMIT cancelRequested(m_job.id);
}

void JobRowView::retryClicked()
{
    Q_EMIT retryRequested(m_job.id);
}

void JobRowView::removeClicked()
{
    Q_EMIT removeRequested(m_job.id);
}

void JobRowView::openClicked()
{
    // Tested again because the file list may have emptied since the menu was built. Of several
    // output files only the first is opened; revealClicked() does the same.
    if (!m_job.outputFiles.isEmpty()) {
        m_files.open(m_job.outputFiles.first());
    }
}

void JobRowView::revealClicked()
{
    if (!m_job.outputFiles.isEmpty()) {
        m_files.reveal(m_job.outputFiles.first());
    }
}

void JobRowView::copyLinkClicked()
{
    FileActions::copyPlainText(m_job.url);
}

void JobRowView::copyErrorClicked()
{
    // The detail wins over the message when both are there. The text is copied as reported,
    // without the shortening cleanError() does for the box.
    if (const std::optional<QString> text = m_job.errorDetail ? m_job.errorDetail : m_job.errorMessage) {
        FileActions::copyPlainText(*text);
    }
}

} // namespace quillora

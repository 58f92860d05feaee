/*
 * Builds one finished download as a card of real child widgets and connects its buttons, context
 * menu and double-click to the same few slots. The constructor copies the entry and calls
 * buildLayout once; after that the texts stay as they are, including the relative time. The slots
 * read that copy: opening and showing go through fileOf and do nothing when the entry names no
 * file, while copying the link needs only its address. The file actions are held by reference and
 * must outlive the widget.
 */
#include "mainwindow/HistoryRowView.h"

#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/OneLineLabel.h"
#include "desktop/FileActions.h"
#include "mainwindow/ListRowAccessibility.h"
#include "text/DateText.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace quillora {

namespace {
constexpr int tileSide = 38;
}

HistoryRowView::HistoryRowView(const HistoryEntry& entry, FileActions& files, const QDateTime& now, QWidget* parent)
    : Card(parent)
    , m_entry(entry)
    , m_files(files)
{
    ListRowAccessibility::install();
    setRadius(14);
    setFill(Theme::cardFill());
    setHoverFill(Theme::cardFillHover());
    setShowsShadow(false);
    buildLayout(now);
}

HistoryRowView::~HistoryRowView() = default;

// With neither a primary nor an output file the result is empty, which openClicked and showClicked
// take as nothing to do.
std::optional<QString> HistoryRowView::fileOf(const HistoryEntry& entry)
{
    if (entry.primaryFile) {
        return entry.primaryFile;
    }
    if (!entry.outputFiles.isEmpty()) {
        return entry.outputFiles.first();
    }
    return std::nullopt;
}

// The time is added without a condition, so the list has at least one part. An entry without a
// service but with the extension "mp4" gives two: the time and "MP4".
QStringList HistoryRowView::metaParts(const HistoryEntry& entry, const QDateTime& now)
{
    QStringList parts;
    if (entry.service && !entry.service->isEmpty()) {
        parts.append(*entry.service);
    }
    parts.append(DateText::relative(entry.completedAt, now));
    if (entry.fileExtension && !entry.fileExtension->isEmpty()) {
        parts.append(entry.fileExtension->toUpper());
    }
    return parts;
}

void HistoryRowView::buildLayout(const QDateTime& now)
{
    auto* row = new QHBoxLayout(this);
    // The margins of 11 above and below the 38 pixel tile make the row 60 high, and the right
    // margin is smaller than the left.
    row->setContentsMargins(12, 11, 10, 11);
    row->setSpacing(0);

    m_tile = new IconTile(tileSide);
    m_tile->setObjectName(QStringLiteral("tile"));
    m_tile->configure(m_entry.format.mode == FormatSelection::Mode::audio ? QStringLiteral("music.note")
                                                                          : QStringLiteral("play.rectangle.fill"),
        Theme::success(), false);
    row->addWidget(m_tile, 0, Qt::AlignTop);
    row->addSpacing(12);

    // The title ends just above the tile's centre and the meta line starts just below it, whatever the fonts.
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    // The heights are fixed so that the texts fill the tile's height exactly: 18 for the title, 3
    // between, 17 for the meta line, 38 together.
    texts->setSpacing(3);
    m_titleLabel = new OneLineLabel(Theme::font(13, QFont::DemiBold), Theme::label());
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setText(m_entry.displayTitle);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_titleLabel->setFixedHeight(tileSide / 2 - 1);
    const QStringList parts = metaParts(m_entry, now);
    m_metaLabel = new OneLineLabel(Theme::font(11), Theme::secondaryLabel());
    m_metaLabel->setObjectName(QStringLiteral("metaLabel"));
    m_metaLabel->setText(parts.join(QStringLiteral("  \u00B7  ")));
    m_metaLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_metaLabel->setFixedHeight(tileSide - tileSide / 2 - 2);
    // The line words the time relative to now, so its tooltip gives the full date.
    m_metaLabel->setToolTip(DateText::full(m_entry.completedAt));
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_metaLabel);
    // The texts take all the spare width, which keeps the buttons at the far edge whatever the
    // title's length.
    row->addLayout(texts, 1);
    row->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    m_openButton = new IconButton(QStringLiteral("play.fill"), tr("Open"));
    m_openButton->setObjectName(QStringLiteral("openButton"));
    connect(m_openButton, &IconButton::clicked, this, &HistoryRowView::openClicked);
    m_showButton = new IconButton(QStringLiteral("folder"), tr("Show in Folder"));
    m_showButton->setObjectName(QStringLiteral("showButton"));
    connect(m_showButton, &IconButton::clicked, this, &HistoryRowView::showClicked);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_showButton);
    row->addLayout(buttons);
    row->setAlignment(buttons, Qt::AlignVCenter);

    // A screen reader gets the title and the same parts as the meta line, joined with commas and
    // not with dots.
    setAccessibleName(m_entry.displayTitle + u", " + parts.join(QStringLiteral(", ")));
}

// The caller owns the menu. Its actions call slots of this widget, and Qt drops those connections
// if the widget goes first.
std::unique_ptr<QMenu> HistoryRowView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    menu->addAction(tr("Open"), this, &HistoryRowView::openClicked);
    menu->addAction(tr("Show in Folder"), this, &HistoryRowView::showClicked);
    menu->addAction(tr("Copy Link"), this, &HistoryRowView::copyLinkClicked);
    return menu;
}

void HistoryRowView::openClicked()
{
    if (const std::optional<QString> file = fileOf(m_entry)) {
        m_files.open(*file);
    }
}

void HistoryRowView::showClicked()
{
    if (const std::optional<QString> file = fileOf(m_entry)) {
        m_files.reveal(*file);
    }
}

void HistoryRowView::copyLinkClicked()
{
    // Nothing is looked up on disk, so this works for an entry without a file too.
    FileActions::copyPlainText(m_entry.url);
}

// QWidget

void HistoryRowView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button opens the file; a double-click with another button is left to the card.
    if (event->button() == Qt::LeftButton) {
        openClicked();
        event->accept();
        return;
    }
    Card::mouseDoubleClickEvent(event);
}

void HistoryRowView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives as long as exec() runs and is deleted when this handler returns.
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    menu->exec(event->globalPos());
}

} // namespace quillora

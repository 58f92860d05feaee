// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainContent.h"

#include "mainwindow/DownloaderNotice.h"
#include "model/DownloaderHealth.h"

#include <QPushButton>

#include "LinkIntake.h"

#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryCardDelegate.h"
#include "mainwindow/JobCardDelegate.h"
#include "model/ThumbnailCache.h"

#include "controls/BrandLogo.h"
#include "controls/Card.h"
#include "controls/CaretBlinkTimeout.h"
#include "controls/GradientButton.h"
#include "controls/IconButton.h"
#include "controls/PillTabs.h"
#include "controls/PopUpButton.h"
#include "controls/SymbolImage.h"
#include "controls/ThemedLabel.h"
#include "desktop/FileActions.h"
#include "mainwindow/ClipboardSuggestions.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/LinkDropHandler.h"
#include "mainwindow/LinkField.h"
#include "mainwindow/QueuePane.h"
#include "model/AppModel.h"
#include "model/FormatMenu.h"
#include "theme/SymbolIcon.h"
#include "theme/Theme.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// The status bar's activity dot: a 6-point disc in the success colour.
class StatusDot final : public QWidget {
public:
    explicit StatusDot(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(6, 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is resolved at each paint and not stored, so a repaint picks up whatever it
        // resolves to at that moment.
        painter.setBrush(Theme::success().resolved(this));
        painter.drawEllipse(QRectF(rect()));
    }
};

// The label is created without a parent. It gets one, and with it an owner, when the caller's
// layout is part of a widget.
ThemedLabel* label(const QString& text, const QFont& font, const ThemeColor& color, Qt::TextElideMode elide)
{
    auto* result = new ThemedLabel(text);
    result->setFont(font);
    result->setTextColor(color);
    result->setElideMode(elide);
    return result;
}

// Wraps a row so it sits inside the window's 24-point side margins.
QWidget* inset(QWidget* content, int leading = 24, int trailing = 24)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(leading, 0, trailing, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    return holder;
}

} // namespace

// Builds the rows from top to bottom, then wires them up, then fills them from the model. The
// order matters: the connections and the first refresh at the end use the link field, pop-up, tabs
// and status labels that the build methods create. The model is kept by reference, so it has to
// outlive this widget.
MainContent::MainContent(AppModel& model, FileActions& files, QWidget* parent)
    : BrandBackdrop(parent)
    , m_model(model)
{
    setMinimumSize(640, 480);

    auto* root = new QVBoxLayout(this);
    // The window is an ordinary decorated one, so the header needs no room for title-bar buttons.
    root->setContentsMargins(0, 16, 0, 12);
    root->setSpacing(0);
    root->addWidget(inset(buildHeader(), 24, 20));
    root->addSpacing(20);
    root->addWidget(inset(buildCommandBar()));
    root->addSpacing(22);
    m_downloaderNotice = new DownloaderNotice(m_model.downloaderHealth());
    connect(m_downloaderNotice, &DownloaderNotice::settingsRequested, this, &MainContent::settingsRequested);
    auto* noticeRow = inset(m_downloaderNotice);
    // The row goes with the notice, so a hidden notice leaves no gap.
    noticeRow->layout()->setContentsMargins(24, 0, 24, 16);
    // isHidden() reports only whether the notice itself was hidden. isVisible() would be false
    // here in any case, because the window is not on screen yet.
    noticeRow->setVisible(!m_downloaderNotice->isHidden());
    // Qt runs slots in the order they were connected, so this one comes after any that the notice
    // connected in its constructor, and reads the state they left. With noticeRow as the context
    // object, the connection ends when the row is destroyed.
    connect(&m_model.downloaderHealth(), &DownloaderHealth::changed, noticeRow,
        [this, noticeRow] { noticeRow->setVisible(!m_downloaderNotice->isHidden()); });
    // The click hides the row directly, without waiting for a changed() signal.
    connect(m_downloaderNotice->dismissButton(), &QPushButton::clicked, noticeRow, [noticeRow] { noticeRow->hide(); });
    root->addWidget(noticeRow);

    // The order fixes the tab indexes used throughout this class: 0 is the queue and 1 the
    // history, in setCount(), select() and paneChanged().
    m_tabs = new PillTabs({ tr("Queue"), tr("History") });
    m_tabs->setObjectName(u"tabs"_s);
    auto* tabsRow = new QWidget;
    auto* tabsLayout = new QHBoxLayout(tabsRow);
    tabsLayout->setContentsMargins(24, 0, 24, 0);
    tabsLayout->addWidget(m_tabs);
    tabsLayout->addStretch(1);
    root->addWidget(tabsRow);
    root->addSpacing(12);

    m_containerView = new QStackedWidget;
    m_containerView->setObjectName(u"containerView"_s);
    m_queuePane = new QueuePane(m_model.jobList(), files);
    m_historyPane = new HistoryPane(m_model.historyList(), files);
    // Both lists show the media's pictures from one cache; a picture that arrives repaints the lists.
    m_thumbnails = new ThumbnailCache(ThumbnailCache::defaultFolder(), this);
    m_queuePane->delegate()->setThumbnails(m_thumbnails);
    // The cast gives null if the history list has some other delegate; that list then gets no
    // thumbnail cache, and nothing else changes.
    if (auto* historyDelegate = qobject_cast<HistoryCardDelegate*>(m_historyPane->list()->itemDelegate()))
        historyDelegate->setThumbnails(m_thumbnails);
    // Both viewports are repainted whole; the handler does not work out which rows show the new
    // picture.
    connect(m_thumbnails, &ThumbnailCache::imageReady, this, [this] {
        m_queuePane->list()->viewport()->update();
        m_historyPane->list()->viewport()->update();
    });
    m_containerView->addWidget(m_queuePane);
    m_containerView->addWidget(m_historyPane);
    m_containerView->setCurrentWidget(m_queuePane);
    root->addWidget(m_containerView, 1);
    root->addSpacing(6);
    root->addWidget(inset(buildStatusBar()));

    connect(m_tabs, &PillTabs::onChange, this, &MainContent::paneChanged);
    connect(&m_model, &AppModel::didChange, this, &MainContent::modelDidChange);
    connect(m_queuePane, &QueuePane::actionRequested, &m_model, &AppModel::perform);
    connect(m_queuePane, &QueuePane::clearFinishedRequested, &m_model, &AppModel::clearFinished);
    connect(m_queuePane, &QueuePane::listItemsChosen, &m_model, &AppModel::chooseListItems);
    // This helper and the drop handler below receive this object, so they are made only once the
    // widgets they can reach through it exist.
    m_clipboardSuggestions = new ClipboardSuggestions(m_model, *this, this);
    new LinkDropHandler(
        *this, [this](const QString& text) { addLinks(text); }, this);

    m_statusExpiry.setSingleShot(true);
    // Clears the label only. m_shownStatusSerial keeps its value, so an expired model message does
    // not come back at the next didChange().
    connect(&m_statusExpiry, &QTimer::timeout, m_statusLabel, &QLabel::clear);

    // The same steps as modelDidChange(), done once by hand so that the window starts out with the
    // model's present state without waiting for a signal.
    FormatMenu::select(m_model.settings().defaultFormat, m_formatPopUp);
    updateStatusBar();
    m_tabs->setCount(m_model.unfinishedJobCount(), 0);
    m_tabs->setCount(int(m_model.history().size()), 1);
}

QWidget* MainContent::buildHeader()
{
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* logo = new BrandLogo;
    logo->setObjectName(u"logo"_s);
    logo->setFixedSize(44, 44);
    logo->setCornerRadius(10);
    layout->addWidget(logo, 0, Qt::AlignTop);

    auto* titles = new QVBoxLayout;
    titles->setContentsMargins(0, 1, 0, 0);
    titles->setSpacing(0);
    auto* title = label(tr("Quillora"), Theme::font(24, QFont::Bold), Theme::label(), Qt::ElideRight);
    title->setObjectName(u"titleLabel"_s);
    auto* tagline
        = label(tr("Paste. Download. Keep."), Theme::font(12, QFont::Medium), Theme::secondaryLabel(), Qt::ElideRight);
    tagline->setObjectName(u"taglineLabel"_s);
    titles->addWidget(title);
    // The tagline has its own row only to carry a one-pixel left margin, which shifts it against
    // the title above.
    auto* taglineRow = new QHBoxLayout;
    taglineRow->setContentsMargins(1, 0, 0, 0);
    taglineRow->addWidget(tagline);
    titles->addLayout(taglineRow);
    // The stretch takes up the spare height, which keeps both lines at the top of the header.
    titles->addStretch(1);
    layout->addLayout(titles, 1);

    m_settingsButton = new IconButton(u"gearshape"_s, tr("Settings"));
    m_settingsButton->setObjectName(u"settingsButton"_s);
    connect(m_settingsButton, &QAbstractButton::clicked, this, &MainContent::settingsRequested);
    layout->addWidget(m_settingsButton, 0, Qt::AlignVCenter);

    header->setFixedHeight(44);
    return header;
}

// Creates the link field, format pop-up and Download button. Return in the field and a click on
// the button both lead to addClicked(), so the two ways of adding behave alike.
QWidget* MainContent::buildCommandBar()
{
    auto* bar = new Card;
    bar->setObjectName(u"commandBar"_s);
    bar->setRadius(16);
    bar->setShowsShadow(true);
    bar->setFixedHeight(58);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(18, 0, 12, 0);
    layout->setSpacing(0);

    layout->addWidget(new SymbolImage(u"link"_s, SymbolIcon::sideForPointSize(14), Theme::hint(), bar));
    layout->addSpacing(10);

    m_urlField = new LinkField;
    m_urlField->setObjectName(u"urlField"_s);
    m_urlField->setFrame(false);
    m_urlField->setFont(Theme::font(14));
    m_urlField->setPlaceholderText(tr("Paste a video or stream link…"));
    new CaretBlinkTimeout(m_urlField);
    m_urlField->setToolTip(tr("Paste one or more links, separated by spaces or commas"));
    m_urlField->setAccessibleName(tr("Link to download"));
    m_urlField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_urlField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_urlField->setMinimumWidth(120);
    connect(m_urlField, &QLineEdit::returnPressed, this, &MainContent::addClicked);
    connect(m_urlField, &LinkField::tooLong, this, &MainContent::addTooLongText);
    // The field is frameless, so the card around it shows the focus ring in its place.
    connect(m_urlField, &LinkField::keyboardFocusChanged, bar, &Card::setShowsFocusRing);
    layout->addWidget(m_urlField, 1);
    layout->addSpacing(12);

    auto* holder = new Card;
    holder->setFill(Theme::recessed());
    holder->setRadius(9);
    holder->setFixedHeight(30);
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(6, 0, 4, 0);
    m_formatPopUp = new PopUpButton;
    m_formatPopUp->setObjectName(u"formatPopUp"_s);
    m_formatPopUp->setFont(Theme::font(12, QFont::Medium));
    m_formatPopUp->setAccessibleName(tr("Download format"));
    FormatMenu::populate(m_formatPopUp);
    // QComboBox emits activated() only when the user picks an entry, not when code changes the
    // selection. FormatMenu::select() in modelDidChange() therefore does not come back through
    // formatPicked() and save the settings again.
    connect(m_formatPopUp, &QComboBox::activated, this, &MainContent::formatPicked);
    holderLayout->addWidget(m_formatPopUp, 0, Qt::AlignVCenter);
    layout->addWidget(holder, 0, Qt::AlignVCenter);
    layout->addSpacing(10);

    m_downloadButton = new GradientButton(tr("Download"), u"arrow.down"_s);
    m_downloadButton->setObjectName(u"downloadButton"_s);
    m_downloadButton->setToolTip(tr("Add to the queue (Return)"));
    m_downloadButton->setAccessibleName(tr("Download"));
    connect(m_downloadButton, &QAbstractButton::clicked, this, &MainContent::addClicked);
    layout->addWidget(m_downloadButton, 0, Qt::AlignVCenter);

    // Needs m_urlField, so it comes after the field has been created.
    updatePlaceholderColor();
    return bar;
}

QWidget* MainContent::buildStatusBar()
{
    auto* bar = new QWidget;
    bar->setFixedHeight(20);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_statusLabel = label(QString(), Theme::font(11), Theme::secondaryLabel(), Qt::ElideMiddle);
    m_statusLabel->setObjectName(u"statusLabel"_s);
    // The Ignored policy keeps a long message from widening the window: the label takes the width
    // left over and elides the middle of the text.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(m_statusLabel, 1);
    layout->addSpacing(12);

    m_statusDot = new StatusDot(bar);
    m_statusDot->setObjectName(u"statusDot"_s);
    m_statusDot->hide();
    layout->addWidget(m_statusDot, 0, Qt::AlignVCenter);
    layout->addSpacing(6);

    m_activityLabel = label(QString(), Theme::font(11, QFont::Medium), Theme::secondaryLabel(), Qt::ElideNone);
    m_activityLabel->setObjectName(u"activityLabel"_s);
    m_activityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fixed to its size hint and never elided, so the count stays readable and the status message
    // gives way instead.
    m_activityLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_activityLabel);
    return bar;
}

// Sorts the field's text into usable links and refused pieces. With neither, it only asks for a
// link. With links alone, it adds them and clears the field. With refusals, it keeps text in the
// field for correction, whether or not links were added as well.
void MainContent::addClicked()
{
    const QString text = m_urlField->text();
    const LinkIntake intake = LinkIntake::read(text);
    if (intake.links.isEmpty() && intake.refused.empty()) {
        showStatus(tr("Paste a link to download."));
        m_urlField->setFocus();
        return;
    }
    if (!intake.links.isEmpty())
        addPieces(LinkIntake::split(text)); // the model says what it skipped
    // Links cannot be empty here, since the case of neither was handled above; everything in the
    // field was accepted and it can be emptied.
    if (intake.refused.empty()) {
        m_urlField->clear();
        return;
    }

    // What could not be used stays in the field, the first of it selected, so nothing typed is lost and the status
    // line can say what is wrong with it.
    QStringList kept;
    for (const LinkIntake::Refusal& refusal : intake.refused)
        kept.append(refusal.text);
    // With no usable link the text stays exactly as typed. Otherwise only the refused pieces
    // remain: one good link with the refused pieces "x" and "yy" leaves "x yy", with "x" selected
    // from position 0 for 1 character.
    const QString remaining = intake.links.isEmpty() ? text : kept.join(u' ');
    m_urlField->setText(remaining);
    // The search gives -1 if the refused piece does not occur literally in the remaining text; the
    // text is then kept without a selection.
    const qsizetype at = remaining.indexOf(intake.refused.front().text);
    if (at >= 0)
        m_urlField->setSelection(int(at), int(intake.refused.front().text.size()));
    m_urlField->setFocus();
    // Only when nothing was added. After a partial success, addPieces() has already brought up the
    // model's message, and a refusal shown here would replace it.
    if (intake.links.isEmpty()) {
        QString message = intake.refused.front().reason;
        // The first refusal is explained in full and the rest are only counted: three refused
        // pieces give its reason followed by "2 more".
        if (intake.refused.size() > 1)
            message += u' '
                + tr("%n more part(s) of the text could not be used either.", nullptr, int(intake.refused.size()) - 1);
        showStatus(message);
    }
}

// The field was left untouched by the text that did not fit, so the links go to the model
// directly, without passing through the field or addClicked().
void MainContent::addTooLongText(const QString& text)
{
    if (!addLinks(text)) {
        showStatus(tr("The pasted text is too long for the link field and holds no link to download."));
        return;
    }
    // addLinks() may just have put the model's message in the label. That text is read back and
    // appended before showStatus() overwrites it, so both parts can be seen.
    showStatus(tr("The pasted list is too long for the link field, so its links went straight to the queue.") + u' '
        + m_statusLabel->text());
}

// Starting the timer again restarts it, so each message gets its full time: with the default 10
// seconds, a message that replaces another after 6 seconds goes at 16 seconds, not at 10. An empty
// message stops the timer, as there is nothing left to clear.
void MainContent::showStatus(const QString& message)
{
    m_statusLabel->setText(message);
    if (message.isEmpty())
        m_statusExpiry.stop();
    else
        m_statusExpiry.start(m_statusLifetime);
}

// Takes effect with the next message; a timer already running keeps the interval it was started
// with.
void MainContent::setStatusLifetime(std::chrono::milliseconds lifetime)
{
    m_statusLifetime = lifetime;
}

// Looks in the queue first and searches the history only when the job has no row there. The
// history is matched by output file, not by `id`.
bool MainContent::showJob(const QUuid& id, const QStringList& files)
{
    const auto reveal = [](CardListView* list, const QModelIndex& index) {
        list->scrollTo(index, QAbstractItemView::PositionAtCenter);
        list->setCurrentIndex(index);
        list->setFocus(Qt::OtherFocusReason);
    };
    // A job inside a folded list is shown by unfolding the list.
    if (const DownloadJob* job = m_queuePane->jobs().job(id); job != nullptr && job->group)
        m_queuePane->jobs().setFolded(job->group->id, false);
    if (const int row = m_queuePane->jobs().rowOf(id); row >= 0) {
        // The tab is switched before the list is revealed, so that the list's pane is in view when
        // it scrolls and takes the focus.
        m_tabs->select(0);
        reveal(m_queuePane->list(), m_queuePane->jobs().index(row));
        return true;
    }
    const HistoryListModel& history = m_model.historyList();
    // One shared path is enough: `files` holding a.mp4 and a.srt matches an entry that lists only
    // a.srt. The first matching row wins, and an empty `files` matches nothing.
    for (int row = 0; row < history.rowCount() && !files.isEmpty(); ++row) {
        const QStringList& kept = history.entryAt(row).outputFiles;
        if (std::any_of(files.begin(), files.end(), [&kept](const QString& file) { return kept.contains(file); })) {
            m_tabs->select(1);
            reveal(m_historyPane->list(), history.index(row));
            return true;
        }
    }
    return false;
}

// Every path answers the launch: the early exits reply at once, and the last one leaves it to the
// callback given to the model. A reply holds the number added, the number skipped and a message,
// which is empty unless something stopped the request.
void MainContent::takeLaunchRequest(const LaunchRequest& request, const SingleInstance::Reply& reply)
{
    QStringList links = request.links;
    if (request.paste) {
        // Clipboard links are added after those from the command line, so a request with both
        // keeps them all.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // Only the links, as the clipboard's suggestions take them: copied text often holds words around them.
        links.append(LinkIntake::linksIn(clipboard != nullptr ? clipboard->text() : QString()));
    }
    if (links.isEmpty()) {
        if (request.paste) {
            const QString message = tr("The clipboard holds no link to download.");
            showStatus(message);
            reply({ 0, 0, message });
        } else {
            reply({}); // only to come to the front
        }
        return;
    }

    // With no format named, or none found for the name, the saved default is used. Unlike
    // addPieces(), this path does not save the format as the new default.
    const std::optional<FormatSelection> named
        = request.format ? FormatSelection::fromName(*request.format) : std::nullopt;
    const FormatSelection format = named.value_or(m_model.settings().defaultFormat);
    // Checked before anything is queued, so a bad folder adds nothing: three links are answered
    // with 0 added and 3 skipped. A path that names a file fails here too.
    if (request.folder && !QFileInfo(*request.folder).isDir()) {
        const QString message = tr("The folder “%1” does not exist.").arg(*request.folder);
        showStatus(message);
        reply({ 0, int(links.size()), message });
        return;
    }
    // `reply` is captured by value because the callback may run after this method has returned,
    // when the caller's reference may no longer be valid.
    m_model.add(links, format, request.folder, [reply](int added, int skipped) { reply({ added, skipped, {} }); });
    showModelStatus();
    if (!m_showingQueue)
        m_tabs->select(0);
    updateStatusBar();
}

// Returns before addPieces() when there is nothing to add, so the saved format and the visible tab
// stay as they are.
bool MainContent::addLinks(const QString& text)
{
    const QStringList links = LinkIntake::split(text);
    if (links.isEmpty())
        return false;
    addPieces(links);
    return true;
}

void MainContent::addPieces(const QStringList& pieces)
{
    // Taken into a local first, since modelDidChange() can set the pop-up again from the saved
    // settings.
    const FormatSelection selection = FormatMenu::selection(m_formatPopUp);
    // The format used for a download always becomes the default for the next one.
    AppSettings settings = m_model.settings();
    settings.defaultFormat = selection;
    // Saved before the links are added. A didChange() raised by add() makes modelDidChange()
    // select the saved default, which would otherwise put the pop-up back to the previous format.
    m_model.saveSettings(settings);
    m_model.add(pieces, selection);
    showModelStatus();
    if (!m_showingQueue)
        m_tabs->select(0);
    updateStatusBar();
}

// Compares serials, not texts, so the same wording under a new serial is shown again, while
// repeated calls with one serial do nothing. After serial 4 has been shown, further changes leave
// the status line alone until 5 arrives. The shown serial starts at 0, so a message with serial 0
// counts as already shown.
void MainContent::showModelStatus()
{
    if (m_model.statusMessage() && m_model.statusSerial() != m_shownStatusSerial) {
        m_shownStatusSerial = m_model.statusSerial();
        showStatus(*m_model.statusMessage());
    }
}

void MainContent::formatPicked(int index)
{
    // An index without an entry, or an entry without a format, gives data that cannot be
    // converted; the saved default then stays as it is.
    const QVariant data = m_formatPopUp->itemData(index);
    if (!data.canConvert<FormatSelection>())
        return;
    AppSettings settings = m_model.settings();
    settings.defaultFormat = data.value<FormatSelection>();
    m_model.saveSettings(settings);
}

// Reads everything afresh from the model and keeps no record of what changed, so it can be called
// at any time and any number of times.
void MainContent::modelDidChange()
{
    FormatMenu::select(m_model.settings().defaultFormat, m_formatPopUp);
    updateStatusBar();
    m_tabs->setCount(m_model.unfinishedJobCount(), 0);
    m_tabs->setCount(int(m_model.history().size()), 1);
}

void MainContent::updateStatusBar()
{
    const int active = m_model.activeJobCount();
    if (active < 1) {
        m_activityLabel->setText(QString());
        m_statusDot->hide();
    } else {
        m_activityLabel->setText(tr("%n active download(s)", nullptr, active));
        m_statusDot->show();
    }
    // Also picks up messages the model sets later, outside addPieces(); the serial check makes the
    // extra calls harmless.
    showModelStatus();
}

void MainContent::paneChanged(int index)
{
    // Other methods read this flag to decide whether the queue tab has to be selected, so it is
    // updated here, where the pane is switched.
    m_showingQueue = index == 0;
    // The cast gives both branches a common type; the two pane pointers have none of their own for
    // the conditional operator.
    m_containerView->setCurrentWidget(m_showingQueue ? static_cast<QWidget*>(m_queuePane) : m_historyPane);
}

// QWidget

void MainContent::showEvent(QShowEvent* event)
{
    BrandBackdrop::showEvent(event);
    // The caret is in the link field when the window opens.
    if (!m_focusedOnce) {
        // Later show events, such as after the window was hidden, leave the focus where the user
        // had it.
        m_focusedOnce = true;
        m_urlField->setFocus();
    }
}

void MainContent::changeEvent(QEvent* event)
{
    // The update sets the palette of the child field, not of this widget, so it does not cause
    // another change event here.
    if (event->type() == QEvent::PaletteChange)
        updatePlaceholderColor();
    BrandBackdrop::changeEvent(event);
}

void MainContent::updatePlaceholderColor()
{
    QPalette palette = m_urlField->palette();
    // Resolved against this widget, then stored in the field's palette as a plain colour, which is
    // why a palette change has to run this again.
    palette.setColor(QPalette::PlaceholderText, Theme::hint().resolved(this));
    // A transparent base lets the command bar's card show through behind the text.
    palette.setColor(QPalette::Base, Qt::transparent);
    m_urlField->setPalette(palette);
}

} // namespace quillora

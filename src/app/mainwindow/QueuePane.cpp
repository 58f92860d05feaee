// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/QueuePane.h"

#include "DownloadQueue.h"

#include "controls/EmptyStatePanel.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/GroupCard.h"
#include "mainwindow/JobRowOverlay.h"
#include "model/JobListModel.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace quillora {

// Paints the job list model's rows as cards and turns buttons, menus, keys and double clicks into
// work for the queue or the desktop. Buttons, single-row menus and double clicks carry a row's id
// into perform(), which looks it up again and serves the job or, through performOnGroup(), the
// list. From there act() keeps the jobs that allow the action and emits actionRequested or calls
// FileActions. Removing a selection or a whole list goes through removeJobs(), which may ask
// first. Menus and dialogs keep ids, not pointers, because the model can change while they are
// open.
QueuePane::QueuePane(JobListModel& jobs, FileActions& files, QWidget* parent)
    : QWidget(parent)
    , m_jobs(jobs)
    , m_files(files)
{
    setObjectName(QStringLiteral("queuePane"));
    // Paste is Command-V on a Mac and Ctrl+V everywhere else; the key caps say what the keyboard says.
#ifdef Q_OS_MACOS
    const QStringList pasteKeys { QStringLiteral("\u2318"), QStringLiteral("V") };
#else
    const QStringList pasteKeys { QStringLiteral("Ctrl"), QStringLiteral("V") };
#endif
    m_emptyView = new EmptyStatePanel(QStringLiteral("arrow.down"), tr("Ready when you are"),
        tr("Paste a link from YouTube, Vimeo, a live stream, or almost any video site, then press Download."),
        { { pasteKeys, tr("Paste") }, { { QStringLiteral("\u21A9") }, tr("Download") } });
    m_emptyView->setObjectName(QStringLiteral("queueEmptyView"));

    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("queueList"));
    m_list->setAccessibleName(tr("Downloads"));
    m_delegate = new JobCardDelegate(m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(&m_jobs);
    m_overlay = std::make_unique<JobRowOverlay>(*m_list, *m_delegate);
    m_list->setOverlay(m_overlay.get());
    // A list's header has no job under JobRole, so the null check keeps it out of the animation.
    m_list->setAnimated([](const QModelIndex& index) {
        const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
        return job != nullptr && JobCardDelegate::animates(*job);
    });
    // The roles are compared as a whole list: a progress change that arrives together with another
    // role matches neither case and gets the null rectangle.
    m_list->setChangedPart([this](const QModelIndex& index, const QRect& itemRect, const QList<int>& roles) {
        // New progress figures change the bar and the line beside it; a frame of the animation the bar and the badge.
        const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
        if (job == nullptr) {
            // A list's header: an item's progress moves its combined bar and figure.
            if (roles == QList<int> { JobListModel::ProgressRole })
                return GroupCard::progressRowRect(itemRect).toAlignedRect().adjusted(-1, -1, 1, 1);
            return QRect();
        }
        // toAlignedRect() rounds outwards and one more pixel is added on each side: a bar at
        // (20.5, 10.4) sized 100 by 4 becomes (20, 10) sized 101 by 5, then (19, 9) sized 103 by
        // 7.
        const QRectF progressRow = JobCardDelegate::progressRowRect(itemRect);
        if (roles == QList<int> { JobListModel::ProgressRole })
            return progressRow.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (roles == QList<int> { CardListView::animationFrameRole }) {
            // The bar sweeps; a live badge pulses as well.
            const QRectF moving = job->state == JobState::recording
                ? progressRow.united(m_delegate->layoutFor(itemRect, *job, QString()).badge)
                : progressRow;
            return moving.toAlignedRect().adjusted(-1, -1, 1, 1);
        }
        return QRect();
    });
    connect(m_overlay.get(), &JobRowOverlay::triggered, this, &QueuePane::perform);
    // The menu is null for a row with neither job nor group. exec() blocks until the menu closes,
    // so the pointer can own the menu for just that long.
    connect(m_list, &CardListView::contextMenuRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        if (const std::unique_ptr<QMenu> menu = makeContextMenu(index))
            menu->exec(at);
    });
    // A list's header folds and unfolds on a double click, as a tree's branch does.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A job's row has no group, so a double click on it does nothing here.
        if (const auto* group = index.data(JobListModel::GroupRole).value<const JobListModel::Group*>())
            perform(JobCardDelegate::Action::toggleFold, group->group.id);
    });
    // The filter lets eventFilter() see the list's key presses before the list handles them.
    m_list->installEventFilter(this);

    // Both fill the pane; only one of them shows at a time.
    m_list->placeInWithEmptyPanel(*this, *m_emptyView);
}

QueuePane::~QueuePane()
{
    // The overlay is a member and dies before the QWidget base deletes its children, so the list
    // has to drop its plain pointer first or it would be left pointing at a deleted object.
    m_list->setOverlay(nullptr);
}

std::unique_ptr<QMenu> QueuePane::makeContextMenu(const DownloadJob& job)
{
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    for (const JobCardDelegate::MenuItem& item : JobCardDelegate::menuFor(job)) {
        if (item.action == JobCardDelegate::Action::remove)
            menu->addSeparator();
        // The action and id are captured by value, since the job may have changed or gone by the
        // time the item is chosen; perform() then finds the job afresh.
        menu->addAction(item.text, this, [this, action = item.action, id = job.id] { perform(action, id); });
    }
    addClearFinished(*menu);
    return menu;
}

std::unique_ptr<QMenu> QueuePane::makeContextMenu(const QModelIndex& index)
{
    if (const auto* group = index.data(JobListModel::GroupRole).value<const JobListModel::Group*>()) {
        auto menu = std::make_unique<QMenu>(tr("Actions"));
        for (const JobCardDelegate::MenuItem& item : GroupCard::menuFor(*group)) {
            if (item.action == JobCardDelegate::Action::remove)
                menu->addSeparator();
            menu->addAction(
                item.text, this, [this, action = item.action, id = group->group.id] { perform(action, id); });
        }
        addClearFinished(*menu);
        return menu;
    }
    const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
    if (job == nullptr)
        return nullptr;
    // Only a click inside the selection speaks for the selection: with three rows chosen, a click
    // on a fourth gets that row's own menu. What is counted is job ids, not rows.
    if (m_list->selectionModel()->isSelected(index)) {
        if (const QList<QUuid> chosen = selectedJobIds(); chosen.size() > 1)
            return makeSelectionMenu(chosen);
    }
    return makeContextMenu(*job);
}

// The entries that depend on a job's state appear only when at least one chosen job allows them:
// if two of four can be paused and none retried, the menu offers to pause 2 and has no Retry. The
// counts are taken while the menu is built; act() checks each job again when an entry is chosen.
std::unique_ptr<QMenu> QueuePane::makeSelectionMenu(const QList<QUuid>& ids)
{
    const auto count = [this, &ids](JobAction action) {
        return int(std::count_if(ids.begin(), ids.end(), [this, action](const QUuid& id) {
            const DownloadJob* job = m_jobs.job(id);
            return job != nullptr && canPerform(action, *job);
        }));
    };
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    const auto add = [&](JobAction action, const QString& text, const char* name) {
        // The ids are copied into the handler because it runs after this function has returned.
        // Remove takes its own path so that the question about running jobs is not skipped.
        QAction* item = menu->addAction(text, this, [this, action, ids] {
            if (action == JobAction::remove)
                removeJobs(ids);
            else
                act(action, ids);
        });
        item->setObjectName(QString::fromLatin1(name));
    };
    if (const int n = count(JobAction::pause); n > 0)
        add(JobAction::pause, tr("Pause %n Job(s)", nullptr, n), "pauseSelectionAction");
    if (const int n = count(JobAction::resume); n > 0)
        add(JobAction::resume, tr("Resume %n Job(s)", nullptr, n), "resumeSelectionAction");
    if (const int n = count(JobAction::cancel); n > 0)
        add(JobAction::cancel, tr("Stop %n Job(s)", nullptr, n), "stopSelectionAction");
    if (const int n = count(JobAction::retry); n > 0)
        add(JobAction::retry, tr("Retry %n Job(s)", nullptr, n), "retrySelectionAction");
    menu->addSeparator();
    add(JobAction::copyLink, tr("Copy %n Link(s)", nullptr, int(ids.size())), "copyLinksAction");
    if (const int n = count(JobAction::reveal); n > 0)
        add(JobAction::reveal, tr("Show %n File(s) in Folder", nullptr, n), "revealSelectionAction");
    menu->addSeparator();
    add(JobAction::remove, tr("Remove %n Job(s)", nullptr, int(ids.size())), "removeSelectionAction");
    addClearFinished(*menu);
    return menu;
}

void QueuePane::addClearFinished(QMenu& menu)
{
    menu.addSeparator();
    // Connected signal to signal: the pane only passes the wish on and removes nothing itself.
    QAction* clear = menu.addAction(tr("Clear Finished"), this, &QueuePane::clearFinishedRequested);
    clear->setObjectName(QStringLiteral("clearFinishedAction"));
}

QList<QUuid> QueuePane::selectedJobIds() const
{
    return m_jobs.jobIdsOf(m_list->selectionModel()->selectedIndexes());
}

void QueuePane::removeSelection()
{
    removeJobs(selectedJobIds());
}

// Emits the removal at once while at most one of the jobs is active, otherwise asks. Five ids with
// one active job go straight through; with two active ones the question opens. perform() need not
// come here for a single job, as one id can never reach two.
void QueuePane::removeJobs(const QList<QUuid>& ids)
{
    // While a question is open, further removals are dropped, so a repeated Delete key cannot
    // stack dialogs.
    if (ids.isEmpty() || m_removeConfirmation)
        return;
    const int running = int(std::count_if(ids.begin(), ids.end(), [this](const QUuid& id) {
        const DownloadJob* job = m_jobs.job(id);
        return job != nullptr && isActive(job->state);
    }));
    if (running <= 1) {
        Q_EMIT actionRequested(JobAction::remove, ids);
        return;
    }
    // Window-modal and asynchronous, like every question of the window; the answer names the jobs, and the queue
    // passes over any that went meanwhile.
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("removeConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(tr("Remove Jobs"));
    box->setText(tr("Remove %n job(s) from the queue?", nullptr, int(ids.size())));
    box->setInformativeText(tr("%n of them are downloading. They will be stopped, and what they have downloaded so far "
                               "will be deleted.",
        nullptr, running));
    QPushButton* remove = box->addButton(tr("Remove"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("removeButton"));
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(remove);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::WindowModal);
    // The button pointer is only compared, never followed. Cancel and Escape differ from it and so
    // send nothing. The ids are a copy, as the caller's list is gone by the time the answer comes.
    connect(box, &QMessageBox::buttonClicked, this, [this, remove, ids](QAbstractButton* clicked) {
        if (clicked == remove)
            Q_EMIT actionRequested(JobAction::remove, ids);
    });
    // Closing deletes the box only later, from the event loop. Clearing the pointer here lets the
    // next removal ask again without waiting for that.
    connect(box, &QMessageBox::finished, this, [this] { m_removeConfirmation = nullptr; });
    m_removeConfirmation = box;
    box->open();
}

// Jobs that are gone or do not allow the action are dropped first; if none remain, nothing
// happens. Of three ids with one gone and one refused, a single id goes on. The job pointers are
// used only within this call; the signal carries ids.
void QueuePane::act(JobAction action, const QList<QUuid>& ids)
{
    std::vector<const DownloadJob*> allowed;
    for (const QUuid& id : ids) {
        const DownloadJob* job = m_jobs.job(id);
        if (job != nullptr && canPerform(action, *job))
            allowed.push_back(job);
    }
    if (allowed.empty())
        return;
    // Open and reveal are allowed only for jobs with files, so each of them has a first one.
    const auto each = [&allowed](auto text) {
        QStringList texts;
        for (const DownloadJob* job : allowed)
            texts.append(text(*job));
        return texts;
    };
    const auto firstFile = [](const DownloadJob& job) { return job.outputFiles.first(); };
    switch (action) {
    case JobAction::copyLink:
        FileActions::copyPlainText(each([](const DownloadJob& job) { return job.url; }).join(u'\n'));
        return;
    case JobAction::reveal:
        m_files.revealEach(each(firstFile));
        return;
    // Only the first allowed job's file is opened, however many ids were given, whereas reveal
    // passes on one file per job.
    case JobAction::open:
        m_files.open(firstFile(*allowed.front()));
        return;
    // perform() handles these for a single job, through the clipboard and listItemsChosen; neither
    // goes out as actionRequested.
    case JobAction::copyError:
    case JobAction::chooseItems:
        return;
    default: {
        QList<QUuid> chosen;
        for (const DownloadJob* job : allowed)
            chosen.append(job->id);
        Q_EMIT actionRequested(action, chosen);
        return;
    }
    }
}

bool QueuePane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete with a modifier goes on to the list. A plain Delete is consumed even when nothing
        // is chosen, as removeJobs() ignores an empty list.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelection();
            return true;
        }
        // Left and Right fold and unfold a list's header, as they do a tree's branch (mirrored right to left).
        const QModelIndex current = m_list->currentIndex();
        // Without a current row the index is invalid and its data converts to a null pointer, so
        // the key goes on to the list.
        const auto* group = current.data(JobListModel::GroupRole).value<const JobListModel::Group*>();
        if (group != nullptr && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            && key->modifiers() == Qt::NoModifier) {
            // Left to right, Left gives true and folds while Right gives false and unfolds; right
            // to left, the two swap. This sets a fixed state instead of toggling, so pressing the
            // same key again does not reverse it.
            const bool towardsStart = (key->key() == Qt::Key_Left) == (m_list->layoutDirection() == Qt::LeftToRight);
            m_jobs.setFolded(group->group.id, towardsStart);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QueuePane::askHowMany(const DownloadJob& job)
{
    const int available = int(job.pendingItems.size());
    // With no items the range below would run from 1 to 0, so there is nothing to ask.
    if (available == 0)
        return;
    // Window-modal and asynchronous: the queue goes on while the question waits, and the answer names the job, which
    // may have been cancelled meanwhile (the queue then ignores the choice).
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("listCountDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Download Part of the List"));
    const QString list = job.displayTitle();
    dialog->setLabelText(tr("How many items of “%1” should be downloaded, starting with the first?").arg(list));
    dialog->setInputMode(QInputDialog::IntInput);
    // The range is set before the value because the spin box clamps to the range in force, which
    // by default ends at 99.
    dialog->setIntRange(1, available);
    // A list shorter than the threshold starts at its full length: three items under a larger
    // threshold give 3.
    dialog->setIntValue(std::min(available, DownloadQueue::listConfirmationThreshold));
    dialog->setOkButtonText(tr("Download"));
    dialog->setWindowModality(Qt::WindowModal);
    // This signal comes only when the dialog is accepted; cancelling sends nothing and the list
    // goes on waiting.
    connect(dialog, &QInputDialog::intValueSelected, this,
        [this, id = job.id](int count) { Q_EMIT listItemsChosen(id, count); });
    dialog->open();
}

void QueuePane::perform(JobCardDelegate::Action action, const QUuid& id)
{
    const DownloadJob* job = m_jobs.job(id);
    // The id is tried as a job first and as a group second; when it is neither, the row has gone
    // and the action lapses.
    if (job == nullptr) {
        if (const JobListModel::Group* group = m_jobs.group(id))
            performOnGroup(action, *group);
        return;
    }
    switch (action) {
    case JobCardDelegate::Action::downloadAll:
        Q_EMIT listItemsChosen(id, std::nullopt);
        break;
    case JobCardDelegate::Action::downloadFirst:
        Q_EMIT listItemsChosen(id, DownloadQueue::listConfirmationThreshold);
        break;
    case JobCardDelegate::Action::downloadSome:
        askHowMany(*job);
        break;
    case JobCardDelegate::Action::copyError:
        // The detailed error text wins over the short message; with neither, the clipboard stays
        // as it was.
        if (const std::optional<QString> text = job->errorDetail ? job->errorDetail : job->errorMessage)
            FileActions::copyPlainText(*text);
        break;
    case JobCardDelegate::Action::toggleFold:
        break;
    default:
        // Actions without a queue counterpart give no value here and do nothing.
        if (const std::optional<JobAction> queueAction = JobCardDelegate::jobAction(action))
            act(*queueAction, { id });
        break;
    }
}

void QueuePane::performOnGroup(JobCardDelegate::Action action, const JobListModel::Group& group)
{
    const QList<QUuid> items(group.items.begin(), group.items.end());
    switch (action) {
    case JobCardDelegate::Action::toggleFold:
        m_jobs.setFolded(group.group.id, !group.folded);
        return;
    case JobCardDelegate::Action::copyLink:
        // Copies the list's own link, not one link for each item.
        FileActions::copyPlainText(group.group.url);
        return;
    case JobCardDelegate::Action::remove:
        removeJobs(items);
        return;
    case JobCardDelegate::Action::retry: {
        // Retry Failed: the items that failed, not those stopped on purpose.
        QList<QUuid> failed;
        for (const QUuid& id : items) {
            const DownloadJob* item = m_jobs.job(id);
            // Skipped items count as failed here: of five items with two failed and one skipped,
            // three ids go on to act(), which still drops any that cannot be retried.
            if (item != nullptr && (item->state == JobState::failed || item->state == JobState::skipped))
                failed.append(id);
        }
        act(JobAction::retry, failed);
        return;
    }
    default:
        // The action is offered to the whole list, and act() narrows it to the items that allow
        // it.
        if (const std::optional<JobAction> queueAction = JobCardDelegate::jobAction(action))
            act(*queueAction, items);
        return;
    }
}

} // namespace quillora

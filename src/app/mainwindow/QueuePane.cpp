// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/QueuePane.h"

#include "DownloadQueue.h"

#include "controls/EmptyStatePanel.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/JobRowOverlay.h"
#include "model/JobListModel.h"

#include <QInputDialog>
#include <QMenu>

namespace quillora {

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
    m_list->setAnimated([](const QModelIndex& index) {
        const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
        return job != nullptr && JobCardDelegate::animates(*job);
    });
    m_list->setChangedPart([this](const QModelIndex& index, const QRect& itemRect, const QList<int>& roles) {
        // New progress figures change the bar and the line beside it; a frame of the animation the bar and the badge.
        const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
        if (job == nullptr)
            return QRect();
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
    connect(m_list, &CardListView::contextMenuRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
        if (job == nullptr)
            return;
        const std::unique_ptr<QMenu> menu = makeContextMenu(*job);
        menu->exec(at);
    });

    // Both fill the pane; only one of them shows at a time.
    m_list->placeInWithEmptyPanel(*this, *m_emptyView);
}

QueuePane::~QueuePane()
{
    m_list->setOverlay(nullptr);
}

std::unique_ptr<QMenu> QueuePane::makeContextMenu(const DownloadJob& job)
{
    auto menu = std::make_unique<QMenu>(tr("Actions"));
    for (const JobCardDelegate::MenuItem& item : JobCardDelegate::menuFor(job)) {
        if (item.action == JobCardDelegate::Action::remove)
            menu->addSeparator();
        menu->addAction(item.text, this, [this, action = item.action, id = job.id] { perform(action, id); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("Clear Finished"), this, &QueuePane::clearFinishedRequested);
    clear->setObjectName(QStringLiteral("clearFinishedAction"));
    return menu;
}

void QueuePane::askHowMany(const DownloadJob& job)
{
    const int available = int(job.pendingItems.size());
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
    dialog->setIntRange(1, available);
    dialog->setIntValue(std::min(available, DownloadQueue::listConfirmationThreshold));
    dialog->setOkButtonText(tr("Download"));
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QInputDialog::intValueSelected, this,
        [this, id = job.id](int count) { Q_EMIT listItemsChosen(id, count); });
    dialog->open();
}

void QueuePane::perform(JobCardDelegate::Action action, const QUuid& id)
{
    const DownloadJob* job = m_jobs.job(id);
    if (job == nullptr)
        return;
    switch (action) {
    case JobCardDelegate::Action::cancel:
        Q_EMIT cancelRequested(id);
        break;
    case JobCardDelegate::Action::retry:
        Q_EMIT retryRequested(id);
        break;
    case JobCardDelegate::Action::pause:
        Q_EMIT pauseRequested(id);
        break;
    case JobCardDelegate::Action::resume:
        Q_EMIT resumeRequested(id);
        break;
    case JobCardDelegate::Action::downloadAll:
        Q_EMIT listItemsChosen(id, std::nullopt);
        break;
    case JobCardDelegate::Action::downloadFirst:
        Q_EMIT listItemsChosen(id, DownloadQueue::listConfirmationThreshold);
        break;
    case JobCardDelegate::Action::downloadSome:
        askHowMany(*job);
        break;
    case JobCardDelegate::Action::remove:
        Q_EMIT removeRequested(id);
        break;
    case JobCardDelegate::Action::open:
        if (!job->outputFiles.isEmpty())
            m_files.open(job->outputFiles.first());
        break;
    case JobCardDelegate::Action::reveal:
        if (!job->outputFiles.isEmpty())
            m_files.reveal(job->outputFiles.first());
        break;
    case JobCardDelegate::Action::copyLink:
        FileActions::copyPlainText(job->url);
        break;
    case JobCardDelegate::Action::copyError:
        if (const std::optional<QString> text = job->errorDetail ? job->errorDetail : job->errorMessage)
            FileActions::copyPlainText(*text);
        break;
    }
}

} // namespace quillora

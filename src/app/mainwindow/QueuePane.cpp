#include "mainwindow/QueuePane.h"

#include "controls/EmptyStatePanel.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/JobRowView.h"
#include "mainwindow/ListReload.h"

#include <QGridLayout>

namespace quillora {

QueuePane::QueuePane(FileActions& files, QWidget* parent)
    : QWidget(parent)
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

    // Both fill the pane; only one of them shows at a time.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 0, 0);
    layout->addWidget(m_emptyView, 0, 0);
    reload({});
}

void QueuePane::reload(const std::vector<DownloadJob>& jobs)
{
    m_emptyView->setVisible(jobs.empty());
    m_list->setVisible(!jobs.empty());

    QHash<QUuid, JobRowView*> rowsByID;
    QList<QWidget*> rows;
    qsizetype newRows = 0;
    rows.reserve(qsizetype(jobs.size()));
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (rowsByID.contains(job->id)) {
            continue; // one card per job, even if a list ever named it twice
        }
        JobRowView* row = m_rowsByID.take(job->id);
        if (row == nullptr) {
            row = new JobRowView(*job, m_files);
            ++newRows;
            connect(row, &JobRowView::cancelRequested, this, &QueuePane::cancelRequested);
            connect(row, &JobRowView::retryRequested, this, &QueuePane::retryRequested);
            connect(row, &JobRowView::removeRequested, this, &QueuePane::removeRequested);
        } else {
            row->update(*job);
        }
        rowsByID.insert(job->id, row);
        rows.append(row);
    }
    ListReload::setRows(*m_list, rows, newRows);
    // What is left belonged to jobs that are gone; the list has let go of them. Later, not now: one of them may be
    // the row whose button brought this reload about.
    for (JobRowView* gone : std::as_const(m_rowsByID)) {
        gone->deleteLater();
    }
    m_rowsByID = std::move(rowsByID);
}

QList<JobRowView*> QueuePane::rows() const
{
    QList<JobRowView*> rows;
    for (QWidget* row : m_list->rows()) {
        rows.append(static_cast<JobRowView*>(row));
    }
    return rows;
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/JobListModel.h"

#include "text/JobText.h"

#include <algorithm>

namespace quillora {

namespace {

bool createdEarlier(const DownloadJob& a, const DownloadJob& b)
{
    return a.createdAt < b.createdAt;
}

} // namespace

JobListModel::JobListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

const DownloadJob* JobListModel::job(const QUuid& id) const
{
    const auto found = m_positions.constFind(id);
    return found == m_positions.cend() ? nullptr : &m_jobs[*found];
}

int JobListModel::rowOf(const QUuid& id) const
{
    const auto found = m_positions.constFind(id);
    return found == m_positions.cend() ? -1 : rowAt(*found);
}

void JobListModel::reset(std::vector<DownloadJob> jobs)
{
    beginResetModel();
    // A list that names a job twice keeps its last copy, in the place of the first.
    QHash<QUuid, std::size_t> seen;
    std::vector<DownloadJob> unique;
    unique.reserve(jobs.size());
    for (DownloadJob& job : jobs) {
        if (const auto found = seen.constFind(job.id); found != seen.cend()) {
            unique[*found] = std::move(job);
            continue;
        }
        seen.insert(job.id, unique.size());
        unique.push_back(std::move(job));
    }
    std::stable_sort(unique.begin(), unique.end(), createdEarlier);
    m_jobs = std::move(unique);
    m_positions.clear();
    m_positions.reserve(qsizetype(m_jobs.size()));
    reindexFrom(0);
    m_activeCount = int(
        std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const DownloadJob& job) { return isActive(job.state); }));
    endResetModel();
}

void JobListModel::apply(const QueueChange& change)
{
    for (const DownloadJob& job : change.jobs) {
        if (const auto found = m_positions.constFind(job.id); found != m_positions.cend())
            replace(*found, job);
        else
            insert(job);
    }
    for (const QUuid& id : change.removed)
        erase(id);
}

void JobListModel::insert(const DownloadJob& job)
{
    // After every job created at the same moment or earlier: new jobs land on top, in the order they came.
    const auto place = std::upper_bound(m_jobs.begin(), m_jobs.end(), job, createdEarlier);
    const auto position = std::size_t(place - m_jobs.begin());
    const int row = int(m_jobs.size() - position);
    beginInsertRows({}, row, row);
    m_jobs.insert(place, job);
    reindexFrom(position);
    if (isActive(job.state))
        ++m_activeCount;
    endInsertRows();
}

void JobListModel::replace(std::size_t position, const DownloadJob& job)
{
    DownloadJob& held = m_jobs[position];
    m_activeCount += int(isActive(job.state)) - int(isActive(held.state));
    // Most changes of a running job are new progress figures; saying so lets a view repaint just those.
    DownloadJob withNewProgress = held;
    withNewProgress.progress = job.progress;
    const bool progressOnly = withNewProgress == job;
    held = job;
    const QModelIndex changed = index(rowAt(position));
    if (progressOnly)
        Q_EMIT dataChanged(changed, changed, { ProgressRole });
    else
        Q_EMIT dataChanged(changed, changed);
}

void JobListModel::erase(const QUuid& id)
{
    const auto found = m_positions.constFind(id);
    if (found == m_positions.cend())
        return;
    const std::size_t position = *found;
    const int row = rowAt(position);
    beginRemoveRows({}, row, row);
    if (isActive(m_jobs[position].state))
        --m_activeCount;
    m_positions.erase(found);
    m_jobs.erase(m_jobs.begin() + std::ptrdiff_t(position));
    reindexFrom(position);
    endRemoveRows();
}

void JobListModel::reindexFrom(std::size_t position)
{
    for (std::size_t i = position; i < m_jobs.size(); ++i)
        m_positions.insert(m_jobs[i].id, i);
}

int JobListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_jobs.size());
}

QVariant JobListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const DownloadJob& job = jobAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return job.displayTitle();
    case Qt::AccessibleTextRole:
        return JobText::accessibleText(job);
    case JobRole:
        return QVariant::fromValue(&job);
    case ProgressRole:
        return QVariant::fromValue(job.progress.downloadedBytes);
    default:
        return {};
    }
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/JobListModel.h"

#include "JobAction.h"
#include "text/JobText.h"

#include <algorithm>

namespace quillora {

namespace {

// Turns the queue's jobs into rows for a list view, with the jobs of one group under a header that
// can be folded. Jobs are held oldest first in m_jobs; buildRows() derives the groups and the
// newest-first rows from them, and showRows() moves the views from the old rows to the new ones in
// small steps. reset() starts over, while apply() merges a change and rebuilds the rows only when
// jobs come, go or change place. Lookups by id go through index maps, which must be rebuilt
// whenever the vector behind them shifts.
bool isFailure(JobState state)
{
    return state == JobState::failed || state == JobState::skipped;
}

bool createdEarlier(const DownloadJob& a, const DownloadJob& b)
{
    return a.createdAt < b.createdAt;
}

} // namespace

QString JobListModel::Group::title() const
{
    return group.title && !group.title->isEmpty() ? *group.title : group.url;
}

JobListModel::JobListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

// The pointer goes into m_jobs, so it holds only until jobs are next added, removed or reset.
const DownloadJob* JobListModel::job(const QUuid& id) const
{
    const auto found = m_positions.constFind(id);
    return found == m_positions.cend() ? nullptr : &m_jobs[*found];
}

// Gives -1 for an unknown job and also for one hidden in a folded group.
int JobListModel::rowOf(const QUuid& id) const
{
    return m_jobRows.value(id, -1);
}

// The pointer goes into m_groups, which buildRows() replaces as a whole.
const JobListModel::Group* JobListModel::group(const QUuid& id) const
{
    const auto found = m_groups.constFind(id);
    return found == m_groups.cend() ? nullptr : &*found;
}

int JobListModel::rowOfGroup(const QUuid& id) const
{
    return m_headerRows.value(id, -1);
}

void JobListModel::setFolded(QUuid group, bool folded)
{
    // An unknown group, or one already in the wanted state, changes nothing and sends no signal.
    if (!m_groups.contains(group) || m_folded.contains(group) == folded)
        return;
    if (folded)
        m_folded.insert(group);
    else
        m_folded.remove(group);
    // m_folded has to change first, because buildRows() reads it to decide which items get rows.
    showRows(buildRows());
    // The header's own row stays where it is, so showRows() says nothing about it; its fold state
    // has to be announced here.
    headerChanged(group);
}

QList<QUuid> JobListModel::jobIdsOf(const QModelIndexList& indexes) const
{
    // A set, because a header and one of its own items may both be selected, and the item must
    // come out once.
    QSet<QUuid> chosen;
    for (const QModelIndex& index : indexes) {
        // An index of another model, such as a proxy's, has row numbers that mean nothing here.
        if (!index.isValid() || index.model() != this || index.row() >= rowCount())
            continue;
        const Row& row = m_rows[std::size_t(index.row())];
        if (!row.header) {
            chosen.insert(row.id);
        } else if (const Group* found = group(row.id)) {
            for (const QUuid& item : found->items)
                chosen.insert(item);
        }
    }
    // In the order the queue holds them, which is the list's order within a group.
    QList<QUuid> ids;
    ids.reserve(chosen.size());
    for (const DownloadJob& each : m_jobs) {
        if (chosen.contains(each.id))
            ids.append(each.id);
    }
    return ids;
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
    // Must come before buildRows(), which sums up the groups by looking jobs up through
    // m_positions.
    reindexJobs();
    m_activeCount = int(
        std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const DownloadJob& job) { return isActive(job.state); }));
    m_rows = buildRows();
    reindexRows();
    endResetModel();
}

// Changed jobs are merged first, then removals, and only then are rows and sums brought up to
// date, so the rows are rebuilt at most once however many jobs the change holds.
void JobListModel::apply(const QueueChange& change)
{
    bool structural = false;
    QSet<QUuid> touchedGroups; // their sums change: counted again
    QSet<QUuid> progressedGroups; // only a running item's figures moved: the combined bar follows it
    for (const DownloadJob& job : change.jobs) {
        const auto found = m_positions.constFind(job.id);
        if (found == m_positions.cend()) {
            // After every job created at the same moment or earlier: new jobs land on top, in the order they came.
            const auto place = std::upper_bound(m_jobs.begin(), m_jobs.end(), job, createdEarlier);
            const auto position = std::size_t(place - m_jobs.begin());
            m_jobs.insert(place, job);
            // Only jobs from the new one onwards have shifted. Inserting at 2 among five jobs
            // moves the old 2, 3 and 4 to 3, 4 and 5, and insert() overwrites their entries.
            for (std::size_t i = position; i < m_jobs.size(); ++i)
                m_positions.insert(m_jobs[i].id, i);
            if (isActive(job.state))
                ++m_activeCount;
            structural = true;
            continue;
        }
        DownloadJob& held = m_jobs[*found];
        if (held.group != job.group || held.createdAt != job.createdAt)
            structural = true;
        // The difference covers every case: a job that stops being active adds 0 - 1, one that
        // becomes active adds 1 - 0, and otherwise nothing changes.
        m_activeCount += int(isActive(job.state)) - int(isActive(held.state));
        // Most changes of a running job are new progress figures; saying so lets a view repaint just those.
        DownloadJob withNewProgress = held;
        withNewProgress.progress = job.progress;
        // The old job with the new progress put in equals the new job only if nothing else
        // differs.
        const bool progressOnly = withNewProgress == job;
        // Read before `held` is overwritten on the next line, since the group's bar needs the old
        // fraction.
        const double fractionBefore = held.progress.fraction().value_or(0.0);
        held = job;
        // In a list of 4 items, one going from 0.2 to 0.6 adds 0.4 / 4 = 0.1. Items that are not
        // active take the other branch and are summed afresh, because summarize() counts a
        // completed one as whole whatever its figures say.
        if (job.group && progressOnly && isActive(job.state)) {
            // A progress line of one item moves the list's bar by its share; nothing else of the list changes.
            if (const auto group = m_groups.find(job.group->id); group != m_groups.end() && !group->items.empty())
                group->progress
                    += (job.progress.fraction().value_or(0.0) - fractionBefore) / double(group->items.size());
            progressedGroups.insert(job.group->id);
        } else if (job.group) {
            touchedGroups.insert(job.group->id);
        }
        // A job in a folded group has no row, so only its header is told.
        if (const int row = rowOf(job.id); row >= 0) {
            const QModelIndex changed = index(row);
            if (progressOnly)
                Q_EMIT dataChanged(changed, changed, { ProgressRole });
            else
                Q_EMIT dataChanged(changed, changed);
        }
    }
    QSet<QUuid> removed;
    // Jobs are only marked here and erased after the loop, because job() relies on positions that
    // erasing would shift. Ids not held are ignored.
    for (const QUuid& id : change.removed) {
        if (const DownloadJob* gone = job(id)) {
            removed.insert(id);
            if (isActive(gone->state))
                --m_activeCount;
            if (gone->group)
                touchedGroups.insert(gone->group->id);
        }
    }
    if (!removed.isEmpty()) {
        std::erase_if(m_jobs, [&removed](const DownloadJob& job) { return removed.contains(job.id); });
        reindexJobs();
        structural = true;
    }
    // buildRows() sums up every group again, so the touched ones need separate counting only when
    // the rows stay as they are.
    if (structural) {
        showRows(buildRows());
    } else {
        for (const QUuid& id : std::as_const(touchedGroups)) {
            if (const auto found = m_groups.find(id); found != m_groups.end())
                summarize(*found);
        }
    }
    // Headers are announced last, once sums and row numbers are both current. A group that has
    // gone has no row and is skipped.
    for (const QUuid& id : std::as_const(touchedGroups))
        headerChanged(id);
    for (const QUuid& id : std::as_const(progressedGroups)) {
        // A touched group has just been announced with all its roles, so a progress signal would
        // add nothing.
        if (const int row = rowOfGroup(id); row >= 0 && !touchedGroups.contains(id)) {
            const QModelIndex changed = index(row);
            Q_EMIT dataChanged(changed, changed, { ProgressRole });
        }
    }
}

// Besides returning the rows, this replaces m_groups and forgets folds of vanished groups, so the
// result must go on to m_rows, directly or through showRows(). It needs m_positions to match
// m_jobs.
std::vector<JobListModel::Row> JobListModel::buildRows()
{
    // The queue's order (oldest first, a list's items in the list's order) gives every group its items in order.
    QHash<QUuid, Group> groups;
    for (const DownloadJob& each : m_jobs) {
        if (!each.group)
            continue;
        Group& found = groups[each.group->id];
        // The group's own details are taken from its oldest item.
        if (found.items.empty())
            found.group = *each.group;
        found.items.push_back(each.id);
    }
    // Without this, m_folded would keep the ids of groups that no longer exist.
    m_folded.removeIf([&groups](const QUuid& id) { return !groups.contains(id); });
    for (auto each = groups.begin(); each != groups.end(); ++each) {
        each->folded = m_folded.contains(each.key());
        summarize(*each);
    }
    std::vector<Row> rows;
    // The most there can be: one row for each job and one header for each group. Folding only
    // makes it fewer.
    rows.reserve(m_jobs.size() + std::size_t(groups.size()));
    QSet<QUuid> placed;
    // Newest first; a group stands where its newest item would.
    for (auto each = m_jobs.crbegin(); each != m_jobs.crend(); ++each) {
        // Take A, B, C and D created in that order, with B and D in group G. Walking back, D
        // places G's header with B and D under it, C follows, B is skipped because G is placed,
        // and A comes last: G, B, D, C, A. Folded, it is G, C, A.
        if (!each->group) {
            rows.push_back({ each->id, false });
            continue;
        }
        const QUuid& id = each->group->id;
        if (placed.contains(id))
            continue;
        placed.insert(id);
        rows.push_back({ id, true });
        const Group& members = groups[id];
        if (!members.folded) {
            for (const QUuid& item : members.items)
                rows.push_back({ item, false });
        }
    }
    m_groups = std::move(groups);
    return rows;
}

// Removing and inserting in runs, instead of resetting, lets views keep their selection and scroll
// position. m_rows is changed between each begin and end call, so it agrees with what the views
// have been told at every step.
void JobListModel::showRows(std::vector<Row> rows)
{
    // Headers and jobs are kept apart, so a group's id is never taken for a job's.
    QSet<QUuid> jobs;
    QSet<QUuid> headers;
    for (const Row& row : rows)
        (row.header ? headers : jobs).insert(row.id);
    const auto stays = [&](const Row& row) { return (row.header ? headers : jobs).contains(row.id); };

    // The rows that go, in runs from the bottom up, so every run's place is still what the views know.
    for (int last = int(m_rows.size()) - 1; last >= 0;) {
        if (stays(m_rows[std::size_t(last)])) {
            --last;
            continue;
        }
        // With rows A, B, C, D of which A and D stay, the run grows from C back to B and rows 1 to
        // 2 go in one step.
        int first = last;
        while (first > 0 && !stays(m_rows[std::size_t(first - 1)]))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        // Done before endRemoveRows(), because a view may ask for rowOf() as soon as it hears the
        // signal.
        reindexRows();
        endRemoveRows();
        last = first - 1;
    }

    // The rows that stay keep their order (jobs never move), so the new rows go in between them in runs. Should they
    // not, the views start afresh.
    std::size_t kept = 0;
    // Counts how many old rows turn up in the new list in the same order. With B, D kept and A, B,
    // C, D wanted, both are found, so insertions alone are enough.
    for (const Row& row : rows) {
        if (kept < m_rows.size() && m_rows[kept] == row)
            ++kept;
    }
    if (kept != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        reindexRows();
        endResetModel();
        return;
    }
    // Everything before `first` already matches, so a row has the same number in both lists. From
    // B, D to A, B, C, D: A goes in at 0, B matches, C goes in at 2, D matches.
    for (std::size_t first = 0; first < rows.size();) {
        if (first < m_rows.size() && m_rows[first] == rows[first]) {
            ++first;
            continue;
        }
        std::size_t end = first;
        // The run ends at the next row that stays, or at the end of the new list when no kept row
        // is left.
        while (end < rows.size() && !(first < m_rows.size() && rows[end] == m_rows[first]))
            ++end;
        beginInsertRows({}, int(first), int(end) - 1);
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(first), rows.begin() + std::ptrdiff_t(first),
            rows.begin() + std::ptrdiff_t(end));
        reindexRows();
        endInsertRows();
        first = end;
    }
}

// Jobs in folded groups are not in m_rows, so they get no entry and rowOf() gives -1 for them.
void JobListModel::reindexRows()
{
    m_jobRows.clear();
    m_headerRows.clear();
    m_jobRows.reserve(qsizetype(m_rows.size()));
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        (m_rows[row].header ? m_headerRows : m_jobRows).insert(m_rows[row].id, int(row));
}

// Needed after every change to m_jobs that can shift positions; job() trusts the stored position
// without checking it.
void JobListModel::reindexJobs()
{
    m_positions.clear();
    m_positions.reserve(qsizetype(m_jobs.size()));
    for (std::size_t i = 0; i < m_jobs.size(); ++i)
        m_positions.insert(m_jobs[i].id, i);
}

void JobListModel::summarize(Group& group) const
{
    // Everything is counted from zero, so calling this again for the same group gives the same
    // sums.
    group.completed = group.failed = group.active = group.waiting = group.stopped = 0;
    group.pausable = group.resumable = group.cancellable = group.retryable = 0;
    double done = 0.0;
    for (const QUuid& id : group.items) {
        const DownloadJob* item = job(id);
        if (item == nullptr)
            continue;
        group.pausable += int(canPerform(JobAction::pause, *item));
        group.resumable += int(canPerform(JobAction::resume, *item));
        group.cancellable += int(canPerform(JobAction::cancel, *item));
        // Retry counts only for failed and skipped items, even if the action can be performed on
        // items in another state.
        group.retryable += int(canPerform(JobAction::retry, *item) && isFailure(item->state));
        switch (item->state) {
        case JobState::completed:
            ++group.completed;
            done += 1.0;
            break;
        case JobState::failed:
        case JobState::skipped:
            ++group.failed;
            break;
        case JobState::queued:
            ++group.waiting;
            break;
        case JobState::paused:
        case JobState::interrupted:
        case JobState::cancelled:
        case JobState::awaitingChoice:
            ++group.stopped;
            break;
        // Any state not named above counts as active, and so would a new one added to the enum.
        default:
            ++group.active;
            done += item->progress.fraction().value_or(0.0);
            break;
        }
    }
    // One item completed, one at 0.5 and two waiting give 1.5 / 4 = 0.375. Failed and stopped
    // items add nothing but still count in the divisor, so a list with a failure does not reach 1.
    group.progress = group.items.empty() ? 0.0 : done / double(group.items.size());
}

void JobListModel::headerChanged(const QUuid& group)
{
    if (const int row = rowOfGroup(group); row >= 0) {
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }
}

int JobListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant JobListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    if (row.header) {
        const Group* found = group(row.id);
        if (found == nullptr)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return found->title();
        case Qt::AccessibleTextRole:
            return QString(found->title() + u", "
                + JobText::groupSummary(found->count(), found->completed, found->failed, found->active));
        case GroupRole:
            // A pointer into m_groups, so a view must read it afresh after a change and not keep
            // it.
            return QVariant::fromValue(found);
        default:
            // Headers give nothing for ProgressRole although apply() names it in their signal;
            // there it only says what to repaint, and the figure itself is in the group.
            return {};
        }
    }
    const DownloadJob* held = job(row.id);
    if (held == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return held->displayTitle();
    case Qt::AccessibleTextRole:
        return JobText::accessibleText(*held);
    case JobRole:
        // A pointer into m_jobs, with the same short life as what job() returns.
        return QVariant::fromValue(held);
    case ProgressRole:
        return QVariant::fromValue(held->progress.downloadedBytes);
    default:
        return {};
    }
}

} // namespace quillora

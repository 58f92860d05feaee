// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AppModel.h"

#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "LinkIntake.h"
#include "SettingsStore.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

namespace quillora {

// Lets the queue's thread reach the model without holding it: the model clears the pointer when it goes away, and
// posting happens under the same lock, so a post never races with the destructor.
//
// Snapshots and changes travel together and in order: while one delivery is waiting for the GUI thread, later changes
// are merged into it, and a snapshot replaces whatever it waited to deliver (the snapshot already holds it). Deliveries
// come at most every 100 ms (ten times a second), so a burst of progress lines costs the GUI thread one delivery,
// however fast they come.
class AppModel::Relay : public std::enable_shared_from_this<Relay> {
public:
    explicit Relay(AppModel* model)
        : m_model(model)
    { }

    void postSnapshot(QueueSnapshot snapshot)
    {
        std::lock_guard lock(m_mutex);
        m_snapshot = std::move(snapshot);
        m_change = {};
        scheduleDelivery();
    }

    void postChange(QueueChange change)
    {
        std::lock_guard lock(m_mutex);
        m_change.merge(std::move(change));
        scheduleDelivery();
    }

    // Runs `call` on the GUI thread with the model, unless the model is gone by then.
    void postCall(std::function<void(AppModel&)> call)
    {
        std::lock_guard lock(m_mutex);
        if (!m_model)
            return;
        AppModel* model = m_model;
        QMetaObject::invokeMethod(
            model, [model, call = std::move(call)] { call(*model); }, Qt::QueuedConnection);
    }

    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_model = nullptr;
    }

private:
    // Called with the lock held.
    void scheduleDelivery()
    {
        if (!m_model || m_deliveryPosted)
            return;
        m_deliveryPosted = true;
        AppModel* model = m_model;
        QMetaObject::invokeMethod(
            model, [model, self = shared_from_this()] { self->deliver(*model); }, Qt::QueuedConnection);
    }

    void deliver(AppModel& model)
    {
        // Progress comes many times a second per download; the window follows at most every deliveryIntervalMs, which
        // the eye does not tell from every line, and the rest of the time the GUI thread sleeps.
        if (const qint64 since = m_lastDelivery.isValid() ? m_lastDelivery.elapsed() : deliveryIntervalMs;
            since < deliveryIntervalMs) {
            QTimer::singleShot(std::chrono::milliseconds(deliveryIntervalMs - since), &model,
                [&model, self = shared_from_this()] { self->deliver(model); });
            return;
        }
        m_lastDelivery.start();
        std::optional<QueueSnapshot> snapshot;
        QueueChange change;
        {
            std::lock_guard lock(m_mutex);
            m_deliveryPosted = false;
            snapshot = std::exchange(m_snapshot, std::nullopt);
            change = std::exchange(m_change, {});
        }
        if (snapshot)
            model.adoptSnapshot(std::move(*snapshot));
        if (!change.isEmpty())
            model.applyChange(change);
    }

    static constexpr qint64 deliveryIntervalMs = 100;

    std::mutex m_mutex;
    AppModel* m_model;
    bool m_deliveryPosted = false;
    QElapsedTimer m_lastDelivery; // GUI thread only
    std::optional<QueueSnapshot> m_snapshot;
    QueueChange m_change;
};

AppModel::AppModel(Dependencies deps, QObject* parent)
    : QObject(parent)
    , m_deps(deps)
    , m_relay(std::make_shared<Relay>(this))
{
    m_settings = m_deps.settings->load();
    // What the settings file said that could not be taken as it is (a cookie browser of another system) is the first
    // thing the window's status line tells.
    m_statusMessage = m_deps.settings->notice();

    // The handler runs on the queue's thread after every change of its jobs; all it does is hand the change to the
    // relay. It holds only the relay, never the model.
    std::weak_ptr<Relay> relay = m_relay;
    m_deps.queue->setUpdateHandler([relay](QueueChange change) {
        if (auto alive = relay.lock())
            alive->postChange(std::move(change));
    });
    m_deps.queue->updateSettings();
    refresh();
}

AppModel::~AppModel()
{
    m_relay->detach();
    m_deps.queue->setUpdateHandler({});
}

int AppModel::activeJobCount() const
{
    return m_jobList.activeCount();
}

void AppModel::add(const QStringList& urls, const FormatSelection& format, const std::optional<QString>& folder,
    std::function<void(int added, int skipped)> done)
{
    const LinkIntake intake = LinkIntake::check(urls);
    const int refused = int(intake.refused.size());
    if (intake.links.isEmpty()) {
        postStatus(tr("No valid URLs found in the input."));
        if (done)
            done(0, refused);
        return;
    }
    QString message = tr("Adding %n item(s).", nullptr, int(intake.links.size()));
    if (refused > 0)
        message += u' ' + tr("Skipped %n unsupported or invalid link(s).", nullptr, refused);
    postStatus(message);
    std::weak_ptr<Relay> relay = m_relay;
    const int offered = int(intake.links.size());
    m_deps.queue->enqueue(intake.links, format, folder, [relay, done = std::move(done), offered, refused](int added) {
        if (!done)
            return;
        if (auto alive = relay.lock())
            alive->postCall([done, added, skipped = offered - added + refused](AppModel&) { done(added, skipped); });
    });
}

void AppModel::postStatus(const QString& message)
{
    m_statusMessage = message;
    ++m_statusSerial;
}

void AppModel::cancel(const QUuid& id)
{
    m_deps.queue->cancel(id);
}

void AppModel::retry(const QUuid& id)
{
    m_deps.queue->retry(id);
}

void AppModel::pause(const QUuid& id)
{
    m_deps.queue->pause(id);
}

void AppModel::resume(const QUuid& id)
{
    m_deps.queue->resume(id);
}

void AppModel::chooseListItems(const QUuid& id, std::optional<int> count)
{
    m_deps.queue->chooseListItems(id, count);
}

void AppModel::remove(const QUuid& id)
{
    m_deps.queue->remove(id);
}

void AppModel::perform(JobAction action, const QList<QUuid>& ids)
{
    if (!ids.isEmpty())
        m_deps.queue->perform(action, ids);
}

void AppModel::clearFinished()
{
    std::weak_ptr<Relay> relay = m_relay;
    m_deps.queue->clearFinished([relay](int removed) {
        if (auto alive = relay.lock()) {
            alive->postCall([removed](AppModel& model) {
                model.postStatus(removed == 0
                        ? tr("There are no finished downloads in the queue.")
                        : tr("Cleared %n finished download(s) from the queue; the history keeps them.", nullptr,
                            removed));
            });
        }
    });
}

int AppModel::unfinishedJobCount() const
{
    return int(
        std::count_if(jobs().begin(), jobs().end(), [](const DownloadJob& job) { return !isTerminal(job.state); }));
}

void AppModel::saveSettings(const AppSettings& settings)
{
    if (!m_deps.settings->save(settings)) {
        postStatus(tr("Couldn't save settings."));
        return;
    }
    m_settings = settings;
    m_deps.queue->updateSettings();
    Q_EMIT settingsChanged();
}

void AppModel::clearHistory()
{
    if (!m_deps.history->clear()) {
        postStatus(tr("Couldn't clear history."));
        return;
    }
    m_historyList.clear();
    postStatus(tr("History cleared."));
    Q_EMIT didChange();
}

void AppModel::refresh()
{
    std::weak_ptr<Relay> relay = m_relay;
    m_deps.queue->snapshotWithHistory([relay](QueueSnapshot snapshot) {
        if (auto alive = relay.lock())
            alive->postSnapshot(std::move(snapshot));
    });
}

void AppModel::adoptSnapshot(QueueSnapshot snapshot)
{
    m_jobList.reset(std::move(snapshot.jobs));
    m_historyList.reset(std::move(snapshot.history));
    m_settings = m_deps.settings->load();
    Q_EMIT snapshotAdopted();
    Q_EMIT didChange();
}

void AppModel::applyChange(const QueueChange& change)
{
    m_jobList.apply(change);
    if (!change.recorded.empty())
        m_historyList.add(change.recorded);
    Q_EMIT queueChanged(change);
    Q_EMIT didChange();
}

} // namespace quillora

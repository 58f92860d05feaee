#include "model/AppModel.h"

#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "SettingsStore.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <mutex>

namespace quillora {

// Lets the queue's thread reach the model without holding it: the model clears the pointer when it goes away,
// and posting happens under the same lock, so a post never races with the destructor.
class AppModel::Relay {
public:
    explicit Relay(AppModel* model)
        : m_model(model)
    { }

    void post(std::function<void(AppModel&)> work)
    {
        std::lock_guard lock(m_mutex);
        if (!m_model)
            return;
        AppModel* model = m_model;
        // Queued: the work runs on the model's (GUI) thread. Qt drops the call if the model is deleted first.
        QMetaObject::invokeMethod(
            model, [model, work = std::move(work)] { work(*model); }, Qt::QueuedConnection);
    }

    void detach()
    {
        std::lock_guard lock(m_mutex);
        m_model = nullptr;
    }

private:
    std::mutex m_mutex;
    AppModel* m_model;
};

AppModel::AppModel(Dependencies deps, QObject* parent)
    : QObject(parent)
    , m_deps(deps)
    , m_relay(std::make_shared<Relay>(this))
{
    m_settings = m_deps.settings->load();
    m_history = m_deps.history->load();

    // The handler runs on the queue's thread after every change of its jobs; all it does is ask for a refresh.
    // It holds only the relay, never the model.
    std::weak_ptr<Relay> relay = m_relay;
    m_deps.queue->setUpdateHandler([relay] {
        if (auto alive = relay.lock())
            alive->post([](AppModel& model) { model.refresh(); });
    });
    m_deps.queue->updateSettings(onGuiThread([](AppModel& model) { model.refresh(); }));
}

AppModel::~AppModel()
{
    m_relay->detach();
    m_deps.queue->setUpdateHandler({});
}

AppModel& AppModel::shared()
{
    static AppModel* model
        = new AppModel({ &DownloadQueue::shared(), &SettingsStore::shared(), &HistoryStore::shared() });
    return *model;
}

int AppModel::activeJobCount() const
{
    int count = 0;
    for (const DownloadJob& job : m_jobs) {
        if (isActive(job.state))
            ++count;
    }
    return count;
}

void AppModel::add(const QStringList& urls, const FormatSelection& format)
{
    QStringList accepted;
    for (const QString& text : urls) {
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == u"http" || scheme == u"https"))
            accepted.append(text);
    }
    const qsizetype skipped = urls.size() - accepted.size();

    if (accepted.isEmpty()) {
        m_statusMessage = tr("No valid URLs found in the input.");
        return;
    }
    QString message = tr("Adding %1 item(s).").arg(accepted.size());
    if (skipped > 0)
        message += u' ' + tr("Skipped %1 unsupported or invalid link(s).").arg(skipped);
    m_statusMessage = message;
    m_deps.queue->enqueue(accepted, format, onGuiThread([](AppModel& model) { model.refresh(); }));
}

void AppModel::cancel(const QUuid& id)
{
    m_deps.queue->cancel(id);
}

void AppModel::retry(const QUuid& id)
{
    m_deps.queue->retry(id);
}

void AppModel::remove(const QUuid& id)
{
    m_deps.queue->remove(id);
}

void AppModel::saveSettings(const AppSettings& settings)
{
    if (!m_deps.settings->save(settings)) {
        m_statusMessage = tr("Couldn't save settings.");
        return;
    }
    m_settings = settings;
    m_deps.queue->updateSettings();
    Q_EMIT settingsChanged();
}

void AppModel::clearHistory()
{
    if (!m_deps.history->clear()) {
        m_statusMessage = tr("Couldn't clear history.");
        return;
    }
    m_history.clear();
    m_statusMessage = tr("History cleared.");
}

void AppModel::refresh()
{
    std::weak_ptr<Relay> relay = m_relay;
    m_deps.queue->snapshot([relay](std::vector<DownloadJob> jobs) {
        if (auto alive = relay.lock())
            alive->post([jobs = std::move(jobs)](AppModel& model) mutable { model.adoptSnapshot(std::move(jobs)); });
    });
}

void AppModel::adoptSnapshot(std::vector<DownloadJob> jobs)
{
    m_jobs = std::move(jobs);
    m_history = m_deps.history->load();
    m_settings = m_deps.settings->load();
    Q_EMIT didChange();
}

std::function<void()> AppModel::onGuiThread(std::function<void(AppModel&)> work) const
{
    std::weak_ptr<Relay> relay = m_relay;
    return [relay, work = std::move(work)] {
        if (auto alive = relay.lock())
            alive->post(work);
    };
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppOwner.h"

#include "DownloadQueue.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "model/AppModel.h"

namespace quillora {

// Wires the application together on one support directory: the stores feed the queue, queue and
// stores feed the model, and the model feeds the delegate's parts. The links are raw pointers and
// references, so each object must outlive those built on it. The main window opens only at
// launch().
AppOwner::AppOwner(const QString& supportDirectory, const PartsAdjustment& adjust, QObject* parent)
    : QObject(parent)
    , m_settingsStore(std::make_unique<SettingsStore>(supportDirectory))
    , m_jobStore(std::make_unique<JobStore>(supportDirectory))
    , m_historyStore(std::make_unique<HistoryStore>(supportDirectory))
    , m_queue(std::make_unique<DownloadQueue>(
          DownloadQueue::Dependencies { m_settingsStore.get(), m_jobStore.get(), m_historyStore.get() }))
    , m_model(std::make_unique<AppModel>(
          AppModel::Dependencies { m_queue.get(), m_settingsStore.get(), m_historyStore.get() }))
{
    AppDelegate::Parts parts = AppDelegate::standardParts(*m_model);
    // The parts can be replaced only here, before they move into the delegate.
    if (adjust)
        adjust(parts);
    m_delegate = std::make_unique<AppDelegate>(std::move(parts));
}

// The members' own order does the work; defined here, where their types are complete.
AppOwner::~AppOwner() = default;

void AppOwner::launch()
{
    m_delegate->launch();
}

} // namespace quillora

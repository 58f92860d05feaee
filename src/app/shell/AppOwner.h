// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/AppDelegate.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quillora {

class AppModel;
class DownloadQueue;
class HistoryStore;
class JobStore;
class SettingsStore;

// The owner of the application's long-lived objects. main() builds it once the process knows it is the one instance,
// and every test or tool that wants the application whole builds its own. It builds the stores on one support folder,
// then the download queue on them, then the model on the queue and the stores, then the delegate on the model; the
// delegate builds the main window at launch and the settings window on first use. Each gets references to what was
// built before it. They go in the reverse order: the windows first, then the model, then the queue (which finishes
// what was posted to it and saves what it held back), then the stores.
class AppOwner final : public QObject {
    Q_OBJECT

public:
    // Changes the delegate's standard parts before the delegate is built; tests and the benchmark keep the update
    // check offline this way.
    using PartsAdjustment = std::function<void(AppDelegate::Parts&)>;

    // Builds everything but the windows; the stores read and write their files in `supportDirectory`.
    explicit AppOwner(const QString& supportDirectory, const PartsAdjustment& adjust = {}, QObject* parent = nullptr);
    ~AppOwner() override;
    Q_DISABLE_COPY_MOVE(AppOwner)

    // Opens the main window and starts the launch's update check. Called once.
    void launch();

    [[nodiscard]] SettingsStore& settingsStore() const { return *m_settingsStore; }
    [[nodiscard]] JobStore& jobStore() const { return *m_jobStore; }
    [[nodiscard]] HistoryStore& historyStore() const { return *m_historyStore; }
    [[nodiscard]] DownloadQueue& queue() const { return *m_queue; }
    [[nodiscard]] AppModel& model() const { return *m_model; }
    [[nodiscard]] AppDelegate& delegate() const { return *m_delegate; }

private:
    // Declared in the order they are built, so they are destroyed in the reverse one. None is a QObject child of the
    // owner: children would outlive the members.
    std::unique_ptr<SettingsStore> m_settingsStore;
    std::unique_ptr<JobStore> m_jobStore;
    std::unique_ptr<HistoryStore> m_historyStore;
    std::unique_ptr<DownloadQueue> m_queue;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AppDelegate> m_delegate;
};

} // namespace quillora

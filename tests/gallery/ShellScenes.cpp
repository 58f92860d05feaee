// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the application shell: the About panel, the Help message, and the main window as the shell opens it,
// with its menu bar.
#include "DownloadQueue.h"
#include "GalleryScene.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "mainwindow/MainWindow.h"
#include "model/AppModel.h"
#include "shell/AboutDialog.h"
#include "shell/AppDelegate.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace quillora::gallery {

namespace {

// An empty support folder with a queue that starts nothing, and the model on it; the window owns it.
class EmptyFolderModel final : public QObject {
public:
    EmptyFolderModel()
        : settings(folder.path())
        , jobs(folder.path())
        , history(folder.path())
    {
        AppSettings values = settings.load();
        values.maxConcurrentDownloads = 0;
        (void)settings.save(values);
        queue = std::make_unique<DownloadQueue>(DownloadQueue::Dependencies { &settings, &jobs, &history });
        model = std::make_unique<AppModel>(AppModel::Dependencies { queue.get(), &settings, &history });
        QSignalSpy firstRefresh(model.get(), &AppModel::didChange);
        firstRefresh.wait(10000);
    }

    ~EmptyFolderModel() override
    {
        model.reset();
        queue.reset();
    }

    QTemporaryDir folder;
    SettingsStore settings;
    JobStore jobs;
    HistoryStore history;
    std::unique_ptr<DownloadQueue> queue;
    std::unique_ptr<AppModel> model;
};

// The main window with the menu bar the shell gives it.
QWidget* mainWindowWithMenu()
{
    auto* data = new EmptyFolderModel;
    auto* window = new MainWindow(*data->model);
    data->setParent(window);
    auto* delegate = new AppDelegate(
        AppDelegate::Parts {
            .makeMainWindow = {},
            .makeSettingsWindow = {},
            .presentSettingsWindow = {},
            .userYtDlpPath = {},
            .updateIfDue = {},
            .updateLineSink = {},
            .takeLaunchRequest = {},
            .runningDownloads = {},
        },
        window);
    delegate->buildMenu(window->menuBar());
    window->resize(860, 620);
    return window;
}

// The Edit menu as the shell builds it, with Clear Finished below the text commands.
QWidget* editMenu()
{
    AppDelegate::Parts parts {};
    parts.clearFinished = [] {};
    auto* menuBar = new QMenuBar;
    auto* shell = new AppDelegate(std::move(parts), menuBar);
    shell->buildMenu(menuBar);
    auto* edit = menuBar->findChild<QMenu*>(QStringLiteral("editMenu"));
    edit->setParent(nullptr);
    QObject::connect(edit, &QObject::destroyed, menuBar, &QObject::deleteLater);
    return edit;
}

const bool registered = registerScenes({
    { QStringLiteral("edit-menu"), editMenu, {} },
    { QStringLiteral("about-panel"), [] { return static_cast<QWidget*>(new AboutDialog); }, {} },
    { QStringLiteral("help-message"), [] { return static_cast<QWidget*>(AppDelegate::buildHelpBox()); }, {} },
    { QStringLiteral("main-window-menu"), mainWindowWithMenu, {} },
    { QStringLiteral("quit-question"), [] { return static_cast<QWidget*>(AppDelegate::buildQuitConfirmation(2)); },
        {} },
});

} // namespace

} // namespace quillora::gallery

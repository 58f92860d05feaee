// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchRequest.h"
#include "LaunchUpdateCheck.h"
#include "SingleInstance.h"
#include "YtDlpUpdater.h"
#include "shell/AboutDialog.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMainWindow;
class QMenuBar;

namespace quillora {

class AppModel;

// The application around its windows: at launch it opens the main window with its menu bar, brings it forward and
// starts the day's check of the managed downloader; afterwards it answers the menu (Settings, About, Help, Quit and
// the editing commands) and brings the window forward when a second launch hands over to this one. Closing the
// main window quits: every other window of the application is an accessory of it. Quitting while downloads run asks
// first; they are interrupted and can be resumed at the next start.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    // What the delegate builds on, so tests can give it light stand-ins.
    struct Parts {
        // The main window, built once at launch; the delegate keeps it for the life of the process.
        std::function<std::unique_ptr<QMainWindow>(AppDelegate&)> makeMainWindow;
        // The settings window, built the first time it is asked for; the delegate keeps it until it goes itself.
        std::function<std::unique_ptr<QWidget>(QWidget* mainWindow)> makeSettingsWindow;
        // Brings the settings window up; by default it is shown, raised and activated.
        std::function<void(QWidget* settingsWindow)> presentSettingsWindow;
        // The user's own downloader path from the settings, read on the GUI thread at launch.
        std::function<std::optional<QString>()> userYtDlpPath;
        // The update check; blocking, so it only ever runs on the check's own thread.
        std::function<YtDlpUpdater::Outcome(const std::optional<QString>& userOverride, bool force)> updateIfDue;
        // Where the check's line goes.
        LaunchUpdateCheck::Sink updateLineSink = LaunchUpdateCheck::writeToStandardError;
        // Carries out a launch's request in the main window; without it, a request only brings the window forward.
        std::function<void(QMainWindow* mainWindow, const LaunchRequest&, const SingleInstance::Reply&)>
            takeLaunchRequest;
        // How many downloads are running now; quitting asks first when there are any. Without it, none are.
        std::function<int()> runningDownloads;
        // Told on the GUI thread once the update check has ended, so what the windows show of the tools is renewed.
        std::function<void()> updateCheckEnded {};
        // Edit › Clear Finished: the completed jobs leave the queue. Without it the menu item is left out.
        std::function<void()> clearFinished {};
    };

    explicit AppDelegate(Parts parts, QObject* parent = nullptr);

    // The real windows on `model`, which outlives the delegate, and the real updater.
    [[nodiscard]] static Parts standardParts(AppModel& model);
    // Takes its windows with it, the settings window first.
    ~AppDelegate() override;
    Q_DISABLE_COPY_MOVE(AppDelegate)

    // Opens the main window with its menu bar, activates it and starts the update check. Called once.
    void launch();

    // Builds the menu bar: File (Settings…, Quit Quillora), Edit (for the focused text field), Window (Minimize)
    // and Help (Quillora Help, About Quillora).
    void buildMenu(QMenuBar* bar);

    // Shows the one settings window, building it on first use, and brings it to the front.
    void showSettings();
    // Shows the one About dialog, building it on first use, and brings it to the front.
    void showAbout();
    // The Help message; a second request brings the open one forward.
    void showHelp();
    // Brings the main window to the front, restoring it when minimised.
    void activate();
    // What this launch or a later one asked for: the window comes to the front and takes the request's links.
    void takeLaunchRequest(const LaunchRequest& request, const SingleInstance::Reply& reply);
    // What Quit and closing the main window do: with downloads running it asks first, in a sheet on the main window
    // ("Quit" is the default, "Cancel" keeps everything running); then quitNow().
    void quit();
    // Closes every window, so each gets to save what it keeps, then ends the event loop; whoever runs the loop then
    // takes the application down (its queue interrupts and saves the running downloads and stops their processes).
    // Also for an end nobody can be asked about: the session ending, a termination signal.
    void quitNow();

    [[nodiscard]] QMainWindow* mainWindow() const { return m_mainWindow.get(); }
    [[nodiscard]] QWidget* settingsWindow() const { return m_settingsWindow.get(); }
    [[nodiscard]] AboutDialog* aboutDialog() const { return m_about; }
    [[nodiscard]] QMessageBox* helpBox() const { return m_helpBox; }
    // The question quit() is asking, while it is open.
    [[nodiscard]] QMessageBox* quitConfirmation() const { return m_quitConfirmation; }
    // Whether the launch's update check is still at work (it must not hold up quitting).
    [[nodiscard]] bool updateCheckRunning() const { return m_updateCheck.isRunning(); }
    LaunchUpdateCheck& updateCheck() { return m_updateCheck; }

    // A new Help message box owned by `parent`.
    [[nodiscard]] static QMessageBox* buildHelpBox(QWidget* parent = nullptr);
    // The question quitting asks while `running` downloads run; Quit is its default button.
    [[nodiscard]] static QMessageBox* buildQuitConfirmation(int running, QWidget* parent = nullptr);
    [[nodiscard]] static QString quitQuestion(int running);
    // The Help's list of keys, written with the desktop's names for them.
    [[nodiscard]] static QString keyboardHelp();

protected:
    // QObject
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateEditActions();

    Parts m_parts;
    std::unique_ptr<QMainWindow> m_mainWindow;
    // A window of its own rather than a child of the main window, so it is not kept above it.
    std::unique_ptr<QWidget> m_settingsWindow;
    QPointer<AboutDialog> m_about;
    QPointer<QMessageBox> m_helpBox;
    QPointer<QMessageBox> m_quitConfirmation;
    // Set once quitting is decided: the windows then close without asking.
    bool m_quitting = false;
    LaunchUpdateCheck m_updateCheck;

    // The widget the editing commands act on: the focused one, or the one that had the focus before a menu took it.
    QPointer<QWidget> m_editTarget;
    struct EditActions {
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* remove = nullptr;
        QAction* selectAll = nullptr;
    } m_edit;
};

} // namespace quillora

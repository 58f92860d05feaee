// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the settings window: as it opens, scrolled to its end, and in the appearance opposite to the desktop's.
#include "DownloadQueue.h"
#include "GalleryScene.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "desktop/AppearanceController.h"
#include "model/AppModel.h"
#include "model/FormatMenu.h"
#include "settings/SettingsContent.h"
#include "settings/SettingsWindow.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

namespace quillora::gallery {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// A model of its own on a throw-away support folder, with settings that show every kind of control value: a path
// in the home folder, a chosen tool next to automatic ones, a browser, and some history to clear.
class DemoModel {
public:
    explicit DemoModel(Appearance appearance = Appearance::system)
        : m_settings(m_folder.path())
        , m_jobs(m_folder.path())
        , m_history(m_folder.path())
    {
        AppSettings settings;
        settings.outputDirectory = QDir::homePath() + s("/Videos/Quillora");
        settings.defaultFormat = FormatMenu::items().at(3).selection; // 1080p
        settings.maxConcurrentDownloads = 3;
        settings.organizeBySite = true;
        settings.clipboardSuggestions = false;
        settings.preventSleep = true;
        settings.cookiesFromBrowser = CookieBrowser::firefox;
        settings.tools.ffmpeg = s("/usr/local/bin/ffmpeg");
        settings.appearance = appearance;
        (void)m_settings.save(settings);
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.url = s("https://example.com/watch?v=demo");
        entry.displayTitle = s("A finished download");
        entry.completedAt = QDateTime::currentDateTimeUtc();
        m_history.add(entry);
        m_queue = std::make_unique<DownloadQueue>(DownloadQueue::Dependencies { &m_settings, &m_jobs, &m_history });
        m_model = std::make_unique<AppModel>(AppModel::Dependencies { m_queue.get(), &m_settings, &m_history });
    }

    AppModel& model() { return *m_model; }

private:
    QTemporaryDir m_folder;
    SettingsStore m_settings;
    JobStore m_jobs;
    HistoryStore m_history;
    std::unique_ptr<DownloadQueue> m_queue;
    std::unique_ptr<AppModel> m_model;
};

// Each kept for the whole run once made: windows of several scenes share them.
AppModel& demoModel(Appearance appearance = Appearance::system)
{
    if (appearance == Appearance::light) {
        static DemoModel light(Appearance::light);
        return light.model();
    }
    if (appearance == Appearance::dark) {
        static DemoModel dark(Appearance::dark);
        return dark.model();
    }
    static DemoModel system;
    return system.model();
}

// The pictures never open a dialog or a file manager.
SettingsContent::Desktop noDesktop()
{
    SettingsContent::Desktop desktop;
    desktop.chooseOutputDirectory = [](QWidget*, const QString&, auto) {};
    desktop.chooseTool = [](QWidget*, const QString&, auto) {};
    desktop.openFolder = [](const QString&) {};
    return desktop;
}

QWidget* settingsWindow()
{
    return new SettingsWindow(demoModel(), noDesktop());
}

// Dark chosen on the light desktop, Light on the dark one: the application's own palettes.
QWidget* settingsAgainstTheDesktop()
{
    const Appearance chosen = Theme::isDark(QApplication::palette()) ? Appearance::light : Appearance::dark;
    auto* window = new SettingsWindow(demoModel(chosen), noDesktop());
    auto* appearance = new AppearanceController(window);
    appearance->update(chosen, ColorSchemePortal::Preference::none);
    return window;
}

void scrollToEnd(QWidget* widget)
{
    auto* window = static_cast<SettingsWindow*>(widget);
    QScrollBar* bar = window->content()->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
}

const bool registered = registerScenes({
    { s("settings-window"), settingsWindow, {} },
    { s("settings-window-end"), settingsWindow, scrollToEnd },
    { s("settings-window-against-desktop"), settingsAgainstTheDesktop, {} },
});

} // namespace

} // namespace quillora::gallery

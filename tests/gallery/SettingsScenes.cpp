// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the settings window: as it opens, scrolled to its end, in the appearance opposite to the desktop's, and
// its choice of cookies: browsers installed every way, a cookies file, and a file it refuses.
#include "DownloadQueue.h"
#include "GalleryScene.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "desktop/AppearanceController.h"
#include "model/AppModel.h"
#include "model/DownloaderHealth.h"
#include "model/FormatMenu.h"
#include "settings/SettingsContent.h"
#include "settings/SettingsWindow.h"
#include "theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
    explicit DemoModel(Appearance appearance = Appearance::system,
        std::optional<CookieSource> cookies = CookieSource(CookieBrowser::firefox))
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
        settings.setCookieSource(cookies);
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

// The pictures never open a dialog or a file manager, and find no browser of the machine they are made on.
SettingsContent::Desktop noDesktop()
{
    SettingsContent::Desktop desktop;
    desktop.chooseOutputDirectory = [](QWidget*, const QString&, auto) {};
    desktop.chooseTool = [](QWidget*, const QString&, auto) {};
    desktop.chooseCookiesFile = [](QWidget*, const QString&, auto) {};
    desktop.openFolder = [](const QString&) {};
    return desktop;
}

// A home with Firefox from Flathub, Chromium from the Snap store with two profiles, and a cookies file exported as
// JSON by mistake.
class BrowsersHome {
public:
    BrowsersHome()
    {
        put(".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini",
            "[Profile0]\nName=default-release\nIsRelative=1\nPath=f.default-release\nDefault=1\n");
        put(".var/app/org.mozilla.firefox/.mozilla/firefox/f.default-release/cookies.sqlite", "db");
        put("snap/chromium/common/chromium/Local State",
            R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}, "Profile 1": {"name": "Work"}}}})");
        put("snap/chromium/common/chromium/Default/Cookies", "db");
        put("snap/chromium/common/chromium/Profile 1/Network/Cookies", "db");
        put("Downloads/cookies.json", R"([{"domain": ".example.com", "name": "id", "value": "x"}])");
    }

    [[nodiscard]] QString path(const char* relative) const { return m_home.filePath(s(relative)); }
    [[nodiscard]] BrowserProfiles::Folders folders() const { return { m_home.path(), path(".config") }; }

private:
    void put(const char* relative, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }

    QTemporaryDir m_home;
};

const BrowsersHome& browsersHome()
{
    static const BrowsersHome home;
    return home;
}

SettingsContent::Desktop desktopWithBrowsers()
{
    SettingsContent::Desktop desktop = noDesktop();
    desktop.browserFolders = browsersHome().folders();
    // The file chosen is the JSON export: what the refusal explains.
    desktop.chooseCookiesFile = [](QWidget*, const QString&, SettingsContent::Desktop::Chosen chosen) {
        chosen(browsersHome().path("Downloads/cookies.json"));
    };
    return desktop;
}

AppModel& cookiesFileModel()
{
    static DemoModel model(
        Appearance::system, CookieSource::file(QDir::homePath() + s("/Downloads/youtube cookies.txt")));
    return model.model();
}

QWidget* settingsWithACookiesFile()
{
    return new SettingsWindow(cookiesFileModel(), desktopWithBrowsers());
}

AppModel& flatpakFirefoxModel()
{
    static DemoModel model(Appearance::system,
        CookieSource(CookieBrowser::firefox,
            browsersHome().path(".var/app/org.mozilla.firefox/.mozilla/firefox/f.default-release")));
    return model.model();
}

QWidget* settingsWithBrowsers()
{
    return new SettingsWindow(flatpakFirefoxModel(), desktopWithBrowsers());
}

// The pop-up's list, open: a picture of it, taken while it is open, is laid over the window where the list opened.
void openCookiesPopUp(QWidget* widget)
{
    auto* window = static_cast<SettingsWindow*>(widget);
    QComboBox* popup = window->content()->cookiesPopUp();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false); // the list at once, not rolling out
    popup->showPopup();
    QWidget* list = popup->view()->window();
    (void)QTest::qWaitForWindowExposed(list);
    QCoreApplication::processEvents();
    auto* picture = new QLabel(window);
    picture->setPixmap(list->grab());
    picture->adjustSize();
    picture->move(window->mapFromGlobal(list->mapToGlobal(QPoint(0, 0))));
    popup->hidePopup();
    picture->show();
}

// The refusal of a JSON export, as a sheet on the settings window (which stays open behind it for the run).
QWidget* cookiesFileRefusal()
{
    static SettingsWindow* window = nullptr;
    delete window;
    window = new SettingsWindow(flatpakFirefoxModel(), desktopWithBrowsers());
    window->showWindow();
    QComboBox* popup = window->content()->cookiesPopUp();
    const int chooseFile = popup->count() - 1; // "A cookies file…", in every language
    popup->setCurrentIndex(chooseFile);
    Q_EMIT popup->activated(chooseFile);
    return window->content()->cookiesFileRefusal();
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

// The Downloader section as it stands on a computer: Quillora's own yt-dlp, current, with the copy it replaced and its
// own deno; or, on a first start without a connection, the system's old yt-dlp standing in.
DownloaderStatus ownToolsStatus()
{
    DownloaderStatus status;
    status.origin = DownloaderStatus::Origin::own;
    status.ytDlpPath = QDir::homePath() + s("/.local/share/Quillora/bin/yt-dlp");
    status.ytDlpVersion = QDate::currentDate().addDays(-10).toString(s("yyyy.MM.dd"));
    status.previousVersion = QDate::currentDate().addDays(-45).toString(s("yyyy.MM.dd"));
    status.lastCheck = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
    status.lastCheckText = QCoreApplication::translate("DownloaderStatus", "Up to date.");
    status.jsRuntime = JsRuntime { JsRuntime::Kind::deno, QDir::homePath() + s("/.local/share/Quillora/bin/deno"),
        s("2.5.6"), true };
    status.ffmpegPath = s("/usr/bin/ffmpeg");
    status.ffmpegVersion = s("5.1.6-0+deb12u1");
    return status;
}

DownloaderStatus fallbackStatus()
{
    DownloaderStatus status;
    status.origin = DownloaderStatus::Origin::system;
    status.ownMissing = true;
    status.ytDlpPath = s("/usr/bin/yt-dlp");
    status.ytDlpVersion = s("2023.03.04");
    status.lastCheck = QDateTime::currentDateTimeUtc().addSecs(-60);
    status.lastCheckText = s("Couldn't reach api.github.com (Host api.github.com not found).");
    status.lastCheckFailed = true;
    status.ffmpegPath = s("/usr/bin/ffmpeg");
    status.ffmpegVersion = s("5.1.6-0+deb12u1");
    return status;
}

QWidget* settingsWithTools(const DownloaderStatus& status)
{
    demoModel().downloaderHealth().show(status);
    return new SettingsWindow(demoModel(), noDesktop());
}

// Shown again once the window is up: its opening look-up would otherwise show this computer's tools.
void scrollToDownloader(QWidget* widget)
{
    auto* window = static_cast<SettingsWindow*>(widget);
    demoModel().downloaderHealth().show(window->property("fallback").toBool() ? fallbackStatus() : ownToolsStatus());
    QWidget* group = window->content()->findChild<QWidget*>(s("groupTools"));
    window->content()->scrollArea()->ensureWidgetVisible(group, 0, 0);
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
    { s("settings-cookies-file"), settingsWithACookiesFile, {} },
    { s("settings-cookies-menu"), settingsWithBrowsers, openCookiesPopUp },
    { s("settings-cookies-file-refused"), cookiesFileRefusal, {} },
    { s("settings-downloader"), [] { return settingsWithTools(ownToolsStatus()); }, scrollToDownloader },
    { s("settings-downloader-fallback"),
        [] {
            QWidget* window = settingsWithTools(fallbackStatus());
            window->setProperty("fallback", true);
            return window;
        },
        scrollToDownloader },
});

} // namespace

} // namespace quillora::gallery

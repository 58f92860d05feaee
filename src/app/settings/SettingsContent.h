// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "BrowserProfiles.h"
#include "controls/BrandBackdrop.h"

#include <QMessageBox>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QScrollArea;

namespace quillora {

class AppModel;
class IconButton;
class SettingsGroup;
class SettingsRow;
class ThemedLabel;
class ToggleSwitch;

// The content of the settings window: every field of the settings as a control, grouped in five cards. There is no
// Apply button and no copy of the settings here: each change is saved through the model at once and the controls
// are then redrawn from the model, so a change the model could not store springs back.
class SettingsContent final : public BrandBackdrop {
    Q_OBJECT

public:
    // The folder and file choosers, the file manager and the browsers installed. Choosers are asynchronous (a
    // window-modal dialog): they call `chosen` with the path the user picked, and never when the user cancels. Tests
    // put their own in.
    struct Desktop {
        using Chosen = std::function<void(const QString& path)>;
        std::function<void(QWidget* parent, const QString& current, Chosen chosen)> chooseOutputDirectory;
        std::function<void(QWidget* parent, const QString& current, Chosen chosen)> chooseTool;
        std::function<void(QWidget* parent, const QString& current, Chosen chosen)> chooseCookiesFile;
        std::function<void(const QString& folder)> openFolder;
        BrowserProfiles::Folders browserFolders; // where the browsers' profiles are looked for

        // Qt's file dialogs, the desktop's file manager and the user's own folders.
        [[nodiscard]] static Desktop system();
    };

    explicit SettingsContent(AppModel& model, QWidget* parent = nullptr);
    SettingsContent(AppModel& model, Desktop desktop, QWidget* parent = nullptr);

    static constexpr QSize contentSize { 620, 680 };
    static constexpr int pathLabelMaximumWidth = 220;

    // `path` with a leading home folder written as "~" ("/home/me/Videos" -> "~/Videos"). Only a whole leading
    // home folder is replaced: "/home/me2" and a home of "/" stay as they are.
    [[nodiscard]] static QString abbreviatingHome(const QString& path, const QString& home);

    // Shows the paths from the model's settings, then everything else (updateUI). Runs each time the view is shown.
    void reload();
    // Sets the switches, the pop-up selections and the clear button from the model's settings and history.
    void updateUI();

    [[nodiscard]] ThemedLabel* outputPathLabel() const { return m_outputPathLabel; }
    [[nodiscard]] ToggleSwitch* organizeSwitch() const { return m_organizeSwitch; }
    [[nodiscard]] ToggleSwitch* clipboardSwitch() const { return m_clipboardSwitch; }
    [[nodiscard]] ToggleSwitch* sleepSwitch() const { return m_sleepSwitch; }
    [[nodiscard]] QComboBox* concurrencyPopUp() const { return m_concurrencyPopUp; }
    [[nodiscard]] QComboBox* formatPopUp() const { return m_formatPopUp; }
    [[nodiscard]] QComboBox* cookiesPopUp() const { return m_cookiesPopUp; }
    [[nodiscard]] QComboBox* appearancePopUp() const { return m_appearancePopUp; }
    // Which yt-dlp: Quillora's own, the system's, or a file (the file's item shows its path).
    [[nodiscard]] QComboBox* ytDlpSourcePopUp() const { return m_ytDlpSourcePopUp; }
    [[nodiscard]] QComboBox* channelPopUp() const { return m_channelPopUp; }
    [[nodiscard]] QPushButton* checkNowButton() const { return m_checkNowButton; }
    [[nodiscard]] QPushButton* previousVersionButton() const { return m_previousButton; }
    // The downloader's health as the rows say it: yt-dlp's version, age and origin; the last check; the runtime.
    [[nodiscard]] QString ytDlpStatusText() const;
    [[nodiscard]] QString lastCheckText() const;
    [[nodiscard]] QString runtimeText() const;
    [[nodiscard]] ThemedLabel* ffmpegLabel() const { return m_ffmpegLabel; }
    [[nodiscard]] ThemedLabel* ffprobeLabel() const { return m_ffprobeLabel; }
    [[nodiscard]] QPushButton* clearHistoryButton() const { return m_clearHistoryButton; }
    [[nodiscard]] QScrollArea* scrollArea() const { return m_scrollArea; }
    // The confirmation of "Clear History…" while it is open.
    [[nodiscard]] QMessageBox* clearHistoryConfirmation() const { return m_confirmation; }
    // Why a chosen cookies file was refused, while it is shown.
    [[nodiscard]] QMessageBox* cookiesFileRefusal() const { return m_refusal; }

protected:
    // QWidget
    void showEvent(QShowEvent* event) override;

private:
    // One item of the cookies pop-up: a cookie source (none, for "None"), a separator, or the entry that asks for a
    // cookies file.
    struct CookieItem {
        enum Kind { entry, separator, chooseFile };
        QString title;
        std::optional<CookieSource> source {};
        QString toolTip {};
        Kind kind = Kind::entry;

        bool operator==(const CookieItem&) const = default;
    };

    void buildView();
    void configurePickers();
    [[nodiscard]] QWidget* sectionHeader(const QString& text);
    [[nodiscard]] ThemedLabel* pathLabel(const QString& name);
    [[nodiscard]] QPushButton* smallButton(const QString& title, const QString& name);
    [[nodiscard]] QWidget* toolControl(ThemedLabel* label, std::optional<QString> ToolPaths::*tool, const QString& name,
        const QString& accessibleName);
    [[nodiscard]] SettingsGroup* group(const QString& name, const QList<SettingsRow*>& rows);
    void showCookieSource(const std::optional<CookieSource>& source);
    [[nodiscard]] const CookieItem* cookieItemAt(int index) const;

    void store(const AppSettings& settings);
    void settingChanged();
    void concurrencyChanged(int index);
    void formatPicked(int index);
    void cookiesChanged(int index);
    void chooseCookiesFile();
    void refuseCookiesFile(const QString& problem);
    void appearanceChanged(int index);
    void chooseOutputFolder();
    void openOutputFolder();
    void browseTool(std::optional<QString> ToolPaths::*tool);
    void ytDlpSourceChanged(int index);
    void channelChanged(int index);
    void showDownloaderHealth();
    void clearHistory();

    AppModel& m_model;
    Desktop m_desktop;

    QScrollArea* m_scrollArea = nullptr;
    ThemedLabel* m_outputPathLabel = nullptr;
    ToggleSwitch* m_organizeSwitch = nullptr;
    ToggleSwitch* m_clipboardSwitch = nullptr;
    ToggleSwitch* m_sleepSwitch = nullptr;
    QComboBox* m_concurrencyPopUp = nullptr;
    QComboBox* m_formatPopUp = nullptr;
    QComboBox* m_cookiesPopUp = nullptr;
    QComboBox* m_appearancePopUp = nullptr;
    QComboBox* m_ytDlpSourcePopUp = nullptr;
    QComboBox* m_channelPopUp = nullptr;
    QPushButton* m_checkNowButton = nullptr;
    QPushButton* m_previousButton = nullptr;
    SettingsRow* m_ytDlpRow = nullptr;
    SettingsRow* m_checkRow = nullptr;
    SettingsRow* m_runtimeRow = nullptr;
    SettingsRow* m_ffmpegRow = nullptr;
    ThemedLabel* m_ffmpegLabel = nullptr;
    ThemedLabel* m_ffprobeLabel = nullptr;
    QPushButton* m_clearHistoryButton = nullptr;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_refusal;
    // Found each time the window is shown: a browser may have been installed or opened for the first time meanwhile.
    std::vector<BrowserProfiles::Profile> m_browserProfiles;
    QList<CookieItem> m_cookieItems; // what the cookies pop-up shows, item by item
};

} // namespace quillora

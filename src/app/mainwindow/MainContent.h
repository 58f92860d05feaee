// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchRequest.h"
#include "SingleInstance.h"
#include "controls/BrandBackdrop.h"
#include "mainwindow/LinkField.h"

#include <QTimer>

#include <chrono>

class QComboBox;
class QStackedWidget;

namespace quillora {

class AppModel;
class BrandLogo;
class ClipboardSuggestions;
class DownloaderNotice;
class FileActions;
class ThemedLabel;
class GradientButton;
class HistoryPane;
class IconButton;
class PillTabs;
class QueuePane;

// The content of the main window, top to bottom: the header (logo, name, tagline, settings button), the command
// bar (link field, format pop-up, Download button), the Queue/History tabs, the pane they select and the status
// bar. It turns the user's input into model calls and redraws itself and both panes from the model on every
// didChange(); the panes' row requests (cancel, retry, remove) go to the model too.
class ThumbnailCache;

class MainContent final : public BrandBackdrop {
    Q_OBJECT

public:
    // `files` opens and reveals downloaded files for the lists' rows.
    MainContent(AppModel& model, FileActions& files, QWidget* parent = nullptr);

    // Splits the link field into links, saves the chosen format as the default and hands the links to the model.
    void addClicked();
    // What addClicked() does with the field's text, for links that arrive another way (dropped on the window).
    // False when `text` holds nothing to add.
    bool addLinks(const QString& text);
    // Adds the links of text pasted or dropped into the link field that would not fit into it.
    void addTooLongText(const QString& text);
    // Shows `message` in the status line until the next one, or until it has been there for the status lifetime.
    void showStatus(const QString& message);
    void setStatusLifetime(std::chrono::milliseconds lifetime);
    // Carries out what a launch asked for (links from its command line, or the clipboard's) and answers it once the
    // queue has taken the links. The queue comes into view.
    void takeLaunchRequest(const LaunchRequest& request, const SingleInstance::Reply& reply);
    // Brings a download into view: its row in the queue, or, once it has left the queue, its history entry (the one
    // holding `files`). False when neither is there any more.
    bool showJob(const QUuid& id, const QStringList& files);
    // A format chosen in the pop-up becomes the saved default.
    void formatPicked(int index);
    void modelDidChange();
    void updateStatusBar();
    // 0 shows the queue, 1 the history.
    void paneChanged(int index);

    [[nodiscard]] bool showingQueue() const { return m_showingQueue; }
    [[nodiscard]] LinkField* urlField() const { return m_urlField; }
    [[nodiscard]] QComboBox* formatPopUp() const { return m_formatPopUp; }
    [[nodiscard]] GradientButton* downloadButton() const { return m_downloadButton; }
    [[nodiscard]] IconButton* settingsButton() const { return m_settingsButton; }
    [[nodiscard]] PillTabs* tabs() const { return m_tabs; }
    [[nodiscard]] ThemedLabel* statusLabel() const { return m_statusLabel; }
    [[nodiscard]] ThemedLabel* activityLabel() const { return m_activityLabel; }
    [[nodiscard]] QWidget* statusDot() const { return m_statusDot; }
    [[nodiscard]] QueuePane* queuePane() const { return m_queuePane; }
    [[nodiscard]] HistoryPane* historyPane() const { return m_historyPane; }
    [[nodiscard]] ThumbnailCache* thumbnails() const { return m_thumbnails; }
    [[nodiscard]] ClipboardSuggestions* clipboardSuggestions() const { return m_clipboardSuggestions; }

    [[nodiscard]] DownloaderNotice* downloaderNotice() const { return m_downloaderNotice; }
    [[nodiscard]] AppModel& model() const { return m_model; }

Q_SIGNALS:
    // The header's settings button; the application shell opens the settings window.
    void settingsRequested();

protected:
    // QWidget
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updatePlaceholderColor();
    // Hands the pieces of text that may be links to the model with the chosen format, which becomes the default.
    void addPieces(const QStringList& pieces);
    // The model's latest status message, unless it has been shown already.
    void showModelStatus();
    QWidget* buildHeader();
    QWidget* buildCommandBar();
    QWidget* buildStatusBar();

    AppModel& m_model;
    LinkField* m_urlField = nullptr;
    QComboBox* m_formatPopUp = nullptr;
    GradientButton* m_downloadButton = nullptr;
    IconButton* m_settingsButton = nullptr;
    PillTabs* m_tabs = nullptr;
    QStackedWidget* m_containerView = nullptr;
    ThemedLabel* m_statusLabel = nullptr;
    DownloaderNotice* m_downloaderNotice = nullptr;
    ThemedLabel* m_activityLabel = nullptr;
    QWidget* m_statusDot = nullptr;
    QueuePane* m_queuePane = nullptr;
    ThumbnailCache* m_thumbnails = nullptr;
    HistoryPane* m_historyPane = nullptr;
    ClipboardSuggestions* m_clipboardSuggestions = nullptr;
    bool m_showingQueue = true;
    bool m_focusedOnce = false;
    QTimer m_statusExpiry;
    std::chrono::milliseconds m_statusLifetime { 10'000 };
    quint64 m_shownStatusSerial = 0;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window: its own pieces (the logo, the Queue/History tabs, the format pop-up), and the whole
// window on the demo support folder of scripts/demo-data (named by QUILLORA_DEMO_DATA) and on an empty one, also in
// the appearance opposite to the desktop's.
#include "DownloadQueue.h"
#include "GalleryPanel.h"
#include "GalleryScene.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "controls/BrandLogo.h"
#include "controls/CapsuleProgress.h"
#include "controls/Card.h"
#include "controls/PillTabs.h"
#include "controls/PopUpButton.h"
#include "desktop/AppearanceController.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QueuePane.h"
#include "model/AppModel.h"
#include "model/DownloaderHealth.h"
#include "model/FormatMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace quillora::gallery {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

PillTabs* tabs(int queueCount, int historyCount, int selected)
{
    auto* control = new PillTabs({ s("Queue"), s("History") });
    control->setCount(queueCount, 0);
    control->setCount(historyCount, 1);
    control->select(selected);
    return control;
}

BrandLogo* logo(int side, qreal radius)
{
    auto* view = new BrandLogo;
    view->setFixedSize(side, side);
    view->setCornerRadius(radius);
    return view;
}

// The pop-up as the command bar holds it: in a small recessed card.
Card* formatHolder(int index)
{
    auto* holder = new Card;
    holder->setFill(Theme::recessed());
    holder->setRadius(9);
    holder->setFixedHeight(30);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(6, 0, 4, 0);
    auto* popup = new PopUpButton;
    popup->setFont(Theme::font(12, QFont::Medium));
    FormatMenu::populate(popup);
    popup->setCurrentIndex(index);
    layout->addWidget(popup);
    return holder;
}

QWidget* headerPiecesScene()
{
    auto* panel = new GalleryPanel(s("Main window pieces"));
    panel->addRow(s("Logo"),
        {
            { s("header, 44"), logo(44, 10) },
            { s("about panel, 96"), logo(96, 0) },
        });
    panel->addRow(s("Tabs"),
        {
            { s("no counts"), tabs(0, 0, 0) },
            { s("counts, queue"), tabs(13, 15, 0) },
            { s("counts, history"), tabs(13, 15, 1) },
            { s("large counts"), tabs(1000, 500, 0) },
        });
    panel->addRow(s("Format pop-up"),
        {
            { s("best video"), formatHolder(0) },
            { s("audio"), formatHolder(13) },
        });
    return panel;
}

// The thumb slides in 0.22 s: the picture shows where it comes to rest. Sweeping bars stop half-way, so the band
// is inside the track.
void settleTabs(QWidget* root)
{
    for (auto* control : root->findChildren<PillTabs*>()) {
        control->select(control->selectedIndex());
        for (auto* slide : control->findChildren<QVariantAnimation*>())
            slide->setCurrentTime(slide->duration());
    }
    for (auto* list : root->findChildren<CardListView*>())
        list->freezeAnimationAt(CapsuleProgress::sweepDurationMs / 2);
}

// A running application on a copy of a support folder: stores, a queue that starts nothing, the model and the
// window. The window owns it, so it goes when the picture is taken.
class DemoApplication final : public QObject {
public:
    explicit DemoApplication(const QString& source)
    {
        if (!source.isEmpty()) {
            for (const QString& name : { s("settings.json"), s("jobs.json"), s("history.json") })
                QFile::copy(QDir(source).filePath(name), m_dir.filePath(name));
        }
        settings = std::make_unique<SettingsStore>(m_dir.path());
        jobs = std::make_unique<JobStore>(m_dir.path());
        history = std::make_unique<HistoryStore>(m_dir.path());
        AppSettings values = settings->load();
        values.maxConcurrentDownloads = 0; // a picture, not a download
        (void)settings->save(values);
        queue = std::make_unique<DownloadQueue>(
            DownloadQueue::Dependencies { settings.get(), jobs.get(), history.get() });
        model = std::make_unique<AppModel>(AppModel::Dependencies { queue.get(), settings.get(), history.get() });
        QSignalSpy firstRefresh(model.get(), &AppModel::didChange);
        firstRefresh.wait(10000);
        // The queue turns running jobs into interrupted ones when it starts; the picture shows the file as written,
        // with a job in every state.
        std::vector<DownloadJob> list = jobs->load();
        std::stable_sort(list.begin(), list.end(),
            [](const DownloadJob& a, const DownloadJob& b) { return a.createdAt < b.createdAt; });
        model->adoptSnapshot({ std::move(list), history->load() });
    }

    ~DemoApplication() override
    {
        model.reset();
        queue.reset();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<JobStore> jobs;
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<DownloadQueue> queue;
    std::unique_ptr<AppModel> model;
};

// Unused by pictures: they open nothing.
class NoFileActions final : public FileActions {
public:
    void open(const QString&) override { }
    void reveal(const QString&) override { }
};

QWidget* mainWindow(bool withDemoData, QSize size)
{
    const QString demo = qEnvironmentVariable("QUILLORA_DEMO_DATA");
    if (withDemoData && demo.isEmpty())
        std::fprintf(
            stderr, "QUILLORA_DEMO_DATA names no folder; scripts/screenshots makes one with scripts/demo-data.\n");
    auto* app = new DemoApplication(withDemoData ? demo : QString());
    static NoFileActions files;
    auto* window = new MainWindow(*app->model, files);
    app->setParent(window);
    window->resize(size);
    return window;
}

// The appearance chosen in the settings against the desktop's: Dark on the light desktop, Light on the dark one, so
// the pictures show the application's own palettes.
QWidget* againstTheDesktop(QWidget* window)
{
    auto* appearance = new AppearanceController(window);
    appearance->update(Theme::isDark(QApplication::palette()) ? Appearance::light : Appearance::dark,
        ColorSchemePortal::Preference::none);
    return window;
}

void showHistory(QWidget* root)
{
    auto* window = static_cast<MainWindow*>(root);
    window->content()->tabs()->select(1);
    settleTabs(root);
}

// A first start without a connection: the system's old yt-dlp stands in for Quillora's own, and the window says so.
void showDownloaderNotice(QWidget* root)
{
    auto* window = static_cast<MainWindow*>(root);
    DownloaderStatus status;
    status.origin = DownloaderStatus::Origin::system;
    status.ownMissing = true;
    status.ytDlpPath = QStringLiteral("/usr/bin/yt-dlp");
    status.ytDlpVersion = QStringLiteral("2023.03.04");
    status.lastCheckFailed = true;
    status.lastCheckText = QStringLiteral("Couldn't reach api.github.com (Host api.github.com not found).");
    window->content()->model().downloaderHealth().show(status);
    settleTabs(root);
}

// The keyboard on the first row of the queue, arrived at with Tab: its card and the row's buttons are on show.
void focusFirstRow(QWidget* root)
{
    settleTabs(root);
    auto* window = static_cast<MainWindow*>(root);
    CardListView* list = window->content()->queuePane()->list();
    window->content()->urlField()->setFocus();
    while (QApplication::focusWidget() != list && QApplication::focusWidget() != nullptr) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == focus)
            break;
    }
}

// A feed of six episodes just added on top of the demo queue: two done, one downloading, one failed, two waiting.
void addFeed(QWidget* root, bool folded)
{
    auto* window = static_cast<MainWindow*>(root);
    AppModel& model = window->content()->model();
    std::vector<DownloadJob> jobs = model.jobs();
    const JobGroup group { QUuid::createUuid(), QStringLiteral("https://example.com/podcast/feed.xml"),
        QStringLiteral("Weekly Clips") };
    const QDateTime added = jobs.empty() ? QDateTime::currentDateTimeUtc() : jobs.back().createdAt.addSecs(60);
    const JobState states[] = { JobState::completed, JobState::completed, JobState::downloading, JobState::failed,
        JobState::queued, JobState::queued };
    for (int i = 0; i < 6; ++i) {
        DownloadJob item = DownloadJob::create(QStringLiteral("https://example.com/podcast/episode-%1.mp4").arg(i + 1),
            FormatSelection::bestVideo(), added);
        item.group = group;
        item.state = states[i];
        item.metadata = MediaMetadata {};
        item.metadata->title = QStringLiteral("Episode %1").arg(i + 1);
        item.metadata->playlistTitle = group.title;
        if (item.state == JobState::completed)
            item.outputFiles = { QStringLiteral("/home/user/Videos/Episode %1.mp4").arg(i + 1) };
        if (item.state == JobState::downloading) {
            item.progress.totalBytes = 48'000'000;
            item.progress.downloadedBytes = 20'500'000;
            item.progress.speedBytesPerSecond = 3'100'000;
            item.progress.estimatedSecondsRemaining = 9;
        }
        if (item.state == JobState::failed)
            item.errorMessage = QStringLiteral("The server couldn't find this video (error 404).");
        jobs.push_back(item);
    }
    model.adoptSnapshot({ std::move(jobs), model.history() });
    if (folded)
        window->content()->queuePane()->jobs().setFolded(group.id, true);
    settleTabs(root);
    CardListView* list = window->content()->queuePane()->list();
    list->freezeAnimationAt(0);
    list->scrollToTop();
}

// Three rows chosen with Ctrl+click, and the menu they share.
void chooseThreeRows(QWidget* root)
{
    settleTabs(root);
    auto* window = static_cast<MainWindow*>(root);
    CardListView* list = window->content()->queuePane()->list();
    for (const int row : { 0, 1, 3 }) {
        const QPoint title = list->visualRect(list->model()->index(row, 0)).topLeft() + QPoint(120, 20);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, row == 0 ? Qt::NoModifier : Qt::ControlModifier, title);
    }
    list->setFocus();
}

const bool registered = registerScenes({
    { QStringLiteral("main-window-group"),
        [] {
            return mainWindow(true, { 860, 720 });
        },
        [](QWidget* root) { addFeed(root, false); } },
    { QStringLiteral("main-window-group-folded"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        [](QWidget* root) { addFeed(root, true); } },
    { QStringLiteral("main-window-selection"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        chooseThreeRows },
    { QStringLiteral("main-window-keyboard"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        focusFirstRow },
    { QStringLiteral("main-window-pieces"), headerPiecesScene, settleTabs },
    { QStringLiteral("main-window-queue"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        settleTabs },
    { QStringLiteral("main-window-downloader-notice"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        showDownloaderNotice },
    { QStringLiteral("main-window-history"),
        [] {
            return mainWindow(true, { 860, 620 });
        },
        showHistory },
    { QStringLiteral("main-window-queue-against-desktop"),
        [] {
            return againstTheDesktop(mainWindow(true, { 860, 620 }));
        },
        settleTabs },
    { QStringLiteral("main-window-empty"),
        [] {
            return mainWindow(false, { 860, 620 });
        },
        settleTabs },
    { QStringLiteral("main-window-empty-history"),
        [] {
            return mainWindow(false, { 860, 620 });
        },
        showHistory },
    { QStringLiteral("main-window-smallest"),
        [] {
            return mainWindow(true, { 640, 480 });
        },
        settleTabs },
});

} // namespace

} // namespace quillora::gallery

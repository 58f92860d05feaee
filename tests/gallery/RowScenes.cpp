// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the queue and history panes: a job in every state, a dozen finished downloads, and both empty panes.
#include "mainwindow/HistoryCardDelegate.h"
#include "mainwindow/JobCardDelegate.h"
#include "model/ThumbnailCache.h"

#include "GalleryScene.h"
#include "controls/BrandBackdrop.h"
#include "controls/CapsuleProgress.h"
#include "desktop/FileActions.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryPane.h"
#include "mainwindow/QueuePane.h"
#include "model/HistoryListModel.h"
#include "model/JobListModel.h"
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillora::gallery {

namespace {

// Decodes the literal as UTF-8, which the Japanese and Cyrillic titles and the dashes below depend
// on. Callers with an optional text test the pointer for null first, so that a missing value stays
// unset instead of becoming an empty string.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The pictures never open anything.
class NoFileActions final : public FileActions {
public:
    void open(const QString&) override { }
    void reveal(const QString&) override { }
};

// Kept at namespace scope because the panes are handed this object and live on after the scene
// function that built them has returned.
NoFileActions noFiles;

// The fixed "now" of these pictures. Job creation times, history ages and the history model's
// clock are all counted from it, so the ages shown don't depend on the day the pictures are made.
// It must stay above the scene registration, as constants in one file are initialised from top to
// bottom.
const QDateTime pictureTime = QDateTime::fromString(s("2026-03-05T14:00:00Z"), Qt::ISODate);

// Adding the pane to the layout makes it a child of the backdrop, so the caller only has to delete
// the returned widget. The margin is at the top alone; the pane reaches the other three edges.
QWidget* onBackdrop(QWidget* pane, QSize size)
{
    auto* backdrop = new BrandBackdrop;
    backdrop->resize(size);
    auto* layout = new QVBoxLayout(backdrop);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->addWidget(pane);
    return backdrop;
}

DownloadJob job(
    const char* url, const char* title, JobState state, FormatSelection format = FormatSelection::bestVideo())
{
    // Counts on across calls, so each job is created one second after the one before: the first at
    // 14:00:01, the second at 14:00:02. No two jobs share a creation time.
    static int order = 0;
    DownloadJob job = DownloadJob::create(s(url), format, pictureTime.addSecs(++order));
    job.state = state;
    // With a null title no metadata is assigned here, as for a link that hasn't been looked up
    // yet. Code that dereferences the metadata directly therefore needs a job made with a title,
    // or one that went through withMedia.
    if (title != nullptr) {
        MediaMetadata metadata;
        metadata.title = s(title);
        job.metadata = metadata;
    }
    return job;
}

// The pictures rows show for their media: made here, kept in a cache that no address ever answers for.
ThumbnailCache& galleryThumbnails()
{
    static ThumbnailCache cache(QDir::temp().filePath(s("quillora-gallery-thumbnails")));
    // A static's initialiser runs once, so the images are painted on the first call and later
    // calls go straight to the return. The cache is declared first because the lambda fills it.
    static const bool filled = [] {
        const QColor colors[][2] = { { QColor(0x1e, 0x3a, 0x8a), QColor(0x38, 0xbd, 0xf8) },
            { QColor(0x7c, 0x2d, 0x12), QColor(0xfb, 0xbf, 0x24) },
            { QColor(0x14, 0x53, 0x2d), QColor(0xa3, 0xe6, 0x35) },
            { QColor(0x4c, 0x1d, 0x95), QColor(0xf4, 0x72, 0xb6) } };
        // The bound must match the number of colour pairs above, and the picture numbers used
        // elsewhere must stay within 0 to 3.
        for (int i = 0; i < 4; ++i) {
            QImage image(320, 180, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient gradient(0, 0, 320, 180);
            gradient.setColorAt(0, colors[i][0]);
            gradient.setColorAt(1, colors[i][1]);
            // A new QImage of this kind holds uninitialised pixels, so the gradient has to cover
            // the whole of it before anything translucent is drawn on top.
            painter.fillRect(image.rect(), gradient);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(255, 255, 255, 150));
            painter.setPen(Qt::NoPen);
            // The circle moves 30 pixels to the right with each picture, its centre going from x =
            // 110 to x = 200, so the images differ in shape as well as in colour.
            painter.drawEllipse(QPointF(110 + 30 * i, 95), 46, 46);
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.drawRect(QRectF(0, 130, 320, 50));
            // Ends painting before the image is handed over; otherwise the painter would still be
            // active on it while the cache receives it.
            painter.end();
            // The same key is built in withMedia and historyEntries. A change to the prefix has to
            // be made in all three places, or the rows lose their pictures.
            cache.insert(s("gallery:thumbnail/") + QString::number(i), image);
        }
        return true;
    }();
    Q_UNUSED(filled);
    return cache;
}

void withMedia(DownloadJob& job, int picture, const char* uploader, std::int64_t seconds)
{
    // Creates metadata only where there is none, so a title already set by job() survives.
    if (!job.metadata)
        job.metadata = MediaMetadata {};
    job.metadata->thumbnail = s("gallery:thumbnail/") + QString::number(picture);
    job.metadata->uploader = s(uploader);
    job.metadata->durationSeconds = seconds;
}

FormatSelection audio(AudioFormat format)
{
    FormatSelection selection;
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

FormatSelection video(int height)
{
    FormatSelection selection;
    selection.maxVideoHeight = height;
    return selection;
}

std::vector<DownloadJob> jobsInEveryState()
{
    std::vector<DownloadJob> jobs;
    DownloadJob failed = job("https://www.youtube.com/watch?v=private1", "Private rehearsal footage", JobState::failed);
    failed.errorMessage = s("ERROR: [youtube] private1: Private video. Sign in if you've been granted access to this "
                            "video. Use --cookies-from-browser or --cookies for the authentication. (caused by "
                            "ExtractorError)");
    // The short message and the detail carry the same long text here.
    failed.errorDetail = failed.errorMessage;
    jobs.push_back(failed);
    jobs.push_back(job("https://www.youtube.com/watch?v=skip", "Already downloaded: Morning news", JobState::skipped));
    jobs.push_back(job("https://vimeo.com/76979871", "The New Vimeo Player (You Know, For Videos)",
        JobState::interrupted, video(1080)));
    jobs.push_back(job("https://www.dailymotion.com/video/x8abc", "Cooking show, episode 4", JobState::cancelled));
    DownloadJob done = job("https://soundcloud.com/artist/track", "Night Drive (Extended Mix)", JobState::completed,
        audio(AudioFormat::mp3));
    done.outputFiles = { s("/home/me/Music/Night Drive (Extended Mix).mp3") };
    withMedia(done, 3, "Midnight Radio", 412);
    jobs.push_back(done);
    DownloadJob bestAvailable = job(
        "https://www.youtube.com/watch?v=harbour", "Harbour at dawn, time-lapse", JobState::completed, video(2160));
    bestAvailable.outputFiles = { s("/home/me/Videos/Harbour at dawn, time-lapse.mp4") };
    bestAvailable.notice = s("The chosen format wasn't offered, so Quillora downloaded the best available one.");
    jobs.push_back(bestAvailable);
    DownloadJob converting = job("https://www.youtube.com/watch?v=lecture", "Lecture 7: Fourier series",
        JobState::converting, audio(AudioFormat::opus));
    converting.progress.processing = true;
    jobs.push_back(converting);
    DownloadJob merging = job("https://www.youtube.com/watch?v=merge", "Drone flight over the fjords in 4K HDR",
        JobState::merging, video(2160));
    withMedia(merging, 2, "Nordic Skies", 1520);
    jobs.push_back(merging);
    DownloadJob live
        = job("https://www.twitch.tv/somechannel", "somechannel live: speedrun marathon day 3", JobState::recording);
    live.progress.isLive = true;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so the elapsed time needs an hours part. No
    // total size is set for this live job.
    live.progress.elapsedSeconds = 3725;
    live.progress.downloadedBytes = 812'400'000;
    live.progress.speedBytesPerSecond = 412'000;
    jobs.push_back(live);
    DownloadJob downloading = job("https://www.youtube.com/watch?v=dQw4w9WgXcQ",
        "A very long video title that does not fit into the row at all and has to be shortened at its end",
        JobState::downloading, video(1080));
    // The figures agree with each other: 42.1 of 118 MB is about 36 %, and the remaining 75.9 MB
    // at 3.2 MB/s take about 24 seconds.
    downloading.progress.downloadedBytes = 42'100'000;
    downloading.progress.totalBytes = 118'000'000;
    downloading.progress.speedBytesPerSecond = 3'200'000;
    downloading.progress.estimatedSecondsRemaining = 24;
    withMedia(downloading, 0, "Rick Astley", 213);
    jobs.push_back(downloading);
    DownloadJob item = job("https://www.youtube.com/watch?v=jp1", "東京の夜景 — 4K タイムラプス", JobState::paused);
    withMedia(item, 1, "夜景チャンネル", 754);
    item.metadata->playlistTitle = s("旅の記録");
    // About a quarter done (61 of 240 MB). Speed and remaining time are left unset because the job
    // is paused.
    item.progress.downloadedBytes = 61'000'000;
    item.progress.totalBytes = 240'000'000;
    jobs.push_back(item);
    DownloadJob list
        = job("https://www.youtube.com/playlist?list=PL1", "Год в горах: все серии", JobState::awaitingChoice);
    list.metadata->service = s("YouTube");
    // Only the number of items is filled in; the 124 entries themselves are default-constructed.
    list.pendingItems.resize(124);
    jobs.push_back(list);
    jobs.push_back(job("https://www.youtube.com/watch?v=start", "Documentary: The Deep Sea", JobState::preparing));
    jobs.push_back(job("https://www.youtube.com/watch?v=queued", nullptr, JobState::queued));
    jobs.push_back(job("https://example.org/some/page", nullptr, JobState::inspecting));
    return jobs;
}

QList<HistoryEntry> historyEntries()
{
    const struct {
        const char* title;
        // Null leaves the entry's service unset.
        const char* service;
        // Null leaves the extension, the primary file and the output files all unset.
        const char* extension;
        // Counted back from pictureTime: 40 gives 13:59:20 the same day, and 800 days give 26
        // December 2023. The samples run from newest to oldest.
        qint64 secondsAgo;
        bool audio;
    } samples[] = {
        { "Night Drive (Extended Mix)", "SoundCloud", "mp3", 40, true },
        { "東京の夜景 — 4K タイムラプス", "YouTube", "mp4", 1800, false },
        { "Drone flight over the fjords in 4K HDR", "YouTube", "mp4", 3 * 3600, false },
        { "The New Vimeo Player (You Know, For Videos)", "Vimeo", "mp4", 26 * 3600, false },
        { "Lecture 7: Fourier series", "YouTube", "opus", 3 * 86400, true },
        { "A very long title of a finished download that cannot fit into one row and is shortened at the end",
            "YouTube", "webm", 9 * 86400, false },
        { "Cooking show, episode 3", "Dailymotion", "mp4", 20 * 86400, false },
        { "Podcast episode 112", nullptr, "m4a", 45 * 86400, true },
        { "Conference keynote", "YouTube", nullptr, 200 * 86400, false },
        { "Old family clip", nullptr, nullptr, 800 * 86400, false },
    };
    QList<HistoryEntry> entries;
    for (const auto& sample : samples) {
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.url = s("https://example.org/") + s(sample.title);
        entry.displayTitle = s(sample.title);
        entry.completedAt = pictureTime.addSecs(-sample.secondsAgo);
        if (sample.service != nullptr) {
            entry.service = s(sample.service);
        }
        if (sample.extension != nullptr) {
            entry.fileExtension = s(sample.extension);
            entry.primaryFile = s("/home/me/Downloads/") + s(sample.title) + u'.' + s(sample.extension);
            entry.outputFiles = { *entry.primaryFile };
        }
        entry.format.mode = sample.audio ? FormatSelection::Mode::audio : FormatSelection::Mode::video;
        // The size before appending is the index of this entry. The first three get pictures 3, 1
        // and 2, the ones the jobs with the same titles have in the queue; the later entries get
        // none.
        if (entries.size() < 3)
            entry.thumbnail = s("gallery:thumbnail/") + QString::number(entries.size() == 0 ? 3 : entries.size());
        entries.append(entry);
    }
    return entries;
}

QWidget* queueScene()
{
    auto* jobs = new JobListModel;
    jobs->reset(jobsInEveryState());
    auto* pane = new QueuePane(*jobs, noFiles);
    pane->delegate()->setThumbnails(&galleryThumbnails());
    // The pane refers to the model, so the model has to exist first; as the pane's child it is
    // then deleted along with it.
    jobs->setParent(pane);
    return onBackdrop(pane, { 860, 1500 });
}

QWidget* historyScene()
{
    auto* history = new HistoryListModel;
    // Set before the entries go in, so that their ages are measured from pictureTime and not from
    // the real time.
    history->setClock([] { return pictureTime; });
    const QList<HistoryEntry> entries = historyEntries();
    // The model takes a vector, so the list is copied. Both iterators must come from the one named
    // list, as two calls of historyEntries() would give iterators into different lists.
    history->reset(std::vector<HistoryEntry>(entries.begin(), entries.end()));
    auto* pane = new HistoryPane(*history, noFiles);
    // If the list has another kind of delegate, the cast gives null and the thumbnails are left
    // out.
    if (auto* delegate = qobject_cast<HistoryCardDelegate*>(pane->list()->itemDelegate()))
        delegate->setThumbnails(&galleryThumbnails());
    history->setParent(pane);
    return onBackdrop(pane, { 860, 760 });
}

// Sweeping bars stop half-way, so the picture shows the band inside the track.
void settleSweeps(QWidget* root)
{
    // The search covers all descendants, so it finds the list although it sits inside the pane on
    // the backdrop.
    for (auto* list : root->findChildren<CardListView*>())
        list->freezeAnimationAt(CapsuleProgress::sweepDurationMs / 2);
}

// Initialising this constant is what registers the scenes. Each has a name, a function that builds
// its widget, and a step to run on that widget, left empty where nothing needs settling. The two
// empty panes use models that are never filled.
const bool registered = registerScenes({
    { s("queue-rows"), queueScene, settleSweeps },
    { s("queue-empty"),
        [] {
            auto* jobs = new JobListModel;
            auto* pane = new QueuePane(*jobs, noFiles);
            jobs->setParent(pane);
            return onBackdrop(pane, { 760, 400 });
        },
        {} },
    { s("history-rows"), historyScene, {} },
    { s("history-empty"),
        [] {
            auto* history = new HistoryListModel;
            auto* pane = new HistoryPane(*history, noFiles);
            history->setParent(pane);
            return onBackdrop(pane, { 760, 400 });
        },
        {} },
});

} // namespace

} // namespace quillora::gallery

// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the application's objects, on a support folder of its own: everything is built on that folder, and
// everything goes with the owner, in an order that loses nothing.
#include "shell/AppOwner.h"
#include "HistoryStore.h"
#include "JobStore.h"
#include "ProcessEnd.h"
#include "SettingsStore.h"
#include "TempHome.h"
#include "YtDlpUpdater.h"
#include "model/AppModel.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"
#include "support/QuitsAfter.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

TEST(AppOwner, buildsOnItsFolderAndLeavesNothingBehindButWhatWasSaved)
{
    // The main window's saved frame goes to this home, not the user's.
    const test::TempHome home;
    const QString support = home.createSupportDirectory();
    AppSettings settings;
    settings.outputDirectory = home.home();
    settings.maxConcurrentDownloads = 0; // every job stays queued: no downloader runs
    ASSERT_TRUE(SettingsStore(support).save(settings));
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());

    const QString link = u"https://example.com/watch?v=kept"_s;
    {
        AppOwner owner(support, [](AppDelegate::Parts& parts) {
            parts.updateIfDue = [](const std::optional<QString>&, bool) { return YtDlpUpdater::Outcome::notDue(); };
            parts.updateLineSink = [](const QByteArray&) {};
        });
        EXPECT_EQ(owner.model().settings().maxConcurrentDownloads, 0) << "the model reads the owner's folder";
        owner.launch();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.delegate().mainWindow()));
        owner.delegate().showSettings();
        ASSERT_TRUE(owner.delegate().updateCheck().wait());

        // Not waited for: the queue has it on its thread, and ending must not lose it.
        owner.model().add({ link }, FormatSelection::bestVideo());
    }

    // The windows went with it, the settings window as well as the main window and its dialogs.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    // The queue finished its work before the stores went.
    const std::vector<DownloadJob> saved = JobStore(support).load();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].url, link);
    EXPECT_EQ(saved[0].state, JobState::queued);
}

using test::quitsAfter;

// Waits, through the model's change signal, until `condition` holds.
bool waitFor(AppModel& model, const std::function<bool()>& condition)
{
    QSignalSpy changed(&model, &AppModel::didChange);
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (!condition()) {
        if (!changed.wait(int(std::max<qint64>(1, deadline.remainingTime()))))
            return condition();
    }
    return true;
}

using test::hasEnded;

// Quit with one download running and one just finished: the user is asked, and once they confirm, the running
// download's processes (the downloader and what it started) are stopped, it is saved as interrupted for the next
// start, and the finished one is on disk with its history entry.
TEST(AppOwner, quittingWhileADownloadRunsAsksThenStopsItsProcessesAndSavesItForNextTime)
{
    const test::TempHome home;
    const QString support = home.createSupportDirectory();
    const QString pidFile = home.home() + u"/pids"_s;
    const QString downloader = home.home() + u"/yt-dlp"_s;
    {
        QFile script(downloader);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // A quick link finishes at once; any other starts a process of its own (as the downloader starts ffmpeg),
        // leaves partial data and waits.
        script.write("#!/bin/sh\n"
                     "[ \"$1\" = --version ] && { echo 2024.01.01; exit 0; }\n"
                     "dir=; previous=\n"
                     "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
                     "case \"$*\" in *quick*)\n"
                     "  printf video > \"$dir/media.mp4\"; echo \"BRFILE|$dir/media.mp4\"; exit 0;;\n"
                     "esac\n"
                     "sleep 600 &\n"
                     "echo $! >> '"
            + QFile::encodeName(pidFile) + "'\necho $$ >> '" + QFile::encodeName(pidFile)
            + "'\nprintf partial > \"$dir/media.mp4.part\"\n"
              "echo started\n"
              "wait\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    AppSettings settings;
    settings.outputDirectory = home.home();
    settings.maxConcurrentDownloads = 2;
    settings.tools.ytDlp = downloader;
    ASSERT_TRUE(SettingsStore(support).save(settings));
    const QString running = u"https://example.com/watch?v=running"_s;
    const QString quick = u"https://example.com/watch?v=quick"_s;
    QString question;
    {
        AppOwner owner(support, [](AppDelegate::Parts& parts) {
            parts.updateIfDue = [](const std::optional<QString>&, bool) { return YtDlpUpdater::Outcome::notDue(); };
            parts.updateLineSink = [](const QByteArray&) {};
        });
        owner.launch();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.delegate().mainWindow()));
        ASSERT_TRUE(owner.delegate().updateCheck().wait());
        AppModel& model = owner.model();
        model.add({ running }, FormatSelection::bestVideo());
        ASSERT_TRUE(waitFor(model, [&] {
            return std::any_of(model.jobs().begin(), model.jobs().end(),
                [&](const DownloadJob& job) { return job.url == running && job.state == JobState::downloading; });
        }));
        model.add({ quick }, FormatSelection::bestVideo());
        ASSERT_TRUE(waitFor(model, [&] { return model.history().size() == 1; }));

        EXPECT_TRUE(quitsAfter([&] {
            owner.delegate().mainWindow()->findChild<QAction*>(u"quitAction"_s)->trigger();
            auto* box = owner.delegate().mainWindow()->findChild<QMessageBox*>(u"quitConfirmation"_s);
            if (!box)
                return;
            question = box->text();
            QTest::mouseClick(box->findChild<QPushButton*>(u"quitButton"_s), Qt::LeftButton);
        }));
    }

    EXPECT_EQ(question, u"1 download is running. Quit and resume it next time?"_s);
    QFile pids(pidFile);
    ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
    const QList<QByteArray> started = pids.readAll().trimmed().split('\n');
    ASSERT_EQ(started.size(), 2) << "the downloader and the process it started";
    for (const QByteArray& pid : started)
        EXPECT_TRUE(hasEnded(pid_t(pid.toInt()))) << "process " << pid.toStdString() << " outlived the application";

    std::map<QString, JobState> states;
    for (const DownloadJob& job : JobStore(support).load())
        states[job.url] = job.state;
    EXPECT_EQ(
        states, (std::map<QString, JobState> { { running, JobState::interrupted }, { quick, JobState::completed } }));
    const std::vector<HistoryEntry> history = HistoryStore(support).load();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].url, quick);
}

} // namespace

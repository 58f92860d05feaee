// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the application's objects, on a support folder of its own: everything is built on that folder, and
// everything goes with the owner, in an order that loses nothing.
#include "shell/AppOwner.h"
#include "JobStore.h"
#include "SettingsStore.h"
#include "TempHome.h"
#include "YtDlpUpdater.h"
#include "model/AppModel.h"
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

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

} // namespace

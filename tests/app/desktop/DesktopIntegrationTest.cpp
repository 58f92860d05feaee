// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AppTestFixture.h"
#include "support/FakeSessionServices.h"
#include "support/RecordingDesktopServices.h"
#include "support/TestPalettes.h"

#include "desktop/DesktopIntegration.h"
#include "theme/Theme.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <sys/stat.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Runs DesktopIntegration on the fixture's model and queue, with recorders in place of the real
// inhibitor and notifier. One test follows downloads made by a shell script, which waits at a
// named pipe so that the test decides when the download ends, and checks the recorded holds and
// notifications. The other test changes the portal's preference, the saved setting and the
// application palette in turn and checks which of them decides the colours. In both, the settings
// are written before the queue and model are created, and the first refresh is awaited before the
// integration is built.
class DesktopIntegrationTest : public test::AppTestFixture {
protected:
    // Settings whose downloader is a script: a link with "broken" in it fails at once; any other writes a file into
    // the folder it was given once the test opens the gate.
    void writeSettingsWithScriptedDownloader()
    {
        ASSERT_TRUE(m_scratch.isValid());
        m_gate = m_scratch.filePath(u"gate"_s);
        // Opening a named pipe for reading blocks until somebody opens it for writing. The script
        // therefore stops at its read with the job still running, and the test can act
        // mid-download without relying on timing.
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_gate).constData(), 0600), 0);
        const QString script = m_scratch.filePath(u"yt-dlp"_s);
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The loop remembers the argument before the current one, so dir ends up as whatever
        // follows -P: for "-P /tmp/out" it becomes /tmp/out. The check for "broken" comes before
        // the read, so a failing link needs no open gate. The pipe's path is written into the
        // script between single quotes.
        file.write("#!/bin/sh\n"
                   "dir=; previous=\n"
                   "for argument in \"$@\"; do [ \"$previous\" = -P ] && dir=$argument; previous=$argument; done\n"
                   "case \"$*\" in *broken*) echo 'ERROR: Unsupported URL: https://example.com/broken' >&2; exit 1;; "
                   "esac\n"
                   "echo 'fake downloader started'\n"
                   "read line < '"
            + QFile::encodeName(m_gate)
            + "'\n"
              "mkdir -p \"$dir\" && printf x > \"$dir/clip.mp4\"\n");
        // Closing flushes the buffered text, so the script is complete on disk before the queue
        // can run it.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        AppSettings settings;
        settings.outputDirectory = downloadsDirectory();
        // One slot is enough to let each job start; the other test writes a limit of 0 because it
        // needs no downloads.
        settings.maxConcurrentDownloads = 1;
        settings.tools.ytDlp = script;
        settings.preventSleep = true;
        ASSERT_TRUE(settingsStore().save(settings));
    }

    // Opening the write end blocks until the script has opened the read end, so call this only
    // when a job is on its way to the pipe. With no such job the test would hang here. One call
    // lets one download go on.
    void openGate()
    {
        QFile gate(m_gate);
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
        // The newline is what completes the script's read. The text leaves the buffer when the
        // QFile is destroyed at the end of the function.
        gate.write("go\n");
    }

    // Gives no value while the job is not in the model's list yet. Comparing that with a JobState
    // is simply false, so the result can be used in a wait condition straight after adding a link.
    [[nodiscard]] std::optional<JobState> stateOf(const QString& url)
    {
        for (const DownloadJob& job : model().jobs())
            if (job.url == url)
                return job.state;
        return std::nullopt;
    }

    void setPreventSleep(bool on)
    {
        // Starts from the current settings because the whole set is saved at once; a fresh
        // AppSettings would lose the path of the scripted downloader.
        AppSettings settings = model().settings();
        settings.preventSleep = on;
        model().saveSettings(settings);
    }

    void setAppearance(Appearance appearance)
    {
        AppSettings settings = model().settings();
        settings.appearance = appearance;
        model().saveSettings(settings);
    }

private:
    // Removes the script and the pipe with its folder when the fixture is destroyed.
    QTemporaryDir m_scratch;
    QString m_gate;
};

TEST_F(DesktopIntegrationTest, FollowsTheModelToHoldTheInhibitorAndToNotifyWhileTheWindowIsInTheBackground)
{
    writeSettingsWithScriptedDownloader();
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());
    // Not shown until the last part of the test, so it cannot be the active window when the first
    // download finishes.
    QWidget window;
    auto inhibitor = std::make_unique<test::RecordingInhibitor>();
    auto notifier = std::make_unique<test::RecordingNotifier>();
    // Taken before the pointers are moved. The recorders stay at the same address under their new
    // owner, so these references are good for as long as the integration lives.
    const test::RecordingInhibitor& held = *inhibitor;
    const test::RecordingNotifier& shown = *notifier;
    // A connection name that was never registered gives an unconnected QDBusConnection, so this
    // test needs no session bus.
    DesktopIntegration integration(model(), &window, std::move(inhibitor), std::move(notifier),
        std::make_unique<ColorSchemePortal>(QDBusConnection(u"not connected"_s)));

    const QString clip = u"https://example.com/clip"_s;
    model().add({ clip }, FormatSelection::bestVideo());
    ASSERT_TRUE(waitForModel([&] { return stateOf(clip) == JobState::downloading; }));
    EXPECT_EQ(held.calls, QStringList { u"hold"_s });

    // The switch counts as soon as it is saved, mid-download.
    setPreventSleep(false);
    // The extra parentheses keep the commas inside the braces from splitting the list into several
    // macro arguments.
    EXPECT_EQ(held.calls, (QStringList { u"hold"_s, u"release"_s }));
    setPreventSleep(true);
    EXPECT_EQ(held.calls, (QStringList { u"hold"_s, u"release"_s, u"hold"_s }));

    openGate();
    ASSERT_TRUE(waitForModel([&] { return stateOf(clip) == JobState::completed; }));
    EXPECT_EQ(held.calls, (QStringList { u"hold"_s, u"release"_s, u"hold"_s, u"release"_s }));
    EXPECT_EQ(shown.shown, QStringList { u"example.com | Download finished"_s });

    // With the window in front, the failure shows in its row only.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString broken = u"https://example.com/broken"_s;
    model().add({ broken }, FormatSelection::bestVideo());
    ASSERT_TRUE(waitForModel([&] { return stateOf(broken) == JobState::failed; }));
    // The recorder keeps everything it was told, so the one entry is still the earlier completion
    // and the failure added none.
    EXPECT_EQ(shown.shown, QStringList { u"example.com | Download finished"_s });
}

// The desktop's palette is the fixture's light one until the last step.
TEST_F(DesktopIntegrationTest, ShowsTheAppearanceOfTheSettingOrElseTheOneThePortalPrefersOrElseThePalettes)
{
    // The numbers are those of the portal's color-scheme setting: 1 prefers dark, 2 prefers light
    // and 0 states no preference.
    test::FakeSessionServices services({ u"--color-scheme"_s, u"1"_s });
    if (!services.isRunning())
        GTEST_SKIP() << "dbus-run-session could not start the fake services";
    // The palette belongs to the whole application, so it is put back even when an ASSERT leaves
    // the test early.
    const auto restore = qScopeGuard([] { QApplication::setPalette(test::desktopPalette(false)); });
    writeSettingsWithLimit(0);
    createQueueAndModel();
    ASSERT_TRUE(waitForFirstRefresh());
    QWidget window;
    auto portal = std::make_unique<ColorSchemePortal>(services.connect());
    // Both spies are attached while the test still holds the pointer and before events are
    // processed, so the first answer cannot slip past them.
    QSignalSpy answered(portal.get(), &ColorSchemePortal::answered);
    QSignalSpy preferred(portal.get(), &ColorSchemePortal::preferenceChanged);
    DesktopIntegration integration(model(), &window, std::make_unique<test::RecordingInhibitor>(),
        std::make_unique<test::RecordingNotifier>(), std::move(portal));
    EXPECT_FALSE(Theme::isDark(QApplication::palette())) << "light until the portal answers";

    // Read at start: the desktop prefers dark.
    ASSERT_TRUE(answered.wait());
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));

    // Followed live: it now prefers light, which the desktop's own palette already is.
    services.command("color-scheme 2");
    ASSERT_TRUE(preferred.wait());
    EXPECT_FALSE(Theme::isDark(QApplication::palette()));
    // Compares the colours themselves, since any light theme would pass the check above.
    EXPECT_TRUE(test::hasColoursOf(QApplication::palette(), test::desktopPalette(false)));

    // The setting comes before the portal.
    setAppearance(Appearance::dark);
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));
    setAppearance(Appearance::light);
    services.command("color-scheme 1");
    // Waiting for the signal proves that the new preference did arrive and was overruled. It also
    // leaves the portal on dark for the next step.
    ASSERT_TRUE(preferred.wait());
    EXPECT_FALSE(Theme::isDark(QApplication::palette()));

    // On System again the portal counts, and without a preference the desktop's palette, here a dark one.
    setAppearance(Appearance::system);
    EXPECT_TRUE(Theme::isDark(QApplication::palette()));
    // Plays the desktop switching to a dark palette of its own. The portal's light preference
    // hides it for one step, and the last check expects exactly these colours back.
    QApplication::setPalette(test::desktopPalette(true));
    services.command("color-scheme 2");
    ASSERT_TRUE(preferred.wait());
    EXPECT_FALSE(Theme::isDark(QApplication::palette()));
    services.command("color-scheme 0");
    ASSERT_TRUE(preferred.wait());
    EXPECT_TRUE(test::hasColoursOf(QApplication::palette(), test::desktopPalette(true)));
}

} // namespace

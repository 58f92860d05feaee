// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "TempHome.h"
#include "mainwindow/DownloaderNotice.h"
#include "model/DownloaderHealth.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quillora {
namespace {

// Fills in origin, version and a fixed path and leaves the rest at its defaults, so a case sets by
// hand just the flags and check text it is about.
DownloaderStatus status(DownloaderStatus::Origin origin, const QString& version)
{
    DownloaderStatus status;
    status.origin = origin;
    status.ytDlpPath = u"/usr/bin/yt-dlp"_s;
    status.ytDlpVersion = version;
    return status;
}

// What the bar says: why the system's yt-dlp stands in for Quillora's own, whatever the ages; otherwise only that a
// yt-dlp more than 90 days old is in use.
TEST(DownloaderNoticeTest, SpeaksOnlyWhenTheDownloadsRunOnAYtDlpLikelyToFail)
{
    // A fixed day lets the age limit be hit exactly: from 2026-09-19 to 2026-12-18 is 11 + 31 + 30
    // + 18 = 90 days, which is still fine, and one day earlier makes 91, which is not.
    const QDate today(2026, 12, 18);
    using Origin = DownloaderStatus::Origin;
    DownloaderStatus fallback = status(Origin::system, u"2023.03.04"_s);
    fallback.ownMissing = true;
    fallback.lastCheckFailed = true;
    fallback.lastCheckText = u"Couldn't reach api.github.com (Host api.github.com not found)."_s;
    // The copy keeps the failure text. The expected sentence leaves that text out, so it is the
    // flag, not the presence of a text, that picks between "couldn't fetch" and "is fetching".
    DownloaderStatus stillFetching = fallback;
    stillFetching.lastCheckFailed = false;
    // With no yt-dlp at all there is no version either, and the sentence has to do without one.
    DownloaderStatus nothing = fallback;
    nothing.origin = Origin::missing;
    nothing.ytDlpVersion.reset();
    // This version is 139 days old on the chosen day. Being Quillora's own, it gets a different
    // sentence from an old system one: advice to switch to Quillora's own would make no sense
    // here.
    DownloaderStatus ownButStuck = status(Origin::own, u"2026.08.01"_s);
    ownButStuck.lastCheckText = u"Couldn't reach api.github.com."_s;
    // An expected value of nullopt means that the bar has nothing to say. The last case relies on
    // it too: a version that can't be read as a date has no age, so it isn't called old.
    const struct {
        const char* why;
        DownloaderStatus status;
        std::optional<QString> expected;
    } cases[] = {
        { "the system's stands in after a failed fetch", fallback,
            u"Quillora couldn't fetch its own yt-dlp, so downloads use the one on this system (2023.03.04) until it "
            u"can. Couldn't reach api.github.com (Host api.github.com not found)."_s },
        { "still fetching", stillFetching,
            u"Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system "
            u"(2023.03.04)."_s },
        { "nothing to download with", nothing,
            u"Quillora couldn't fetch its own yt-dlp, and this computer has none, so nothing can be downloaded yet. "
            u"Couldn't reach api.github.com (Host api.github.com not found)."_s },
        { "an old system yt-dlp", status(Origin::system, u"2023.03.04"_s),
            u"The yt-dlp in use (2023.03.04) is more than 90 days old and may no longer work with today's sites. "
            u"Choose Quillora's own, kept current, in Settings › Downloader."_s },
        { "90 days is not yet old", status(Origin::chosenFile, u"2026.09.19"_s), std::nullopt },
        { "91 days is", status(Origin::chosenFile, u"2026.09.18"_s),
            u"The yt-dlp in use (2026.09.18) is more than 90 days old and may no longer work with today's sites. "
            u"Choose Quillora's own, kept current, in Settings › Downloader."_s },
        { "our own, no longer kept current", ownButStuck,
            u"Quillora's own yt-dlp (2026.08.01) couldn't be kept current and may no longer work with today's sites. "
            u"Couldn't reach api.github.com."_s },
        { "our own, current", status(Origin::own, u"2026.12.08"_s), std::nullopt },
        { "a version that is no date", status(Origin::system, u"custom-build"_s), std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloaderNotice::textFor(c.status, today), c.expected) << c.why;
}

// Shown until dismissed; a dismissed notice stays away in later windows, a different one is shown; Open Settings asks
// for the settings.
TEST(DownloaderNoticeTest, IsSaidOnceAndLeadsToTheSettings)
{
    test::TempHome home; // the dismissed notices are kept in the user's preferences
    DownloaderHealth health({ .inspect = [](const AppSettings&) { return DownloaderStatus {}; },
        .checkNow = [](const AppSettings&) { return YtDlpUpdater::Outcome::notDue(); },
        .usePrevious = [] { return std::optional<QString>(); } });
    DownloaderNotice notice(health);
    EXPECT_TRUE(notice.isHidden());

    // Both versions used in this test are dated years back, so they count as old whatever day the
    // test runs on.
    health.show(status(DownloaderStatus::Origin::system, u"2023.03.04"_s));
    EXPECT_FALSE(notice.isHidden());
    EXPECT_TRUE(notice.text().startsWith(u"The yt-dlp in use (2023.03.04)"_s));
    QSignalSpy settings(&notice, &DownloaderNotice::settingsRequested);
    notice.settingsButton()->click();
    EXPECT_EQ(settings.count(), 1);

    notice.dismissButton()->click();
    EXPECT_TRUE(notice.isHidden());
    // No new status is sent before this second notice is built, so it has to find the dismissal in
    // what the first one stored.
    DownloaderNotice later(health);
    EXPECT_TRUE(later.isHidden());

    // The version is all that differs from the dismissed status, and that is enough for the notice
    // to come back.
    health.show(status(DownloaderStatus::Origin::system, u"2024.01.01"_s));
    EXPECT_FALSE(later.isHidden());
    EXPECT_TRUE(later.text().startsWith(u"The yt-dlp in use (2024.01.01)"_s));
}

} // namespace
} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/JobText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Jobs are built in memory, given a state, progress or link, and handed to JobText, whose wording
// is compared with literal text; no queue or downloader takes part. The helper overwrites the
// state that creation gave the job, so a test can start from any phase directly. Two more helpers
// build the format choices for the subtitle, while the clock, time-left and error texts are tested
// on plain values.
DownloadJob jobIn(JobState state, FormatSelection format = FormatSelection::bestVideo())
{
    DownloadJob job = DownloadJob::create(u"https://www.youtube.com/watch?v=abc"_s, format);
    job.state = state;
    return job;
}

FormatSelection audio(std::optional<AudioFormat> format)
{
    FormatSelection selection;
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

// The mode keeps its default, which the subtitle shows as Video. A height of 0 reads as best
// quality, not as 0p.
FormatSelection video(std::optional<int> height)
{
    FormatSelection selection;
    selection.maxVideoHeight = height;
    return selection;
}

} // namespace

TEST(JobTextTest, TheDetailLineSaysWhatTheJobIsBusyWith)
{
    // Elapsed time, the live flag and the processing flag keep their defaults here; the jobs that
    // need them set them afterwards.
    const auto progressed = [](JobState state, std::int64_t bytes, std::optional<std::int64_t> total,
                                std::optional<double> speed, std::optional<std::int64_t> left) {
        DownloadJob job = jobIn(state);
        job.progress.downloadedBytes = bytes;
        job.progress.totalBytes = total;
        job.progress.speedBytesPerSecond = speed;
        job.progress.estimatedSecondsRemaining = left;
        return job;
    };
    DownloadJob live = progressed(JobState::recording, 2'000'000, std::nullopt, 250'000.9, std::nullopt);
    live.progress.elapsedSeconds = 65;
    // The live flag alone must switch the line to its live form although the state says
    // downloading: the 9 MB total and the 30 seconds left disappear, a speed of 0 is dropped, and
    // without elapsed time there is no clock, which leaves the 2.0 MB.
    DownloadJob liveFlagOnly = progressed(JobState::downloading, 2'000'000, 9'000'000, 0.0, 30);
    liveFlagOnly.progress.isLive = true;
    DownloadJob processing = progressed(JobState::downloading, 3'000'000, 3'000'000, 1000.0, 1);
    processing.progress.processing = true;

    // Parts without a usable value vanish together with their separator. That covers an estimate
    // of 0 and speeds that are NaN, infinite or 1e300, none of which fits a 64-bit byte count.
    // Finishing, preparing and link checking replace the whole line whatever numbers the job
    // carries, so the 5000 bytes left in the preparing job do not show.
    const struct {
        const char* name;
        DownloadJob job;
        QString detail;
    } cases[] = {
        { "downloading half", progressed(JobState::downloading, 1'500'000, 3'000'000, 500'000.0, 3),
            u"1.5 MB of 3.0 MB  ·  500.0 kB/s  ·  3s left"_s },
        { "no speed yet, no estimate", progressed(JobState::downloading, 1'500'000, 3'000'000, std::nullopt, 0),
            u"1.5 MB of 3.0 MB"_s },
        { "speed not a number", progressed(JobState::downloading, 1'500'000, std::nullopt, std::nan(""), 75),
            u"1.5 MB  ·  1 min left"_s },
        { "speed beyond a byte count",
            progressed(JobState::downloading, 1'500'000, std::nullopt, std::numeric_limits<double>::infinity(), 3725),
            u"1.5 MB  ·  1 h 2 min left"_s },
        { "speed far too large", progressed(JobState::downloading, 1'500'000, std::nullopt, 1e300, std::nullopt),
            u"1.5 MB"_s },
        { "live with elapsed time and speed", live, u"1:05  ·  2.0 MB  ·  250.0 kB/s"_s },
        { "live by its progress, no clock, no speed", liveFlagOnly, u"2.0 MB"_s },
        { "merging", progressed(JobState::merging, 3'000'000, 3'000'000, 1000.0, 1), u"Finishing up…"_s },
        { "converting", progressed(JobState::converting, 0, std::nullopt, std::nullopt, std::nullopt),
            u"Finishing up…"_s },
        { "post-processing while downloading", processing, u"Finishing up…"_s },
        { "preparing with bytes from an earlier run", progressed(JobState::preparing, 5000, 9000, 100.0, 4),
            u"Starting…"_s },
        { "checking the link", progressed(JobState::inspecting, 0, std::nullopt, std::nullopt, std::nullopt),
            u"Looking up the link…"_s },
        { "downloading, nothing received yet", progressed(JobState::downloading, 0, 3'000'000, 100.0, 4),
            u"Starting…"_s },
    };

    for (const auto& c : cases)
        EXPECT_EQ(JobText::detail(c.job), c.detail) << c.name;
}

TEST(JobTextTest, ClockAndTimeLeftAtTheirBoundaries)
{
    // Minutes get a leading zero once there are hours: 3725 is 1 h, 2 min and 5 s, so 1:02:05,
    // while 75 is 1:15. Negative input reads as zero.
    const std::pair<std::int64_t, const char16_t*> clocks[] = { { 0, u"0:00" }, { 9, u"0:09" }, { 75, u"1:15" },
        { 3599, u"59:59" }, { 3600, u"1:00:00" }, { 3725, u"1:02:05" }, { 36'000 + 61, u"10:01:01" }, { -5, u"0:00" } };
    for (const auto& [seconds, text] : clocks) {
        EXPECT_EQ(JobText::clock(seconds), QString::fromUtf16(text)) << seconds;
    }
    // Time left is rounded down, so 359 seconds are still 5 minutes. Seconds go from 60 on, and
    // hours never turn into days: 90,000 seconds are 25 h.
    const std::pair<std::int64_t, const char16_t*> left[]
        = { { 1, u"1s left" }, { 42, u"42s left" }, { 59, u"59s left" }, { 60, u"1 min left" }, { 300, u"5 min left" },
              { 359, u"5 min left" }, { 3599, u"59 min left" }, { 3600, u"1 h 0 min left" },
              { 3725, u"1 h 2 min left" }, { 90'000, u"25 h 0 min left" } };
    for (const auto& [seconds, text] : left) {
        EXPECT_EQ(JobText::remaining(seconds), QString::fromUtf16(text)) << seconds;
    }
}

TEST(JobTextTest, CleanErrorKeepsTheSentenceThatMatters)
{
    // These two lengths sit on either side of the limit for what counts as a video code: 39
    // characters before the colon are removed, 40 are kept as part of the message.
    const QString code39 = QString(39, u'x');
    const QString code40 = QString(40, u'x');
    // Removal goes in steps: the "ERROR: " prefix with its space, a closed tag in brackets, then a
    // code up to its colon. Text with spaces before the colon is no code, so "Unable to download
    // webpage:" stays. A lower-case "(caused by" tail is cut. When nothing would remain, as after
    // "abc: ", the whole input comes back trimmed, so the user still sees something.
    const std::pair<QString, QString> cases[] = {
        { u"ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This video is private"_s,
            u"Video unavailable. This video is private"_s },
        { u"ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404>)"_s,
            u"Unable to download webpage: HTTP Error 404: Not Found"_s },
        { u"[vimeo]   \t 12345:\tThis video needs a password  "_s, u"This video needs a password"_s },
        { u"ERROR: [youtube] Sign in to confirm your age"_s, u"Sign in to confirm your age"_s },
        { u"[x] "_s + code39 + u": short code goes"_s, u"short code goes"_s },
        { u"[x] "_s + code40 + u": long code stays"_s, code40 + u": long code stays"_s },
        { u"Quillora couldn't reach the site. Check your connection."_s,
            u"Quillora couldn't reach the site. Check your connection."_s },
        { u"ERROR:[youtube] abc: no space after the prefix"_s, u"ERROR:[youtube] abc: no space after the prefix"_s },
        { u"ERROR: no tag here: keeps its colon"_s, u"no tag here: keeps its colon"_s },
        { u"ERROR: [broken tag without end: text"_s, u"[broken tag without end: text"_s },
        { u"Timed out (Caused by the capital C)"_s, u"Timed out (Caused by the capital C)"_s },
        { u"ERROR: [youtube] abc: "_s, u"ERROR: [youtube] abc:"_s },
        { QString(), QString() },
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(JobText::cleanError(input), expected) << input.toStdString();
    }
}

TEST(JobTextTest, SubtitleNamesTheSiteWithoutWwwAndTheFormat)
{
    const struct {
        QString url;
        FormatSelection format;
        QString subtitle;
    } cases[] = {
        { u"https://www.youtube.com/watch?v=abc"_s, FormatSelection::bestVideo(),
            u"youtube.com  ·  Video · Best quality"_s },
        { u"https://www.media.www.example.org/clip"_s, video(1080), u"media.example.org  ·  Video · 1080p"_s },
        { u"https://vimeo.com/1"_s, video(0), u"vimeo.com  ·  Video · Best quality"_s },
        { u"https://a.test/x"_s, audio(std::nullopt), u"a.test  ·  Audio · Original"_s },
        { u"https://a.test/x"_s, audio(AudioFormat::opus), u"a.test  ·  Audio · Opus"_s },
        { u"https://a.test/x"_s, audio(AudioFormat::aiff), u"a.test  ·  Audio · AIFF"_s },
        { u"not a link at all"_s, audio(AudioFormat::flac), u"Audio · FLAC"_s },
    };
    for (const auto& c : cases) {
        DownloadJob job = jobIn(JobState::queued, c.format);
        job.url = c.url;
        EXPECT_EQ(JobText::subtitle(job), c.subtitle) << c.url.toStdString();
    }
}

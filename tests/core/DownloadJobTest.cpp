// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadJob.h"
#include "RecordSamples.h"

#include <gtest/gtest.h>

using namespace quillora;

TEST(DownloadJobTest, ANewJobWaitsInTheQueue)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const DownloadJob job
        = DownloadJob::create(QStringLiteral("https://example.com/v"), FormatSelection::bestVideo(), now);
    EXPECT_FALSE(job.id.isNull());
    EXPECT_EQ(job.url, u"https://example.com/v");
    EXPECT_EQ(job.state, JobState::queued);
    EXPECT_EQ(job.progress, DownloadProgress {});
    EXPECT_TRUE(job.outputFiles.isEmpty());
    EXPECT_FALSE(job.metadata || job.errorMessage || job.errorDetail || job.notice || job.startedAt || job.completedAt
        || job.lastAttemptAt);
    EXPECT_EQ(job.createdAt, now);
    EXPECT_EQ(job.retryCount, 0);

    const DownloadJob second = DownloadJob::create(job.url, job.format, now);
    EXPECT_NE(second.id, job.id);
    EXPECT_NE(second, job);
}

TEST(DownloadJobTest, DisplayTitle)
{
    struct Case {
        const char* name;
        const char16_t* url;
        std::optional<std::optional<QString>> metadataTitle; // outer: metadata present; inner: its title
        const char16_t* expected;
    };
    const Case cases[] = {
        { "host of a link with path and query", u"https://www.example.com/watch?v=abc&t=10", std::nullopt,
            u"www.example.com" },
        { "host as written, port and credentials left out", u"http://user:pw@Media.Example.ORG:8080/a", std::nullopt,
            u"Media.Example.ORG" },
        { "metadata title wins", u"https://www.example.com/x", std::optional<QString>(QStringLiteral("A Song")),
            u"A Song" },
        { "an empty metadata title is kept", u"https://www.example.com/x", std::optional<QString>(QString()), u"" },
        { "metadata without title falls back to the host", u"https://www.example.com/x",
            std::optional<QString>(std::nullopt), u"www.example.com" },
        { "no host", u"example.com/watch", std::nullopt, u"Unknown title" },
        { "not a link", u"just some words", std::nullopt, u"Unknown title" },
        { "empty", u"", std::nullopt, u"Unknown title" },
        { "file link", u"file:///tmp/a.mp4", std::nullopt, u"Unknown title" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadJob job = DownloadJob::create(QString::fromUtf16(c.url), FormatSelection::bestVideo());
        if (c.metadataTitle)
            job.metadata = MediaMetadata { .id = QStringLiteral("1"), .title = *c.metadataTitle };
        EXPECT_EQ(job.displayTitle(), QString::fromUtf16(c.expected));
    }
}

// Files keep whole seconds only, so a job made at a fractional second comes back as a different value.
TEST(DownloadJobTest, ReadingBackLosesTheFractionOfASecond)
{
    const QDateTime fractional = quillora::test::sampleTime().addMSecs(750);
    const DownloadJob job
        = DownloadJob::create(QStringLiteral("https://example.com/v"), FormatSelection::bestVideo(), fractional);
    const JsonResult<DownloadJob> back
        = DownloadJob::fromJson(JsonCodec::parseDocument(JsonCodec::encodeFile(toJson(job)).value()).value());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->createdAt, quillora::test::sampleTime());
    EXPECT_NE(*back, job);
    DownloadJob truncated = job;
    truncated.createdAt = JsonCodec::wholeSeconds(job.createdAt);
    EXPECT_EQ(*back, truncated);
}

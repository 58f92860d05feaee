// SPDX-License-Identifier: GPL-3.0-or-later
#include "DownloadJob.h"
#include "RecordSamples.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quillora;

// Checks the job record: what a new job holds, which title it shows, and what survives being
// written as JSON and read back. The later tests go through fileBytes and readBack, which take a
// job through toJson and JsonCodec to bytes and back through fromJson. Whole jobs are compared
// there, so a field lost on the way is noticed without being named. The id is part of that
// comparison, so two jobs made from the same input differ.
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
    // A std::optional<QString> around the title fills the outer optional even when it holds
    // nothing itself; a bare std::nullopt empties the outer one and means no metadata at all.
    // "example.com/watch" has no host because, without a scheme, the whole text is read as a path.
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
        // Only the outer optional is tested here. The inner one is passed on as it is, so metadata
        // without a title reaches the job as well.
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
    // The fraction is cut off, not rounded: 750 milliseconds past the sample time come back as the
    // sample time and not as the next second.
    EXPECT_EQ(back->createdAt, quillora::test::sampleTime());
    EXPECT_NE(*back, job);
    DownloadJob truncated = job;
    // With this one field cut the same way, the jobs are equal, which shows that nothing else was
    // lost.
    truncated.createdAt = JsonCodec::wholeSeconds(job.createdAt);
    EXPECT_EQ(*back, truncated);
}

namespace {

QByteArray fileBytes(const DownloadJob& job)
{
    return JsonCodec::encodeFile(toJson(job)).value();
}

// Returns the result of fromJson unopened, so a test can print its error. The bytes themselves
// have to be valid JSON, as the parsed document is taken without a check.
JsonResult<DownloadJob> readBack(const QByteArray& bytes)
{
    return DownloadJob::fromJson(JsonCodec::parseDocument(bytes).value());
}

} // namespace

// An item of a list keeps its group through a file, with or without the list's title. The group is the only key it
// adds: the same job without one writes the very bytes a job wrote before lists had groups.
TEST(DownloadJobTest, AGroupSurvivesAFileAndAJobWithoutOneWritesNoTraceOfIt)
{
    // Both the base of each case and the yardstick for the bytes at the end of the loop, so it
    // must not have a group of its own.
    const DownloadJob ungrouped = quillora::test::fullJob(1);
    const QUuid listId = QUuid::createUuid();
    const QString feed = QStringLiteral("https://example.com/feed.xml?count=120");
    // The keys are those expected in the group object, in alphabetical order. A missing title
    // writes no key while an empty one does, which is how the two are told apart when the file is
    // read.
    const struct {
        const char* name;
        JobGroup group;
        QStringList keys;
    } cases[] = {
        { "titled list", JobGroup { listId, feed, QStringLiteral("Weekly Clips") },
            { QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("url") } },
        { "list without a title", JobGroup { listId, feed, std::nullopt },
            { QStringLiteral("id"), QStringLiteral("url") } },
        { "empty title", JobGroup { listId, feed, QString() },
            { QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("url") } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadJob grouped = ungrouped;
        grouped.group = c.group;
        const QByteArray bytes = fileBytes(grouped);
        const JsonResult<DownloadJob> back = readBack(bytes);
        ASSERT_TRUE(back.has_value()) << back.error().message().toStdString();
        EXPECT_EQ(*back, grouped) << bytes.toStdString();

        QJsonObject written = toJson(grouped);
        QStringList keys = written.value(QStringLiteral("group")).toObject().keys();
        keys.sort();
        EXPECT_EQ(keys, c.keys);
        // Without the group key the bytes have to match those of the ungrouped job exactly, so a
        // group may not change the job's other keys or their values.
        written.remove(QStringLiteral("group"));
        EXPECT_EQ(JsonCodec::encodeFile(written).value(), fileBytes(ungrouped));
    }
    EXPECT_FALSE(toJson(ungrouped).contains(QStringLiteral("group")));
    // Holds for a newly made job too, not only for the filled sample.
    EXPECT_FALSE(toJson(DownloadJob::create(feed, FormatSelection::bestVideo())).contains(QStringLiteral("group")));
}

// A file of another version: keys this one does not know, in the job and in its group, are passed over, and what it
// does know is read as written.
TEST(DownloadJobTest, KeysOfAnotherVersionAreIgnoredInTheJobAndItsGroup)
{
    DownloadJob job = quillora::test::fullJob(2);
    job.group = JobGroup { QUuid::createUuid(), QStringLiteral("https://example.com/list"), QStringLiteral("List") };
    QJsonObject written = toJson(job);
    // toObject returns a copy, so the changed group has to be inserted again below; otherwise the
    // extra key would never reach the bytes.
    QJsonObject group = written.value(QStringLiteral("group")).toObject();
    group.insert(QStringLiteral("position"), 7);
    written.insert(QStringLiteral("group"), group);
    written.insert(QStringLiteral("priority"), QStringLiteral("high"));

    const JsonResult<DownloadJob> back = readBack(JsonCodec::encodeFile(written).value());
    ASSERT_TRUE(back.has_value()) << back.error().message().toStdString();
    // Equal to the job from before the two keys were added, so neither of them led to an error or
    // changed a known field.
    EXPECT_EQ(*back, job);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobStore.h"
#include "FaultyFileSystem.h"
#include "JSONFile.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>

using namespace quillora;
using namespace quillora::test;

// Saves lists of download jobs through JobStore in a temporary support folder, then compares what
// load() returns and which bytes are on disk with the list that went in. The same store object is
// kept across several saves, so anything it remembers from one save is put to the test by the
// next. A new store, or a direct read of the file, shows what really reached the disk. Failures
// come from a damaged file, a file system told to fail, and a number JSON cannot hold.
TEST(JobStoreTest, OneBadElementEmptiesTheList)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    QJsonArray jobs = JsonCoding<std::vector<DownloadJob>>::encode({ fullJob(1), fullJob(2), fullJob(3) }).toArray();
    QJsonObject second = jobs.at(1).toObject();
    // With a capital D this matches no JobState, so the second element fails to decode. The two
    // good jobs around it are not returned either.
    second.insert(u"state", QStringLiteral("Downloading"));
    jobs.replace(1, second);
    writeFile(folder + u"/jobs.json", JsonCodec::encodeFile(jobs).value());
    EXPECT_TRUE(JobStore(folder).load().empty());
}

TEST(JobStoreTest, SavesInTheGivenOrderAndLoadsThemBack)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    EXPECT_TRUE(JobStore(folder).load().empty());
    const std::vector<DownloadJob> jobs { minimalJob(3), fullJob(1), minimalJob(2) };
    JobStore store(folder);
    ASSERT_TRUE(store.save(jobs));
    EXPECT_EQ(store.load(), jobs);
    // A new store has seen no save, so this list can only come from the file.
    EXPECT_EQ(JobStore(folder).load(), jobs);
}

// The store re-encodes only jobs that changed; the file must be byte for byte what encoding the whole
// list gives, through every kind of change the queue makes.
TEST(JobStoreTest, FileBytesAreThoseOfTheWholeListAfterEveryChange)
{
    const TempHome home;
    JobStore store(home.createSupportDirectory());
    std::vector<DownloadJob> jobs { fullJob(1), minimalJob(2), fullJob(3), minimalJob(4) };
    // Each change works on the list the previous one left. Ids 1, 2, 3, 4 become 4, 2, 3, 1 after
    // the swap and 4, 3, 1 after the erase. The two additions give 4, 3, 1, 5, 4, and then only
    // the last job changes, so two jobs share an id but differ in content.
    const std::function<void(std::vector<DownloadJob>&)> changes[] = {
        [](auto&) {},
        [](auto& list) { list[1].progress.downloadedBytes += 4096; },
        [](auto& list) { list[0].state = JobState::completed; },
        [](auto& list) { std::swap(list[0], list[3]); },
        [](auto& list) { list.erase(list.begin() + 1); },
        [](auto& list) { list.push_back(minimalJob(5)); },
        [](auto& list) { list.push_back(list.front()); }, // the same id twice
        [](auto& list) { list.back().errorMessage = QStringLiteral("Changed."); },
        [](auto& list) { list.clear(); },
        [](auto& list) { list.push_back(fullJob(6)); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i](jobs);
        ASSERT_TRUE(store.save(jobs));
        EXPECT_EQ(
            readFile(store.path()), JsonCodec::encodeFile(JsonCoding<std::vector<DownloadJob>>::encode(jobs)).value());
    }
}

TEST(JobStoreTest, AFailedSaveReportsAndKeepsThePreviousList)
{
    const TempHome home;
    FaultyFileSystem files;
    JobStore store(home.createSupportDirectory(), files);
    const std::vector<DownloadJob> first { fullJob(1) };
    ASSERT_TRUE(store.save(first));
    const QByteArray firstBytes = readFile(store.path()).value();

    files.failRenames(EACCES);
    std::vector<DownloadJob> second = first;
    second.push_back(minimalJob(2));
    const Expected<void, QString> saved = store.save(second);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error(),
        u"Couldn't save jobs.json: Quillora isn't allowed to write to " + home.supportDirectory() + u'.');
    EXPECT_EQ(store.load(), first);

    // With renames working again, the next failure can only come from encoding the infinite speed.
    files.heal();
    DownloadJob unwritable = minimalJob(3);
    unwritable.progress.speedBytesPerSecond = INFINITY;
    const Expected<void, QString> encoded = store.save({ unwritable });
    ASSERT_FALSE(encoded.has_value());
    EXPECT_EQ(encoded.error(), u"Couldn't save jobs.json: it holds a number that can't be written as JSON.");
    EXPECT_EQ(store.load(), first);
    // Neither failed save may stop a later good one.
    ASSERT_TRUE(store.save(second));
    EXPECT_EQ(JSONFile::read<std::vector<DownloadJob>>(store.path()), second);
}

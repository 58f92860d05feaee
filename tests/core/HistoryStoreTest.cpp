// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStore.h"
#include "FaultyFileSystem.h"
#include "JSONFile.h"
#include "RecordSamples.h"
#include "TempHome.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <thread>

using namespace quillora;
using namespace quillora::test;

namespace {

// Runs HistoryStore in a temporary home and compares two views of the history: what load()
// returns, which may come from the store's cache, and what the file holds, read separately. The
// tests cover the order and the limit of 500, repeated links, clearing, failed writes, and an add
// racing a clear. Through all of them the cache and the file have to agree after the store's own
// changes, including refused ones.
std::vector<HistoryEntry> entries(int count, int firstSeed = 0)
{
    std::vector<HistoryEntry> list;
    for (int i = 0; i < count; ++i)
        list.push_back(fullHistoryEntry(firstSeed + i));
    return list;
}

// Goes around the store's cache. A missing or undecodable file also comes back as an empty list,
// so an empty result alone doesn't prove that the file holds an empty array.
std::vector<HistoryEntry> onDisk(const HistoryStore& store)
{
    return JSONFile::read<std::vector<HistoryEntry>>(store.path()).value_or(std::vector<HistoryEntry> {});
}

} // namespace

TEST(HistoryStoreTest, NewestFirstAtMostFiveHundred)
{
    const TempHome home;
    const QString folder = home.createSupportDirectory();
    const std::vector<HistoryEntry> full = entries(501);
    // Written directly, because add() cuts the list to 500 and could never produce a file of 501.
    ASSERT_TRUE(JSONFile::writeEncodable(full, folder + u"/history.json"));

    HistoryStore store(folder);
    EXPECT_EQ(store.load().size(), 501u) << "a longer file is returned as it is";

    const HistoryEntry newest = minimalHistoryEntry(1000);
    store.add(newest);
    const std::vector<HistoryEntry> kept = onDisk(store);
    ASSERT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept.front(), newest);
    // The new entry plus 501 old ones make 502, so the last two go: entries 0 to 498 of the old
    // list stay behind the new one.
    EXPECT_EQ(kept.back(), full.at(498));
    EXPECT_EQ(store.load(), kept);
}

TEST(HistoryStoreTest, AddsKeepEveryEntryIncludingRepeatedLinks)
{
    const TempHome home;
    HistoryStore store(home.createSupportDirectory());
    const HistoryEntry first = fullHistoryEntry(1);
    // Built from the same seed as the first, so a store that merged repeated links would end with
    // one entry instead of two.
    HistoryEntry again = fullHistoryEntry(1);
    store.add(first);
    EXPECT_EQ(store.load(), std::vector<HistoryEntry> { first });
    store.add(again);
    EXPECT_EQ(store.load(), (std::vector<HistoryEntry> { again, first }));
    EXPECT_EQ(onDisk(store), store.load());
}

TEST(HistoryStoreTest, ClearLeavesAnEmptyArray)
{
    const TempHome home;
    HistoryStore store(home.createSupportDirectory());
    store.add(fullHistoryEntry());
    ASSERT_TRUE(store.clear());
    // Clearing writes an empty list rather than removing the file.
    EXPECT_EQ(readFile(store.path())->trimmed(), QByteArray("[]"));
    EXPECT_TRUE(store.load().empty());
    // The cleared list is cached: the file is not read again.
    ASSERT_TRUE(JSONFile::writeEncodable(entries(2), store.path()));
    EXPECT_TRUE(store.load().empty());
}

TEST(HistoryStoreTest, FailuresLeaveTheHistoryAsItWas)
{
    const TempHome home;
    FaultyFileSystem files;
    HistoryStore store(home.createSupportDirectory(), files);
    const HistoryEntry kept = fullHistoryEntry(1);
    store.add(kept);

    // EDQUOT is an exceeded quota, which is reported with the same words as a full disk.
    files.failWrites(EDQUOT);
    store.add(fullHistoryEntry(2)); // dropped without a report
    EXPECT_EQ(store.load(), std::vector<HistoryEntry> { kept });
    const Expected<void, QString> cleared = store.clear();
    ASSERT_FALSE(cleared.has_value());
    EXPECT_EQ(cleared.error(), u"Couldn't save history.json: the disk is full.");
    // The cache may change only after a write has succeeded. Emptied too early, it would show no
    // history while the file still held the entry.
    EXPECT_EQ(store.load(), std::vector<HistoryEntry> { kept });
    EXPECT_EQ(onDisk(store), std::vector<HistoryEntry> { kept });
}

// An add on the queue's thread and a clear on the GUI thread must not interleave: whichever runs second
// wins completely, so entries from before the clear never come back, and the cache always matches the file.
TEST(HistoryStoreTest, AddAndClearDoNotInterleave)
{
    const TempHome home;
    const std::vector<HistoryEntry> before = entries(3);
    // Which thread gets in first is up to the scheduler, so the race is repeated to meet both
    // orders.
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Removes the previous round's history, which the new store would otherwise pick up.
        QDir(home.supportDirectory()).removeRecursively();
        HistoryStore store(home.createSupportDirectory());
        for (const HistoryEntry& entry : before)
            store.add(entry);
        const HistoryEntry added = minimalHistoryEntry(round);

        std::thread adder([&] { store.add(added); });
        std::thread clearer([&] { ASSERT_TRUE(store.clear()); });
        adder.join();
        clearer.join();

        const std::vector<HistoryEntry> after = store.load();
        // Add then clear leaves nothing; clear then add leaves only the new entry. Four entries
        // would mean that the add wrote back a list it had read before the clear.
        EXPECT_TRUE(after.empty() || after == std::vector<HistoryEntry> { added }) << after.size() << " entries";
        EXPECT_EQ(onDisk(store), after);
    }
}

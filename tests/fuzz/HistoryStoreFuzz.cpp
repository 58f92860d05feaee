// SPDX-License-Identifier: GPL-3.0-or-later
// history.json as the history store reads and writes it, whatever the file holds.
#include "StoreRoundTrip.h"

#include "HistoryEntry.h"

using namespace quillora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)fuzz::checkStoreFile<std::vector<HistoryEntry>>(fuzz::bytes(data, size));
    return 0;
}

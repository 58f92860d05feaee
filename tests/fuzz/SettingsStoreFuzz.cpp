// SPDX-License-Identifier: GPL-3.0-or-later
// settings.json as the settings store reads and writes it, whatever the file holds.
#include "StoreRoundTrip.h"

#include "AppSettings.h"

using namespace quillora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)fuzz::checkStoreFile<AppSettings>(fuzz::bytes(data, size));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParsedProgress.h"

namespace quillora {

namespace {

// Hashes "absent" apart from every present value, so that absent and zero do not collide by construction.
template <typename T> size_t hashOptional(const std::optional<T>& value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace

size_t qHash(const ParsedProgress& progress, size_t seed)
{
    seed = qHashMulti(seed, progress.status);
    seed = hashOptional(progress.downloadedBytes, seed);
    seed = hashOptional(progress.totalBytes, seed);
    seed = hashOptional(progress.speedBytesPerSecond, seed);
    seed = hashOptional(progress.estimatedSecondsRemaining, seed);
    return hashOptional(progress.outputFilename, seed);
}

} // namespace quillora

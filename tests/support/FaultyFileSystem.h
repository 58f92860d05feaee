// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileSystem.h"

#include <mutex>

namespace quillora::test {

// The real file system with switchable faults, so a test can make a store's write, rename or read fail
// with a chosen errno (a full disk, a refused rename) even when the tests run as root.
class FaultyFileSystem final : public FileSystem {
public:
    // Every write of a new file fails with `error` (0 heals).
    void failWrites(int error);
    // The next `count` renames fail with `error`; a negative count fails all of them.
    void failRenames(int error, int count = -1);
    // Every read fails.
    void failReads(bool fail = true);
    void heal();

    [[nodiscard]] int writeCount() const;

    // FileSystem
    int writeNewFile(const QString& path, const QByteArray& data) override;
    int rename(const QString& from, const QString& to) override;
    std::optional<QByteArray> readFile(const QString& path) override;

private:
    mutable std::mutex m_lock;
    int m_writeError = 0;
    int m_renameError = 0;
    int m_renameFailures = 0;
    bool m_failReads = false;
    int m_writes = 0;
};

} // namespace quillora::test

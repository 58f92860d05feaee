// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultyFileSystem.h"

namespace quillora::test {

void FaultyFileSystem::failWrites(int error)
{
    const std::lock_guard lock(m_lock);
    m_writeError = error;
}

void FaultyFileSystem::failRenames(int error, int count)
{
    const std::lock_guard lock(m_lock);
    m_renameError = error;
    m_renameFailures = count;
}

void FaultyFileSystem::failReads(bool fail)
{
    const std::lock_guard lock(m_lock);
    m_failReads = fail;
}

void FaultyFileSystem::heal()
{
    const std::lock_guard lock(m_lock);
    m_writeError = 0;
    // The errno in m_renameError can stay, since rename() reads it only while m_renameFailures is
    // not zero.
    m_renameFailures = 0;
    m_failReads = false;
}

int FaultyFileSystem::writeCount() const
{
    const std::lock_guard lock(m_lock);
    return m_writes;
}

int FaultyFileSystem::writeNewFile(const QString& path, const QByteArray& data)
{
    {
        const std::lock_guard lock(m_lock);
        // Counted before the fault check, so writeCount() includes the writes that were refused.
        // The lock ends with this block, and the real write below runs without it.
        ++m_writes;
        if (m_writeError != 0)
            return m_writeError;
    }
    return FileSystem::writeNewFile(path, data);
}

int FaultyFileSystem::rename(const QString& from, const QString& to)
{
    {
        const std::lock_guard lock(m_lock);
        if (m_renameFailures != 0) {
            // With a count of 2, two renames return the error and the third reaches the disk. A
            // count of -1 is not decremented, so renames keep failing until heal() or another
            // failRenames().
            if (m_renameFailures > 0)
                --m_renameFailures;
            return m_renameError;
        }
    }
    return FileSystem::rename(from, to);
}

std::optional<QByteArray> FaultyFileSystem::readFile(const QString& path)
{
    {
        const std::lock_guard lock(m_lock);
        if (m_failReads)
            return std::nullopt;
    }
    return FileSystem::readFile(path);
}

} // namespace quillora::test

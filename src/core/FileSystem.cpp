// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillora {

// Carries out the file operations on the real disk through POSIX calls, except readFile, which
// goes through QFile, and hands failures back as errno values, false or an empty optional. The
// operations share no state, so order is up to the caller: to replace a file, write a new one with
// writeNewFile, then move it over the old one with rename.
FileSystem& FileSystem::real()
{
    // Never destroyed: stores that live until the process exits may still write through it at exit.
    static FileSystem* const instance = new FileSystem;
    return *instance;
}

int FileSystem::writeNewFile(const QString& path, const QByteArray& data)
{
    const QByteArray nativePath = QFile::encodeName(path);
    // O_EXCL makes a taken name fail with EEXIST here, so the unlink at the end only ever runs
    // after this call has created the file itself.
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const char* next = data.constData();
    qsizetype left = data.size();
    int error = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte 4
    // and asks for 6.
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        next += written;
        left -= written;
    }
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    // The descriptor is closed even after a failure, and the first error wins over one from close.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        ::unlink(nativePath.constData());
    return error;
}

int FileSystem::rename(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno;
    return 0;
}

int FileSystem::remove(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::unlink(nativePath.constData()) == 0)
        return 0;
    if (errno == EISDIR || errno == EPERM) {
        // unlink refuses folders (EISDIR on Linux, EPERM elsewhere); an empty one can still go.
        if (::rmdir(nativePath.constData()) == 0)
            return 0;
    }
    return errno;
}

bool FileSystem::exists(const QString& path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::optional<QByteArray> FileSystem::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // readAll returns whatever it got even on failure, so only the error state tells an empty file
    // from a broken read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

} // namespace quillora

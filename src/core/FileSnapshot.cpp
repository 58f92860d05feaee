// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSnapshot.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillora {

namespace {

// Closes a descriptor when the scope ends, unless it was handed on.
struct OwnedDescriptor {
    int fd = -1;
    ~OwnedDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

bool copyAll(int from, int to, off_t size)
{
    off_t offset = 0;
    while (offset < size) {
        const ssize_t sent = ::sendfile(to, from, &offset, static_cast<size_t>(size - offset));
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false; // an error, or the file shrank while it was copied
    }
    return true;
}

} // namespace

std::shared_ptr<const FileSnapshot> FileSnapshot::of(const QString& path)
{
    OwnedDescriptor source { ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY) };
    struct stat info { };
    if (source.fd < 0 || ::fstat(source.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maximumSize)
        return nullptr;
    // Close-on-exec, so no other child inherits it; the runner gives it to its one child explicitly.
    OwnedDescriptor copy { ::memfd_create("quillora-snapshot", MFD_CLOEXEC) };
    if (copy.fd < 0 || !copyAll(source.fd, copy.fd, info.st_size))
        return nullptr;
    return std::make_shared<const FileSnapshot>(PrivateTag {}, copy.release());
}

FileSnapshot::FileSnapshot(PrivateTag, int descriptor)
    : m_descriptor(descriptor)
{ }

FileSnapshot::~FileSnapshot()
{
    ::close(m_descriptor);
}

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <memory>

namespace quillora {

// A copy of a file's bytes, taken at one moment, in an anonymous file in memory (a Linux memfd) that a child process
// receives as its descriptor 3 and opens as /dev/fd/3. It has no name in the file system, never reaches a disk, and is
// gone once the child has ended and the last holder has let go of it, however the application ends; whatever the
// child writes into it stays there. For input that a child would otherwise rewrite in place: the downloader writes its
// cookie jar back into the cookies file it was given at the end of every run.
class FileSnapshot final {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    static constexpr int childDescriptor = 3;
    static constexpr QStringView childPath = u"/dev/fd/3";
    // Larger files are not taken: a snapshot lives in memory.
    static constexpr qint64 maximumSize = 64 * 1024 * 1024;

    // The bytes of the regular file at `path` as they are now; nothing when it cannot be read whole (missing, not a
    // regular file, no permission, larger than maximumSize). The bytes go from file to file inside the kernel.
    [[nodiscard]] static std::shared_ptr<const FileSnapshot> of(const QString& path);

    FileSnapshot(PrivateTag, int descriptor);
    ~FileSnapshot();
    Q_DISABLE_COPY_MOVE(FileSnapshot)

    // Close-on-exec here; the process runner puts it at childDescriptor in the child.
    [[nodiscard]] int descriptor() const { return m_descriptor; }

private:
    const int m_descriptor;
};

} // namespace quillora

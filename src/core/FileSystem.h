// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quillora {

// The few file operations the stores are built on, behind one small interface so tests can make any step
// fail (a full disk, a refused rename) without needing a broken disk or a non-root user. The base class does
// the real thing; a test subclass overrides only the step it breaks. Results are 0 or an errno value.
class FileSystem {
public:
    FileSystem() = default;
    virtual ~FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // The one instance that touches the real disk.
    [[nodiscard]] static FileSystem& real();

    // Creates `path`, which must not exist yet, with exactly `data`, and waits until the bytes are on the
    // disk, so that a rename afterwards can only ever publish the complete content. A file it could not
    // finish is removed again.
    [[nodiscard]] virtual int writeNewFile(const QString& path, const QByteArray& data);
    // Moves `from` to `to` in one step, replacing whatever file is at `to`.
    [[nodiscard]] virtual int rename(const QString& from, const QString& to);
    [[nodiscard]] virtual int remove(const QString& path);
    // True when anything, even a dangling symbolic link, has this name.
    [[nodiscard]] virtual bool exists(const QString& path);
    // The whole content, or nothing when the file cannot be read.
    [[nodiscard]] virtual std::optional<QByteArray> readFile(const QString& path);
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace quillora::test {

// A fresh, empty home for one test: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_CACHE_HOME
// point into a temporary folder (the XDG folders exist, nothing is in them) until the object goes away,
// when the previous values come back and the folder is deleted. One at a time per process.
class TempHome final {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    [[nodiscard]] QString home() const;
    [[nodiscard]] QString dataHome() const; // home/.local/share
    [[nodiscard]] QString configHome() const; // home/.config
    [[nodiscard]] QString stateHome() const; // home/.local/state
    [[nodiscard]] QString cacheHome() const; // home/.cache
    // Where Quillora keeps its files under this home (dataHome()/Quillora); not created.
    [[nodiscard]] QString supportDirectory() const;
    // The same folder, created (as the application does at start) so stores can be bound to it.
    [[nodiscard]] QString createSupportDirectory() const;

private:
    QTemporaryDir m_folder;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// Writes `content` to `path`, creating missing folders; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& content);
// The whole content of `path`, or nothing.
[[nodiscard]] std::optional<QByteArray> readFile(const QString& path);
// Names in `folder` (hidden ones too), sorted.
[[nodiscard]] QStringList folderEntries(const QString& folder);

} // namespace quillora::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quillora {

// What the lists do with a downloaded file: open it in its default application, or show it selected in the file
// manager. The rows reach the desktop only through this, so a test can stand in for it and see every call.
class FileActions {
public:
    virtual ~FileActions() = default;

    virtual void open(const QString& path) = 0;
    virtual void reveal(const QString& path) = 0;
    // Shows several files: one file manager window per folder, with the first of its files selected.
    void revealEach(const QStringList& paths);

    // The desktop's own file actions, kept until the process exits.
    [[nodiscard]] static FileActions& desktop();

    // Puts `text` on the clipboard as plain text, replacing whatever was there.
    static void copyPlainText(const QString& text);
};

} // namespace quillora

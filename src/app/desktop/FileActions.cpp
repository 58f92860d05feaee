// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileActions.h"

#include "desktop/DesktopFileActions.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

namespace quillora {

// Shares one desktop implementation, reduces a multi-file reveal to one reveal() per folder, and
// fills the clipboard.
FileActions& FileActions::desktop()
{
    // Never deleted, so its destructor can't run during static teardown.
    static auto* actions = new DesktopFileActions(QDBusConnection::sessionBus());
    return *actions;
}

void FileActions::revealEach(const QStringList& paths)
{
    QSet<QString> folders;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        // Given /a/x, /a/y and /b/z, only /a/x and /b/z are revealed.
        if (!folders.contains(folder)) {
            folders.insert(folder);
            reveal(path);
        }
    }
}

void FileActions::copyPlainText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace quillora

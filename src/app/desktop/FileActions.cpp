// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileActions.h"

#include "desktop/DesktopFileActions.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>

namespace quillora {

FileActions& FileActions::desktop()
{
    static auto* actions = new DesktopFileActions(QDBusConnection::sessionBus());
    return *actions;
}

void FileActions::copyPlainText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace quillora

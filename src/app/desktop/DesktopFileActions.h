// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/FileActions.h"

#include <QDBusConnection>
#include <QObject>

namespace quillora {

// Opens files through the desktop's default applications and reveals them through the freedesktop file manager
// interface (org.freedesktop.FileManager1.ShowItems) on the given bus. When no file manager answers there, the
// containing folder is opened instead, so "Show in Folder" always shows something. Nothing here waits: the D-Bus
// call is asynchronous and its answer arrives on the GUI thread.
class DesktopFileActions final : public QObject, public FileActions {
    Q_OBJECT

public:
    explicit DesktopFileActions(QDBusConnection bus, QObject* parent = nullptr);

    static constexpr char16_t fileManagerService[] = u"org.freedesktop.FileManager1";
    static constexpr char16_t fileManagerPath[] = u"/org/freedesktop/FileManager1";
    static constexpr char16_t fileManagerInterface[] = u"org.freedesktop.FileManager1";

    void open(const QString& path) override;
    void reveal(const QString& path) override;

Q_SIGNALS:
    // The reveal of `path` ended: through the file manager, or by opening its folder.
    void revealed(const QString& path, bool byFileManager);

private:
    void openContainingFolder(const QString& path);

    QDBusConnection m_bus;
};

} // namespace quillora

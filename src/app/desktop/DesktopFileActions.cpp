// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopFileActions.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quillora {

DesktopFileActions::DesktopFileActions(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{ }

void DesktopFileActions::open(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopFileActions::reveal(const QString& path)
{
    if (!m_bus.isConnected()) {
        openContainingFolder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromUtf16(fileManagerService),
        QString::fromUtf16(fileManagerPath), QString::fromUtf16(fileManagerInterface), QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) } << QString();
    // A file manager that has to be started first may take a moment; one that never answers must not leave the
    // user with nothing, so after a few seconds the folder opens instead.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (finished->isError()) {
            openContainingFolder(path);
            return;
        }
        Q_EMIT revealed(path, true);
    });
}

void DesktopFileActions::openContainingFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    Q_EMIT revealed(path, false);
}

} // namespace quillora

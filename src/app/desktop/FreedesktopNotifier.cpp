// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace quillora {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    const QString service = QString::fromUtf16(FreedesktopNotifier::service);
    const QString path = QString::fromUtf16(FreedesktopNotifier::path);
    const QString interface = QString::fromUtf16(FreedesktopNotifier::interface);
    m_bus.connect(service, path, interface, u"ActionInvoked"_s, this, SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, u"ActivationToken"_s, this, SLOT(activationToken(uint, QString)));
    m_bus.connect(service, path, interface, u"NotificationClosed"_s, this, SLOT(notificationClosed(uint, uint)));
}

void FreedesktopNotifier::notify(
    const QString& title, const QString& body, const QList<Action>& actions, ActionHandler onAction)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf16(service), QString::fromUtf16(path), QString::fromUtf16(interface), u"Notify"_s);
    // The desktop entry's name lets the desktop group the notifications under the application and honour the
    // user's settings for it.
    const QVariantMap hints { { u"desktop-entry"_s, u"quillora"_s } };
    QStringList flatActions;
    for (const Action& action : actions)
        flatActions << action.key << action.label;
    call << u"Quillora"_s << 0u << u"quillora"_s << title << body << flatActions << hints << -1;
    if (actions.isEmpty() || !onAction) {
        // Nobody waits for the answer; a missing server makes the call fail quietly, which is all that should happen.
        m_bus.send(call);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, onAction = std::move(onAction)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (!reply.isError())
                m_handlers.insert(reply.value(), onAction);
            finished->deleteLater();
        });
}

void FreedesktopNotifier::actionInvoked(uint id, const QString& key)
{
    const ActionHandler handler = m_handlers.take(id);
    if (handler)
        handler(key);
}

// On Wayland a window may only take the focus with a token from what the user clicked; the server sends it just
// before the action, and Qt hands the one in XDG_ACTIVATION_TOKEN to the next window it activates.
void FreedesktopNotifier::activationToken(uint id, const QString& token)
{
    if (m_handlers.contains(id) && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

void FreedesktopNotifier::notificationClosed(uint id, uint)
{
    m_handlers.remove(id);
}

} // namespace quillora

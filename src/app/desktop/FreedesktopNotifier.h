// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Notifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

namespace quillora {

// Shows notifications through the desktop's notification server (org.freedesktop.Notifications) on the given bus,
// normally the session bus, under Quillora's name and icon, with their actions. Nothing waits for the server: the
// notification's number comes back later, and the actions chosen then come as the server's signals. Without a bus or
// a server the notification is simply not shown.
class FreedesktopNotifier final : public QObject, public Notifier {
    Q_OBJECT

public:
    explicit FreedesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    static constexpr char16_t service[] = u"org.freedesktop.Notifications";
    static constexpr char16_t path[] = u"/org/freedesktop/Notifications";
    static constexpr char16_t interface[] = u"org.freedesktop.Notifications";

    void notify(const QString& title, const QString& body, const QList<Action>& actions = {},
        ActionHandler onAction = {}) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString& key);
    void activationToken(uint id, const QString& token);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    // The handlers of the notifications shown and not yet closed, by the number the server gave them.
    QHash<uint, ActionHandler> m_handlers;
};

} // namespace quillora

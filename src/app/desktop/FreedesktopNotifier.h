#pragma once

#include "desktop/Notifier.h"

#include <QDBusConnection>

namespace quillora {

// Shows notifications through the desktop's notification server (org.freedesktop.Notifications) on the given bus,
// normally the session bus, under Quillora's name and icon. Fire and forget: nothing waits for the server, and
// without a bus or a server the notification is simply not shown.
class FreedesktopNotifier final : public Notifier {
public:
    explicit FreedesktopNotifier(QDBusConnection bus);

    static constexpr char16_t service[] = u"org.freedesktop.Notifications";
    static constexpr char16_t path[] = u"/org/freedesktop/Notifications";
    static constexpr char16_t interface[] = u"org.freedesktop.Notifications";

    void notify(const QString& title, const QString& body) override;

private:
    QDBusConnection m_bus;
};

} // namespace quillora

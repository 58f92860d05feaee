// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace quillora {

// Holds a systemd-logind inhibitor lock (org.freedesktop.login1.Manager.Inhibit) on the given bus, normally the
// system bus. logind keeps the computer awake for as long as the file descriptor it hands out stays open, so holding
// means keeping that descriptor and releasing means closing it. Nothing here waits for the bus: the call is
// asynchronous, and a release that comes before logind's answer closes the descriptor as soon as it arrives. Without
// a bus, or when logind refuses, nothing happens and nothing is shown: sleeping is merely not prevented.
class LogindSleepInhibitor final : public QObject, public SleepInhibitor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogindSleepInhibitor)

public:
    explicit LogindSleepInhibitor(QDBusConnection bus, QObject* parent = nullptr);
    ~LogindSleepInhibitor() override;

    static constexpr char16_t service[] = u"org.freedesktop.login1";
    static constexpr char16_t path[] = u"/org/freedesktop/login1";
    static constexpr char16_t interface[] = u"org.freedesktop.login1.Manager";

    void hold() override;
    void release() override;

    // Whether logind's lock is held right now (false while its answer is still on the way).
    [[nodiscard]] bool isHeld() const { return m_lock.isValid(); }

Q_SIGNALS:
    void heldChanged(bool held);
    // logind (or the bus) said no; the message is D-Bus's. Nothing is held until the next hold after a release.
    void refused(const QString& message);

private:
    void requestLock();

    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    bool m_wanted = false;
    bool m_requesting = false;
};

} // namespace quillora

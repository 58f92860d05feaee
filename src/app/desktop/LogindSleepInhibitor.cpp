// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/LogindSleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace quillora {

LogindSleepInhibitor::LogindSleepInhibitor(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{ }

LogindSleepInhibitor::~LogindSleepInhibitor() = default; // closing the descriptor ends the lock

void LogindSleepInhibitor::hold()
{
    m_wanted = true;
    if (!m_lock.isValid() && !m_requesting)
        requestLock();
}

void LogindSleepInhibitor::release()
{
    m_wanted = false;
    if (!m_lock.isValid())
        return;
    m_lock = QDBusUnixFileDescriptor();
    Q_EMIT heldChanged(false);
}

void LogindSleepInhibitor::requestLock()
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromUtf16(service), QString::fromUtf16(path), QString::fromUtf16(interface), u"Inhibit"_s);
    // "sleep" keeps the machine from suspending, "idle" keeps it from treating a long download as an idle session.
    // "block" rather than "delay": a delay lock only postpones sleep by a few seconds.
    call << u"sleep:idle"_s << u"Quillora"_s << u"Downloading"_s << u"block"_s;
    m_requesting = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        m_requesting = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        // A refusal is final for this request, so a logind that says no is not asked again and again; the next
        // hold after a release asks afresh. A lock that arrives after the release is dropped, which closes it.
        if (reply.isError()) {
            Q_EMIT refused(reply.error().message());
            return;
        }
        if (m_wanted && reply.value().isValid()) {
            m_lock = reply.value();
            Q_EMIT heldChanged(true);
        }
    });
}

} // namespace quillora

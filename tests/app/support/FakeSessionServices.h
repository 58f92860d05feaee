// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestPaths.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUuid>
#include <optional>

namespace quillora::test {

// logind's manager, the notification server and (with --color-scheme) the desktop portal's settings, played by
// tests/support/programs/fake_session_services on a private session bus of its own (started with dbus-run-session),
// so tests talk to real D-Bus without touching the machine's buses. Every call the fake receives comes back as an
// event: a JSON object with an "event" key.
class FakeSessionServices {
public:
    explicit FakeSessionServices(const QStringList& options = {})
    {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (runner.isEmpty())
            return;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(runner,
            QStringList { QStringLiteral("--"), testProgramsDir() + QStringLiteral("/fake_session_services") }
                + options);
        const std::optional<QJsonObject> ready = nextEvent();
        if (ready && ready->value(QStringLiteral("event")).toString() == QStringLiteral("ready"))
            m_address = ready->value(QStringLiteral("address")).toString();
    }

    ~FakeSessionServices()
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        // The fake ends when its input closes, and dbus-run-session then ends the bus.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10'000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    FakeSessionServices(const FakeSessionServices&) = delete;
    FakeSessionServices& operator=(const FakeSessionServices&) = delete;

    [[nodiscard]] bool isRunning() const { return !m_address.isEmpty(); }

    // Plays the user: "invoke <number> <key>", "close <number>" or "color-scheme <number>" (see
    // fake_session_services).
    void command(const QByteArray& line) { m_process.write(line + '\n'); }

    // A new connection of the test's own to the private bus.
    [[nodiscard]] QDBusConnection connect()
    {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    // The next event the fake reports, running the event loop while waiting so the test's own D-Bus calls and
    // answers go on; nothing when none comes within `timeoutMs` (a guard against hanging, not a measurement).
    [[nodiscard]] std::optional<QJsonObject> nextEvent(int timeoutMs = 20'000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            m_buffer += m_process.readAllStandardOutput();
            if (const qsizetype end = m_buffer.indexOf('\n'); end >= 0) {
                const QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 1);
                return QJsonDocument::fromJson(line).object();
            }
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return std::nullopt;
            QSignalSpy output(&m_process, &QProcess::readyReadStandardOutput);
            if (!output.wait(int(deadline.remainingTime())))
                return std::nullopt;
        }
    }

    // The name of the next event, or "none".
    [[nodiscard]] QString nextEventName()
    {
        const std::optional<QJsonObject> event = nextEvent();
        return event ? event->value(QStringLiteral("event")).toString() : QStringLiteral("none");
    }

private:
    QProcess m_process;
    QByteArray m_buffer;
    QString m_address;
    QStringList m_connections;
};

} // namespace quillora::test

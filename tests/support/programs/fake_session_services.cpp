// SPDX-License-Identifier: GPL-3.0-or-later
// Plays desktop services on the session bus it is started on: logind's manager (Inhibit), the notification server
// (Notify) and, when asked for, the desktop portal's settings (Read, ReadOne, SettingChanged). Run it under
// dbus-run-session, which gives it a private bus of its own. It reports on standard output, one JSON object a line:
// first {"event":"ready","address":...} with the bus address once it owns its names, then one line for every
// inhibitor taken, released or refused, every notification shown (with its number and actions) and every setting
// read (with the method used). A line "invoke <number> <key>" on its standard input plays the user choosing that
// action of that notification (the server's ActivationToken and ActionInvoked signals follow), "close <number>" the
// notification going away (NotificationClosed), "color-scheme <number>" the desktop's colour scheme changing
// (SettingChanged). It exits when its standard input closes, which also ends the private bus.
// Usage: fake_session_services [--refuse-inhibit] [--no-notifications] [--color-scheme <number> [--portal-version 1]]
// (without --color-scheme there is no portal; version 1 of the settings interface has no ReadOne)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QVariantMap>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void report(const QJsonObject& event)
{
    std::fputs(QJsonDocument(event).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class FakeLogind final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    explicit FakeLogind(bool refuse)
        : m_refuse(refuse)
    { }

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        const QJsonObject details { { QStringLiteral("what"), what }, { QStringLiteral("who"), who },
            { QStringLiteral("why"), why }, { QStringLiteral("mode"), mode } };
        if (m_refuse) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Inhibiting is not allowed here."));
            QJsonObject event = details;
            event[QStringLiteral("event")] = QStringLiteral("inhibitRefused");
            report(event);
            return {};
        }
        // Like logind: the caller holds the inhibitor as long as it keeps the write end of a pipe open, and the
        // read end sees end-of-file once every copy of it is closed.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("pipe failed"));
            return {};
        }
        QDBusUnixFileDescriptor handle(ends[1]); // keeps a copy of its own
        ::close(ends[1]);
        auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [notifier, details, readEnd = ends[0]] {
            char byte;
            if (::read(readEnd, &byte, 1) > 0)
                return;
            notifier->setEnabled(false);
            ::close(readEnd);
            notifier->deleteLater();
            QJsonObject event = details;
            event[QStringLiteral("event")] = QStringLiteral("inhibitorReleased");
            report(event);
        });
        QJsonObject event = details;
        event[QStringLiteral("event")] = QStringLiteral("inhibitorTaken");
        report(event);
        return handle;
    }

private:
    bool m_refuse;
};

class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        Q_UNUSED(replacesId);
        Q_UNUSED(hints);
        ++m_lastId;
        report({ { QStringLiteral("event"), QStringLiteral("notification") }, { QStringLiteral("id"), int(m_lastId) },
            { QStringLiteral("appName"), appName }, { QStringLiteral("appIcon"), appIcon },
            { QStringLiteral("summary"), summary }, { QStringLiteral("body"), body },
            { QStringLiteral("actions"), QJsonArray::fromStringList(actions) },
            { QStringLiteral("expireTimeout"), expireTimeout } });
        return m_lastId;
    }

    QStringList GetCapabilities() { return { QStringLiteral("body"), QStringLiteral("actions") }; }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& key);
    void ActivationToken(uint id, const QString& token);
    void NotificationClosed(uint id, uint reason);

private:
    uint m_lastId = 0;
};

// org.freedesktop.portal.Settings with the one setting the tests need: org.freedesktop.appearance color-scheme.
class FakePortalSettings final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakePortalSettings(uint colorScheme, int version)
        : m_colorScheme(colorScheme)
        , m_version(version)
    { }

    void setColorScheme(uint value)
    {
        m_colorScheme = value;
        Q_EMIT SettingChanged(appearance(), colorSchemeKey(), QDBusVariant(value));
    }

public Q_SLOTS:
    // Version 2: the value itself in a variant.
    QDBusVariant ReadOne(const QString& settingNamespace, const QString& key)
    {
        if (m_version < 2) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method “ReadOne”"));
            return {};
        }
        return lookUp(QStringLiteral("ReadOne"), settingNamespace, key);
    }

    // The older method: the value wrapped in one variant more.
    QDBusVariant Read(const QString& settingNamespace, const QString& key)
    {
        const QDBusVariant value = lookUp(QStringLiteral("Read"), settingNamespace, key);
        return QDBusVariant(QVariant::fromValue(value));
    }

Q_SIGNALS:
    void SettingChanged(const QString& settingNamespace, const QString& key, const QDBusVariant& value);

private:
    static QString appearance() { return QStringLiteral("org.freedesktop.appearance"); }
    static QString colorSchemeKey() { return QStringLiteral("color-scheme"); }

    QDBusVariant lookUp(const QString& method, const QString& settingNamespace, const QString& key)
    {
        report({ { QStringLiteral("event"), QStringLiteral("settingRead") }, { QStringLiteral("method"), method },
            { QStringLiteral("namespace"), settingNamespace }, { QStringLiteral("key"), key } });
        if (settingNamespace != appearance() || key != colorSchemeKey()) {
            sendErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(m_colorScheme);
    }

    uint m_colorScheme;
    int m_version;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList options = QCoreApplication::arguments().mid(1);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "No session bus: run me under dbus-run-session.\n");
        return 1;
    }

    FakeLogind logind(options.contains(QStringLiteral("--refuse-inhibit")));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.login1")))
        return 1;

    FakeNotifications notifications;
    if (!options.contains(QStringLiteral("--no-notifications"))) {
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            || !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
            return 1;
    }

    const qsizetype colorSchemeOption = options.indexOf(QStringLiteral("--color-scheme"));
    const qsizetype versionOption = options.indexOf(QStringLiteral("--portal-version"));
    FakePortalSettings portal(colorSchemeOption >= 0 ? options.value(colorSchemeOption + 1).toUInt() : 0,
        versionOption >= 0 ? options.value(versionOption + 1).toInt() : 2);
    if (colorSchemeOption >= 0) {
        if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
            return 1;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray commands;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input, &commands, &notifications, &portal] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        commands.append(buffer, got);
        for (qsizetype end = commands.indexOf('\n'); end >= 0; end = commands.indexOf('\n')) {
            const QList<QByteArray> words = commands.left(end).split(' ');
            commands.remove(0, end + 1);
            const uint number = words.size() > 1 ? words[1].toUInt() : 0;
            if (words.size() == 3 && words[0] == "invoke") {
                Q_EMIT notifications.ActivationToken(number, QStringLiteral("token-%1").arg(number));
                Q_EMIT notifications.ActionInvoked(number, QString::fromUtf8(words[2]));
            } else if (words.size() == 2 && words[0] == "close") {
                Q_EMIT notifications.NotificationClosed(number, 2);
            } else if (words.size() == 2 && words[0] == "color-scheme") {
                portal.setColorScheme(number);
            }
        }
    });

    report({ { QStringLiteral("event"), QStringLiteral("ready") },
        { QStringLiteral("address"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") } });
    return app.exec();
}

#include "fake_session_services.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

QString baseName()
{
    return u"quillora-"_s + QString::number(::getuid());
}

// Whether the process at the other end of `socket` runs as this user. The socket file is the user's alone, but a
// runtime folder that is a shared fallback could let another user's process in.
bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred credentials { };
    socklen_t length = sizeof credentials;
    const int fd = int(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && length == sizeof credentials && credentials.uid == ::getuid();
}

int remaining(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

SingleInstance::SingleInstance(QString directory, QObject* parent)
    : QObject(parent)
    , m_directory(std::move(directory))
{ }

SingleInstance::~SingleInstance()
{
    if (m_server) {
        // Removes the socket file, so the next launch finds no leftover.
        m_server->close();
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

QString SingleInstance::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::lockPath() const
{
    return QDir(m_directory).filePath(baseName() + u".lock"_s);
}

QString SingleInstance::socketPath() const
{
    return QDir(m_directory).filePath(baseName() + u".socket"_s);
}

SingleInstance::Role SingleInstance::claim()
{
    Q_ASSERT(m_lockFd < 0);
    if (m_directory.isEmpty() || !QDir().mkpath(m_directory)) {
        return Role::primary;
    }
    // Close-on-exec matters: a download child that inherited the descriptor would hold the lock after a crash of
    // the application, and every later launch would take itself for a second instance.
    const QByteArray path = QFile::encodeName(lockPath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Role::primary;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(fd);
        return heldByAnother ? Role::secondary : Role::primary;
    }
    m_lockFd = fd;
    return Role::primary;
}

void SingleInstance::listen(Handler handler)
{
    Q_ASSERT(!m_server);
    m_handler = std::move(handler);
    if (m_lockFd < 0) {
        // Without the lock another instance may own the socket; taking it over would cut that one off.
        return;
    }
    // Holding the lock means no live instance serves this socket: a file still there is a crashed one's leftover.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            serve(socket);
        }
    });
    if (!m_server->listen(socketPath())) {
        // Later launches will not find us and will give up after their patience; this one runs on regardless.
        delete m_server;
        m_server = nullptr;
    }
}

void SingleInstance::serve(QLocalSocket* socket)
{
    if (m_connections >= mostConnections || !peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_connections;
    connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);

    // The whole exchange has one time limit: the request must arrive within it, and the answer must follow.
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    limit->start(m_exchangeTimeLimit);

    const auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        if (received->endsWith('\n')) {
            // One request per connection: whatever follows it is not read.
            socket->skip(socket->bytesAvailable());
            return;
        }
        *received += socket->read(longestRequest + 1 - received->size());
        const qsizetype end = received->indexOf('\n');
        if (end < 0) {
            if (received->size() > longestRequest) {
                socket->abort();
                socket->deleteLater();
            }
            return;
        }
        received->truncate(end + 1);
        const QPointer<QLocalSocket> guarded(socket);
        const Reply reply = [guarded](const LaunchAnswer& answer) {
            if (!guarded || guarded->state() != QLocalSocket::ConnectedState)
                return;
            const QByteArray line = answer.encode();
            guarded->write(line);
            guarded->disconnectFromServer();
        };
        const std::optional<LaunchRequest> request = LaunchRequest::decode(*received);
        if (!request) {
            reply({ 0, 0, QCoreApplication::translate("SingleInstance", "Quillora did not understand the request.") });
            return;
        }
        if (m_handler)
            m_handler(*request, reply);
        else
            reply({});
    });
}

std::optional<LaunchAnswer> SingleInstance::handOver(const LaunchRequest& request, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    // The running instance takes its lock a while before it listens; a launch in between finds no server yet.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(remaining(deadline))) {
            break;
        }
        if (deadline.hasExpired()) {
            return std::nullopt;
        }
        QThread::msleep(50);
    }
    socket.write(request.encode());
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(remaining(deadline))) {
            return std::nullopt;
        }
        answer += socket.readAll();
        if (answer.size() > longestAnswer) {
            return std::nullopt;
        }
    }
    return LaunchAnswer::decode(answer.left(answer.indexOf('\n')));
}

} // namespace quillora

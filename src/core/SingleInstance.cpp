#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

// One request and one answer, each a line: small enough that a reader never waits for more than it was sent.
constexpr QByteArrayView activateRequest = "activate\n";
constexpr QByteArrayView activatedAnswer = "activated\n";
constexpr qint64 longestRequest = 64;

QString baseName()
{
    return u"quillora-"_s + QString::number(::getuid());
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
    listen();
    return Role::primary;
}

void SingleInstance::listen()
{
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
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > longestRequest) {
                socket->abort();
            }
            return;
        }
        const QByteArray request = socket->readLine(longestRequest);
        if (request == activateRequest) {
            socket->write(activatedAnswer.data(), activatedAnswer.size());
            socket->flush();
            Q_EMIT activationRequested();
        }
        socket->disconnectFromServer();
    });
}

bool SingleInstance::handOver(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    // The running instance takes its lock a moment before it listens; a launch in between finds no server yet.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            break;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
    socket.write(activateRequest.data(), activateRequest.size());
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            return false;
        }
        answer += socket.readAll();
        if (answer.size() > longestRequest) {
            return false;
        }
    }
    return answer == activatedAnswer;
}

} // namespace quillora

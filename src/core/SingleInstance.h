#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

namespace quillora {

// Keeps one Quillora per user. Two instances would each run a queue over the same jobs.json and overwrite each
// other's jobs, so a second launch hands over to the running instance, which comes to the front, and then exits.
//
// Who runs is decided by an exclusive flock() on a lock file in the user's runtime folder: the kernel drops that
// lock the moment its holder dies, however it dies, so a crashed instance can never keep a later launch out. The
// running instance listens on a local socket next to it; a socket file left behind by a crashed instance is removed
// by the next instance that wins the lock. Both files are named after the user, in case the runtime folder is a
// shared fallback.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role { primary, secondary };

    // `directory` holds the lock and the socket; by default the user's runtime folder.
    explicit SingleInstance(QString directory = defaultDirectory(), QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // Takes the lock if nobody holds it. As the primary instance this process then listens for later launches and
    // keeps the lock until it ends. When the lock cannot even be attempted (no runtime folder), it runs as the
    // primary too: nothing here may stop the application from starting.
    [[nodiscard]] Role claim();

    // For a secondary launch: asks the running instance to come to the front and waits up to `patience` for its
    // answer (it may still be starting up and not listening yet). False when it never answered.
    [[nodiscard]] bool handOver(std::chrono::milliseconds patience = std::chrono::seconds(5));

    [[nodiscard]] QString lockPath() const;
    [[nodiscard]] QString socketPath() const;

    [[nodiscard]] static QString defaultDirectory();

Q_SIGNALS:
    // A later launch asked this instance to bring its window to the front.
    void activationRequested();

private:
    void listen();
    void serve(QLocalSocket* socket);

    QString m_directory;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
};

} // namespace quillora

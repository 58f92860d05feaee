// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchRequest.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace quillora {

// Keeps one Quillora per user. Two instances would each run a queue over the same jobs.json and overwrite each
// other's jobs, so a second launch hands what it was asked for (links, or only to come to the front) to the running
// instance, waits for its answer and exits.
//
// Who runs is decided by an exclusive flock() on a lock file in the user's runtime folder: the kernel drops that
// lock the moment its holder dies, however it dies, so a crashed instance can never keep a later launch out. The
// running instance listens on a local socket next to it; a socket file left behind by a crashed instance is removed
// by the next instance that wins the lock. Both files are named after the user, in case the runtime folder is a
// shared fallback.
//
// The socket takes one request per connection, one line of JSON (a LaunchRequest), and answers with one line (a
// LaunchAnswer). Only processes of the same user may talk to it (the socket file is the user's alone, and each
// peer's credentials are checked), and what a peer sends is bounded in size and in time, so a peer that sends too
// much, too slowly or nothing at all only loses its own connection.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role { primary, secondary };
    using Reply = std::function<void(const LaunchAnswer&)>;
    // Carries out a later launch's request and answers it through the reply, at once or later.
    using Handler = std::function<void(const LaunchRequest&, Reply)>;

    static constexpr qint64 longestRequest = 1024 * 1024;
    static constexpr qint64 longestAnswer = 64 * 1024;
    // How long one connection may take, from its start to the answer.
    static constexpr std::chrono::milliseconds exchangeTimeLimit { 15000 };
    static constexpr int mostConnections = 16;

    // `directory` holds the lock and the socket; by default the user's runtime folder.
    explicit SingleInstance(QString directory = defaultDirectory(), QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // Takes the lock if nobody holds it; this process then keeps it until it ends. When the lock cannot even be
    // attempted (no runtime folder), it runs as the primary too: nothing here may stop the application from
    // starting. Needs no application object, so a second launch decides before it builds one.
    [[nodiscard]] Role claim();

    // For the primary instance, once the application object exists: serves later launches through `handler`.
    void listen(Handler handler);
    // Shortens the time limit of each connection (tests).
    void setExchangeTimeLimit(std::chrono::milliseconds limit) { m_exchangeTimeLimit = limit; }

    // For a secondary launch: sends `request` to the running instance and waits up to `patience` for its answer (it
    // may still be starting up and not listening yet). Nothing when it never answered.
    [[nodiscard]] std::optional<LaunchAnswer> handOver(
        const LaunchRequest& request, std::chrono::milliseconds patience = std::chrono::seconds(5));

    [[nodiscard]] QString lockPath() const;
    [[nodiscard]] QString socketPath() const;

    [[nodiscard]] static QString defaultDirectory();

private:
    void serve(QLocalSocket* socket);

    QString m_directory;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
    Handler m_handler;
    int m_connections = 0;
    std::chrono::milliseconds m_exchangeTimeLimit = exchangeTimeLimit;
};

} // namespace quillora

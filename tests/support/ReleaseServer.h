// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <arpa/inet.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quillora::test {

// Plays the release service on 127.0.0.1: fixed answers per path, one connection at a time, and a log of the paths
// asked for so tests can tell that no request was made.
class ReleaseServer final {
public:
    // A redirect needs both a 3xx status and a `location`; filling in `location` does not change
    // the status by itself.
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent as "Location" for a redirect
    };

    ReleaseServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, so the port is 0 and the system picks a free one. getsockname() below reads back
        // which one it was, so servers can run side by side.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 16) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the test server cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the members declared after m_thread, such
        // as the mutex, exist. A client may connect as soon as the constructor returns; it waits
        // in the backlog until accepted.
        m_thread = std::thread([this] { serve(); });
    }

    ~ReleaseServer()
    {
        ::shutdown(m_listener, SHUT_RDWR); // wakes the blocked accept
        // The join comes before the close, so the descriptor number cannot be reused while serve()
        // may still pass it to accept4().
        m_thread.join();
        ::close(m_listener);
    }

    [[nodiscard]] QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    void answer(const QString& path, Answer answer)
    {
        const std::lock_guard lock(m_mutex);
        // The key is compared byte for byte with the request target, query included, so "/a" does
        // not answer "/a?x=1". A second call for the same path replaces its answer, also while the
        // server runs.
        m_answers[path.toUtf8()] = std::move(answer);
    }

    [[nodiscard]] QList<QByteArray> requests() const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    [[nodiscard]] QList<QByteArray> userAgents() const
    {
        // Entry i belongs to entry i of requests(), because serve() appends to both under one
        // lock. A request without the header adds an empty entry.
        const std::lock_guard lock(m_mutex);
        return m_userAgents;
    }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            QByteArray request;
            char buffer[4096];
            // One read may return only part of the headers, so this continues to the blank line
            // that ends them. A request body is not interpreted.
            while (!request.contains("\r\n\r\n")) {
                const ssize_t count = ::read(connection, buffer, sizeof buffer);
                if (count <= 0)
                    break;
                request.append(buffer, count);
            }
            // "GET /latest HTTP/1.1" gives "/latest". value(1) is empty, not out of range, when
            // nothing was received.
            const QByteArray path = request.split(' ').value(1);
            if (path.isEmpty()) { // a connection the client opened ahead and closed unused
                ::close(connection);
                continue;
            }
            QByteArray userAgent;
            for (const QByteArray& line : request.split('\n')) {
                // Header names ignore case, hence the lowered copy for the test only. The 11 is
                // the length of "user-agent:", and trimmed() also drops the carriage return left
                // by the split.
                if (line.toLower().startsWith("user-agent:"))
                    userAgent = line.mid(11).trimmed();
            }
            Answer answer { 404, "not here", {} };
            {
                const std::lock_guard lock(m_mutex);
                // Logged before the response is sent, so a client that has its answer will find
                // its request in the list. Unknown paths are logged too and get the 404 above.
                m_requests.append(path);
                m_userAgents.append(userAgent);
                if (const auto found = m_answers.find(path); found != m_answers.end())
                    answer = found->second;
            }
            // Every response closes its connection, as the loop reads just one request from each.
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status)
                + " Answer\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
            if (!answer.location.isEmpty())
                response += "Location: " + answer.location + "\r\n";
            response += "\r\n" + answer.body;
            // write() may take only part of the data, so the rest is sent from where it stopped.
            for (qsizetype sent = 0; sent < response.size();) {
                const ssize_t count = ::write(connection, response.constData() + sent, response.size() - sent);
                if (count <= 0)
                    break;
                sent += count;
            }
            ::close(connection);
        }
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<QByteArray, Answer> m_answers;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_userAgents;
};

} // namespace quillora::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace quillora {

// Turns the signals that ask a process to end (SIGTERM from the session or a service manager, SIGINT from Ctrl+C in
// the terminal Quillora was started from, SIGHUP when that terminal goes) into a Qt signal on the GUI thread, so the
// application ends the ordinary way: its downloads interrupted and saved, their processes stopped. Without it those
// signals would end the process on the spot and leave the downloaders running. One at a time per process; while it
// exists it owns the three signals' handlers, and it gives them back to the defaults when it goes.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    // Once per signal that arrived, with its number.
    void received(int signal);

private:
    void readSignals();

    int m_pipe[2] = { -1, -1 };
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <functional>

namespace quillora::test {

// Runs the event loop, doing `step` once it runs; true when the application quit by itself. The application only
// quits from its running event loop; a guard ends, after `limit`, a loop that would otherwise never end.
inline bool quitsAfter(const std::function<void()>& step, std::chrono::seconds limit = std::chrono::seconds(60))
{
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(limit);
    QTimer::singleShot(0, step);
    return QApplication::exec() == 0 && !guardFired;
}

} // namespace quillora::test

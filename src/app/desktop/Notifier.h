#pragma once

#include <QString>

namespace quillora {

// Shows a desktop notification. The notification logic reaches the desktop only through this, so a test can stand
// in for it and see every notification.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void notify(const QString& title, const QString& body) = 0;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quillora {

// Shows a desktop notification. The notification logic reaches the desktop only through this, so a test can stand
// in for it and see every notification.
class Notifier {
public:
    // A button of the notification. The key `defaultAction` is clicking the notification itself.
    struct Action {
        QString key;
        QString label;
        bool operator==(const Action&) const = default;
    };
    static constexpr char16_t defaultAction[] = u"default";
    // Told the key of the action the user chose, on the GUI thread; at most once per notification.
    using ActionHandler = std::function<void(const QString& key)>;

    virtual ~Notifier() = default;

    virtual void notify(
        const QString& title, const QString& body, const QList<Action>& actions = {}, ActionHandler onAction = {})
        = 0;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Notifier.h"
#include "desktop/SleepInhibitor.h"

#include <QStringList>

namespace quillora::test {

// Stand-ins for the desktop's sleep inhibitor and notification server that remember every call.
class RecordingInhibitor final : public SleepInhibitor {
public:
    void hold() override { calls.append(QStringLiteral("hold")); }
    void release() override { calls.append(QStringLiteral("release")); }

    QStringList calls;
};

class RecordingNotifier final : public Notifier {
public:
    // Each notification as "title | body", its actions as "key: label", and what to call when one is chosen.
    void notify(const QString& title, const QString& body, const QList<Action>& actions = {},
        ActionHandler onAction = {}) override
    {
        shown.append(title + QStringLiteral(" | ") + body);
        QStringList offered;
        for (const Action& action : actions)
            offered.append(action.key + QStringLiteral(": ") + action.label);
        this->actions.append(offered);
        handlers.push_back(std::move(onAction));
    }

    QStringList shown;
    QList<QStringList> actions;
    std::vector<ActionHandler> handlers;
};

} // namespace quillora::test

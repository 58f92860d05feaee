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
    // Each notification as "title | body".
    void notify(const QString& title, const QString& body) override
    {
        shown.append(title + QStringLiteral(" | ") + body);
    }

    QStringList shown;
};

} // namespace quillora::test

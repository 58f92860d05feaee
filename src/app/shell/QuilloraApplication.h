// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace quillora {

// The application object. It gives the application its names (which also place its QSettings file) and makes sure
// no exception goes unrecorded: one that reaches the event loop is written to the exception log, and then ends the
// process unless the user set "CrashOnExceptions" to false; one that escapes anywhere else is recorded by the
// terminate handler before the process aborts.
class QuilloraApplication final : public QApplication {
    Q_OBJECT

public:
    QuilloraApplication(int& argc, char** argv);

    // QCoreApplication
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Records the exception being handled; then aborts, or returns when the user chose to carry on.
    static void reportCurrentException();
};

} // namespace quillora

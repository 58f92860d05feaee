// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuilloraApplication.h"

#include "ExceptionLog.h"
#include "controls/ControlAccessibility.h"
#include "shell/AppAssets.h"
#include "theme/FocusRing.h"

#include <QIcon>
#include <QPixmap>

#include <cstdlib>
#include <exception>

namespace quillora {

using namespace Qt::StringLiterals;

QuilloraApplication::QuilloraApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(u"Quillora"_s);
    setApplicationName(u"Quillora"_s);
    setApplicationDisplayName(u"Quillora"_s);
    setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    setDesktopFileName(u"quillora"_s);
    // The installed theme icon where there is one (it has every size), else the compiled-in logo, so the window has
    // an icon in the task switcher even when Quillora runs from its build folder.
    setWindowIcon(QIcon::fromTheme(u"quillora"_s, QIcon(QPixmap::fromImage(AppAssets::logo()))));
    ExceptionLog::installTerminateHandler();
    ControlAccessibility::install();
    FocusRingStyle::install();
}

bool QuilloraApplication::notify(QObject* receiver, QEvent* event)
{
    // Qt itself is not exception-safe, so this is the last place an exception thrown by one of our handlers can be
    // caught; the event it came from is dropped.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
    return false;
}

void QuilloraApplication::reportCurrentException()
{
    ExceptionLog::Report report = ExceptionLog::describe(std::current_exception());
    report.stack = ExceptionLog::currentStack();
    ExceptionLog::record(report);
    if (ExceptionLog::crashOnExceptions()) {
        std::abort();
    }
}

} // namespace quillora

#pragma once

#include <QApplication>

namespace quillora::test {

// The one QApplication of a widget test executable, created on first use and deliberately never destroyed:
// widgets that tests leave behind must not outlive it at exit.
inline QApplication& guiApp()
{
    static int argc = 1;
    static char name[] = "quillora-tests";
    static char* argv[] = { name, nullptr };
    static auto* app = new QApplication(argc, argv);
    return *app;
}

} // namespace quillora::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what ToolLocator sees from wherever this executable has been copied to, so tests can check the folder of
// helper tools that sits next to an installed executable. Usage: locator_probe [--with-app] <tool>
#include "ToolLocator.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace quillora;

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--with-app") == 0) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        ++first;
    }
    const QString tool = first < argc ? QString::fromLocal8Bit(argv[first]) : QStringLiteral("ffmpeg");
    const auto bundled = ToolLocator::bundledDirectory();
    const auto located = ToolLocator::locate(tool, std::nullopt);
    std::printf("bundled=%s\n", bundled ? qPrintable(*bundled) : "");
    std::printf("searchPath=%s\n", qPrintable(ToolLocator::toolSearchPath()));
    std::printf("located=%s\n", located ? qPrintable(*located) : "");
    return 0;
}

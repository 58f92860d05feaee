// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quillora {

// One child process to start: the executable and its arguments, exactly as they are handed over (the program name is
// not repeated in the arguments). Built by the downloader's command builder and run by a ProcessRunner.
struct Command {
    QString executable;
    QStringList arguments;

    friend bool operator==(const Command&, const Command&) = default;
};

} // namespace quillora

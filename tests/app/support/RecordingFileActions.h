// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/FileActions.h"

#include <QString>
#include <QStringList>

namespace quillora::test {

// Stands in for the desktop: remembers every file the lists asked to open or reveal, in order.
class RecordingFileActions final : public FileActions {
public:
    void open(const QString& path) override { opened.append(path); }
    void reveal(const QString& path) override { revealed.append(path); }

    QStringList opened;
    QStringList revealed;
};

} // namespace quillora::test

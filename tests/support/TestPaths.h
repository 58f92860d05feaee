// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillora::test {

// Folders fixed at configure time so tests find their data and helper programs wherever they run from.
inline QString testSourceDir()
{
    return QStringLiteral(QUILLORA_TEST_SOURCE_DIR);
}
inline QString projectSourceDir()
{
    return QStringLiteral(QUILLORA_PROJECT_SOURCE_DIR);
}
inline QString testProgramsDir()
{
    return QStringLiteral(QUILLORA_TEST_PROGRAMS_DIR);
}

} // namespace quillora::test

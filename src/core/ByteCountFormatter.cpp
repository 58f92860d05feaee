// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCountFormatter.h"

#include <QLocale>

namespace quillora::ByteCountFormatter {

QString format(std::int64_t bytes)
{
    // In the interface's language, which the application makes the default locale: its digits, its decimal
    // separator and its names of the units ("Mo" in French).
    const QLocale locale;
    // Qt says "1 bytes" in English; one byte is singular like everywhere else a size is shown.
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    if (english && (bytes == 1 || bytes == -1))
        return QString::number(bytes) + u" byte";
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace quillora::ByteCountFormatter

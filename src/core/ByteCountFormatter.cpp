// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteCountFormatter.h"

#include <QLocale>

namespace quillora::ByteCountFormatter {

QString format(std::int64_t bytes)
{
    // The C locale gives stable, English digits and unit names whatever the user's locale is; the
    // rest of the interface is English too.
    static const QLocale locale = QLocale::c();
    // Qt says "1 bytes"; one byte is singular like everywhere else a size is shown.
    if (bytes == 1 || bytes == -1)
        return QString::number(bytes) + u" byte";
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace quillora::ByteCountFormatter

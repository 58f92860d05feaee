// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quillora::fuzz {

// Stops the program when a property does not hold. libFuzzer keeps the input that did it as a crash artifact, and the
// seed run of the test build fails.
inline void require(bool holds, const char* property, const QString& detail = {})
{
    if (holds)
        return;
    // Control characters and halves of surrogate pairs as escapes, so that the text shows whole on a terminal.
    QString shown;
    for (qsizetype i = 0; i < detail.size(); ++i) {
        const QChar c = detail[i];
        const bool pair = c.isHighSurrogate() && i + 1 < detail.size() && detail[i + 1].isLowSurrogate();
        if (pair) {
            shown += detail.sliced(i++, 2);
        } else if ((c.unicode() < 0x20 && c != u'\n') || c.unicode() == 0x7f || c.isSurrogate()) {
            shown += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else {
            shown += c;
        }
    }
    std::fprintf(stderr, "Property violated: %s\n%s\n", property, shown.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input as the program reads text from files and other programs: UTF-8, broken sequences replaced.
inline QString utf8Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input as UTF-16 code units, so that text holding any of them reaches the code under test, lone surrogates
// included (a JSON file can spell one as "\ud800"). An odd last byte is dropped.
inline QString utf16Units(const std::uint8_t* data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    return text;
}

// The input cut at NUL bytes into `count` fields of UTF-8 text: the last field takes the rest, NULs included, and
// fields the input does not reach are empty. Seeds of several fields stay readable text this way.
inline std::vector<QString> fields(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::vector<QString> result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < size && result.size() + 1 < count; ++i) {
        if (data[i] == 0) {
            result.push_back(utf8Text(data + start, i - start));
            start = i + 1;
        }
    }
    result.push_back(utf8Text(data + start, size - start));
    result.resize(count);
    return result;
}

} // namespace quillora::fuzz

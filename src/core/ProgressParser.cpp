// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressParser.h"

#include "YtDlpCommandBuilder.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillora::ProgressParser {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The piece as ASCII bytes, or empty when it holds anything else (no number has non-ASCII characters in it).
QByteArray asciiOf(QStringView piece)
{
    QByteArray bytes;
    bytes.reserve(piece.size());
    for (const QChar c : piece) {
        if (c.unicode() > 0x7f)
            return {};
        bytes.append(char(c.unicode()));
    }
    return bytes;
}

// An optional sign and one or more ASCII digits, nothing else, within the signed 64-bit range.
std::optional<qint64> readInteger(QStringView piece)
{
    const qsizetype digitsFrom = (piece.startsWith(u'+') || piece.startsWith(u'-')) ? 1 : 0;
    if (piece.size() == digitsFrom || !std::all_of(piece.begin() + digitsFrom, piece.end(), isAsciiDigit))
        return std::nullopt;
    const QByteArray bytes = asciiOf(piece.startsWith(u'+') ? piece.mid(1) : piece); // from_chars takes no "+"
    qint64 value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt; // out of range
    return value;
}

// A decimal number as the C locale writes it: optional sign, digits with an optional fraction, optional exponent.
// The whole piece must be the number; "nan", "inf" and hexadecimal forms are not speeds.
std::optional<double> readDecimal(QStringView piece)
{
    const QByteArray bytes = asciiOf(piece);
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    const auto skipDigits = [&] {
        const qsizetype start = i;
        while (i < n && bytes[i] >= '0' && bytes[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < n && (bytes[i] == '+' || bytes[i] == '-'))
        ++i;
    qsizetype mantissaDigits = skipDigits();
    if (i < n && bytes[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (bytes[i] == 'e' || bytes[i] == 'E')) {
        ++i;
        if (i < n && (bytes[i] == '+' || bytes[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    // from_chars does not take a leading "+"; the grammar above has already been checked.
    const char* begin = bytes.constData() + (bytes.startsWith('+') ? 1 : 0);
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, bytes.constData() + n, value);
    if (error != std::errc() || stop != bytes.constData() + n || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> readOptionalInteger(QStringView piece)
{
    return piece == u"NA" ? std::nullopt : readInteger(piece);
}

} // namespace

std::optional<ParsedProgress> parse(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(YtDlpCommandBuilder::progressPrefix))
        return std::nullopt;
    const QList<QStringView> pieces
        = line.mid(YtDlpCommandBuilder::progressPrefix.size()).split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() < 5)
        return std::nullopt;

    ParsedProgress progress;
    progress.status = pieces[0].toString();
    progress.downloadedBytes = readOptionalInteger(pieces[1]);
    progress.totalBytes = readOptionalInteger(pieces[2]);
    progress.speedBytesPerSecond = pieces[3] == u"NA" ? std::nullopt : readDecimal(pieces[3]);
    progress.estimatedSecondsRemaining = readOptionalInteger(pieces[4]);
    if (pieces.size() > 5) {
        QString name = pieces[5].toString();
        for (qsizetype i = 6; i < pieces.size(); ++i)
            name += u'|' + pieces[i];
        progress.outputFilename = name;
    }
    return progress;
}

} // namespace quillora::ProgressParser

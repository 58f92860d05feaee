// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line reader on any line the downloader could print.
#include "FuzzCheck.h"

#include "ProgressParser.h"
#include "YtDlpCommandBuilder.h"

#include <QLocale>

#include <cmath>

using namespace quillora;
using fuzz::require;

namespace {

QString figure(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QStringLiteral("NA");
}

// A line the downloader could print for these figures.
QString lineFor(const ParsedProgress& progress)
{
    QString line = YtDlpCommandBuilder::progressPrefix + progress.status + u'|' + figure(progress.downloadedBytes)
        + u'|' + figure(progress.totalBytes) + u'|'
        + (progress.speedBytesPerSecond
                ? QString::number(*progress.speedBytesPerSecond, 'g', QLocale::FloatingPointShortest)
                : QStringLiteral("NA"))
        + u'|' + figure(progress.estimatedSecondsRemaining);
    if (progress.outputFilename)
        line += u'|' + *progress.outputFilename;
    // An empty last field, so that a file name ending in white space keeps it.
    return line + u'|';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString line = fuzz::utf8Text(data, size);
    const std::optional<ParsedProgress> progress = ProgressParser::parse(line);

    // White space and line breaks around a line do not change what it says.
    require(ProgressParser::parse(QString(u"\t " + line + u"\r\n")) == progress, "surrounding white space is ignored",
        line);
    if (!progress)
        return 0;

    require(
        line.trimmed().startsWith(YtDlpCommandBuilder::progressPrefix), "a progress line starts with the prefix", line);
    require(!progress->status.isEmpty() && !progress->status.contains(u'|'), "the status is one non-empty field", line);
    if (progress->outputFilename) {
        const QString& name = *progress->outputFilename;
        require(!name.isEmpty() && !name.startsWith(u'|') && !name.endsWith(u'|') && !name.contains(u"||"),
            "the file name is the remaining non-empty fields", line);
    }
    if (progress->speedBytesPerSecond)
        require(std::isfinite(*progress->speedBytesPerSecond), "a speed is a finite number", line);

    // The figures read back from the line printed for them: nothing is lost or invented on the way.
    const QString printed = lineFor(*progress);
    require(ProgressParser::parse(printed) == progress, "the figures read back from their own line",
        line + u"\n -> " + printed);
    return 0;
}

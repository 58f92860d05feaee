// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFileName.h"

#include "FileSystem.h"
#include "YtDlpCommandBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace quillora::MediaFileName {

using namespace Qt::StringLiterals;

namespace {

struct Pending {
    QString source; // full path in the working folder
    QString stem; // the title's stem, or the file's own name when it is not one of the run's media files
    QString suffix; // ".mp4", ".en.srt"; empty for a file keeping its own name
};

bool nameIsTaken(const QString& path)
{
    return FileSystem::real().exists(path); // a dangling link takes a name too
}

// Copies `from` to the new file `to` (which must not exist) and removes `from`: a move across file systems that
// can never replace a file that appeared meanwhile. 0 or an errno value; a half-written copy is removed.
int copyExclusively(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(out, buffer.data() + written, std::size_t(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                error = errno;
                break;
            }
            written += put;
        }
        if (error)
            break;
    }
    if (!error && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && !error)
        error = errno;
    ::close(in);
    if (error) {
        ::unlink(target.constData());
        return error;
    }
    ::unlink(source.constData());
    return 0;
}

// Moves `from` to `to` unless something already has that name: EEXIST then. 0 or an errno value.
int moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    int error = errno;
    if (error == EXDEV)
        return copyExclusively(from, to);
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace rename: a hard link is just as exclusive.
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return 0;
        }
        error = errno;
        if (error == EEXIST)
            return error;
        if (error == EXDEV)
            return copyExclusively(from, to);
        // No hard links either (FAT, some network shares): look first. Only another program racing for the very
        // same name in the very same instant could still lose its file.
        if (nameIsTaken(to))
            return EEXIST;
        return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
    }
    return error;
}

// `fitted` shortens the stem, so the number mark must come after the shortened stem, not be cut off with it.
QString placedName(const Pending& file, int number)
{
    if (number <= 1)
        return fitted(file.stem, file.suffix);
    const QString mark = u" ("_s + QString::number(number) + u')';
    const QString name = fitted(file.stem, mark + file.suffix);
    return name.left(name.size() - mark.size() - file.suffix.size()) + mark + file.suffix;
}

PlaceFailure moveError(const QString& destination, int error)
{
    return { error,
        QCoreApplication::translate("MediaFileName", "Couldn't move the finished download into %1: %2.")
            .arg(QDir::toNativeSeparators(destination), QString::fromLocal8Bit(std::strerror(error))) };
}

// How many UTF-16 units of `text`, whole user-perceived characters, take at most `budget` bytes of UTF-8.
qsizetype graphemesFitting(const QString& text, qsizetype budget)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype keep = 0;
    qsizetype bytes = 0;
    for (qsizetype position = finder.toNextBoundary(); position > 0; position = finder.toNextBoundary()) {
        // Qt's finder can place a boundary between the halves of a surrogate pair (an emoji before a Devanagari vowel
        // sign); counted apart, the halves would not add up to the character's bytes.
        if (position < text.size() && text[position - 1].isHighSurrogate() && text[position].isLowSurrogate())
            continue;
        const qsizetype pieceBytes = QStringView(text).sliced(keep, position - keep).toUtf8().size();
        if (bytes + pieceBytes > budget)
            break;
        bytes += pieceBytes;
        keep = position;
    }
    return keep;
}

// As graphemesFitting, cutting between code points (never inside a surrogate pair).
qsizetype codePointsFitting(const QString& text, qsizetype budget)
{
    qsizetype keep = 0;
    qsizetype bytes = 0;
    while (keep < text.size()) {
        const qsizetype length = text[keep].isHighSurrogate() && keep + 1 < text.size() ? 2 : 1;
        const qsizetype pieceBytes = QStringView(text).sliced(keep, length).toUtf8().size();
        if (bytes + pieceBytes > budget)
            break;
        bytes += pieceBytes;
        keep += length;
    }
    return keep;
}

} // namespace

QString stemFor(const QString& title)
{
    QString stem;
    stem.reserve(title.size());
    bool lastWasSpace = false;
    for (const QChar c : title) {
        QChar put = c;
        if (c == u'/')
            put = QChar(0x29F8); // BIG SOLIDUS: reads like the slash the title had
        else if (c.category() == QChar::Other_Control || c.isSpace())
            put = u' ';
        if (put == u' ') {
            if (lastWasSpace)
                continue;
            lastWasSpace = true;
        } else {
            lastWasSpace = false;
        }
        stem.append(put);
    }
    qsizetype start = 0;
    while (start < stem.size() && (stem[start] == u'.' || stem[start] == u' '))
        ++start;
    stem.remove(0, start);
    while (stem.endsWith(u' '))
        stem.chop(1);
    return stem;
}

QString fitted(const QString& stem, const QString& suffix)
{
    const qsizetype suffixBytes = suffix.toUtf8().size();
    if (stem.toUtf8().size() + suffixBytes <= maximumNameBytes)
        return stem + suffix;
    const qsizetype budget = maximumNameBytes - suffixBytes;
    // As many user-perceived characters as fit.
    qsizetype keep = graphemesFitting(stem, budget);
    // A first character longer than a whole name (a letter under hundreds of combining marks) is cut between its code
    // points instead: without any of the stem the name would be the suffix alone, a hidden file (".mp4").
    if (keep == 0 && budget > 0)
        keep = codePointsFitting(stem, budget);
    QString shortened = stem.left(keep);
    while (shortened.endsWith(u' '))
        shortened.chop(1);
    if (shortened.isEmpty() && suffixBytes > maximumNameBytes)
        return suffix.right(maximumNameBytes / 4);
    return shortened + suffix;
}

bool isPartialData(const QString& fileName)
{
    return fileName.endsWith(u".part"_s) || fileName.endsWith(u".ytdl"_s) || fileName.contains(u".part-Frag"_s)
        || fileName.endsWith(u".temp"_s) || fileName.contains(u".temp."_s) || fileName.endsWith(u".tmp"_s);
}

Expected<QStringList, PlaceFailure> placeFiles(const QString& workFolder, const QString& title,
    const QString& fallbackStem, const QString& destination, const QStringList& reported)
{
    QString stem = stemFor(title);
    if (stem.isEmpty())
        stem = stemFor(fallbackStem);
    if (stem.isEmpty())
        stem = u"download"_s;

    std::vector<Pending> files;
    const QString working = YtDlpCommandBuilder::workingStem.toString();
    QDirIterator it(workFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = info.fileName();
        if (isPartialData(name))
            continue;
        if (name.startsWith(working + u'.')) {
            files.push_back({ info.filePath(), stem, name.mid(working.size()) });
        } else {
            const QString own = stemFor(name);
            files.push_back({ info.filePath(), own.isEmpty() ? stem : own, QString() });
        }
    }
    // Reported files first, in report order; the rest by name.
    std::stable_sort(files.begin(), files.end(), [&](const Pending& a, const Pending& b) {
        const qsizetype ia = reported.indexOf(a.source);
        const qsizetype ib = reported.indexOf(b.source);
        if ((ia >= 0) != (ib >= 0))
            return ia >= 0;
        if (ia >= 0)
            return ia < ib;
        // "media.mp4" before "media.en.srt" and "media.description": the media before what goes with it.
        const qsizetype da = a.suffix.count(u'.');
        const qsizetype db = b.suffix.count(u'.');
        if (da != db)
            return da < db;
        return a.source < b.source;
    });
    if (files.empty())
        return QStringList();

    if (!QDir().mkpath(destination))
        return Unexpected { moveError(destination, errno ? errno : EACCES) };
    const QDir target(destination);

    // One number for the whole group, so a video and its subtitles keep matching names.
    int number = 1;
    for (;; ++number) {
        const bool free = std::none_of(files.begin(), files.end(),
            [&](const Pending& file) { return nameIsTaken(target.filePath(placedName(file, number))); });
        if (free)
            break;
    }

    QStringList placed;
    for (const Pending& file : files) {
        // Another program may take a name between the look and the move; the next number is then tried.
        for (int attempt = number;; ++attempt) {
            const QString path = target.filePath(placedName(file, attempt));
            const int error = moveWithoutReplacing(file.source, path);
            if (error == 0) {
                placed.append(path);
                break;
            }
            if (error != EEXIST)
                return Unexpected { moveError(destination, error) };
        }
    }
    return placed;
}

} // namespace quillora::MediaFileName

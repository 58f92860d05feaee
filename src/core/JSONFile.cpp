// SPDX-License-Identifier: GPL-3.0-or-later
#include "JSONFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace quillora::JSONFile {

namespace {

QString reason(int error, const QString& folder)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("JSONFile", "the disk is full");
    case EROFS:
        return QCoreApplication::translate("JSONFile", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("JSONFile", "Quillora isn't allowed to write to %1")
            .arg(QDir::toNativeSeparators(folder));
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("JSONFile", "the folder %1 doesn't exist")
            .arg(QDir::toNativeSeparators(folder));
    case EISDIR:
        return QCoreApplication::translate("JSONFile", "a folder has that name");
    case EIO:
        return QCoreApplication::translate("JSONFile", "the disk reported a read or write error");
    default: {
        // The system's own wording, in lower case so it continues the sentence.
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

} // namespace

QString errorReason(const QString& path, int error)
{
    return reason(error, QFileInfo(path).absolutePath());
}

QString saveErrorMessage(const QString& path, int error)
{
    return QCoreApplication::translate("JSONFile", "Couldn't save %1: %2.")
        .arg(QFileInfo(path).fileName(), errorReason(path, error));
}

QString encodingErrorMessage(const QString& path)
{
    return QCoreApplication::translate("JSONFile", "Couldn't save %1: it holds a number that can't be written as JSON.")
        .arg(QFileInfo(path).fileName());
}

namespace {

// The name of every temporary file of `target` up to the id: "jobs.tmp-" for jobs.json.
QString temporaryPrefix(const QString& target)
{
    QString base = QFileInfo(target).fileName();
    // Drop the last extension only; a name that is nothing but an extension (".json") keeps its name.
    const qsizetype dot = base.lastIndexOf(u'.');
    if (dot > 0)
        base.truncate(dot);
    return base + u".tmp-";
}

QString folderOf(const QString& target)
{
    return target.left(target.size() - QFileInfo(target).fileName().size());
}

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString temporaryPath(const QString& target, const QUuid& id)
{
    return folderOf(target) + temporaryPrefix(target) + idText(id);
}

QString reusePath(const QString& target)
{
    return folderOf(target) + temporaryPrefix(target) + u"reuse";
}

void removeLeftovers(const QString& target, FileSystem& files)
{
    const QString prefix = temporaryPrefix(target);
    const QString folder = QFileInfo(target).absolutePath();
    // Only the names this file's writes give: "jobs.tmp-reuse" and "jobs.tmp-" with an id exactly as
    // temporaryPath writes it, so no file of anyone else's, nor the target itself, can match.
    const QStringList names = QDir(folder).entryList(
        { prefix + u'*' }, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::NoSort);
    for (const QString& name : names) {
        const QString rest = name.mid(prefix.size());
        const QUuid id = QUuid::fromString(rest);
        if (rest == u"reuse" || (!id.isNull() && rest == idText(id)))
            (void)files.remove(folder + u'/' + name);
    }
}

Expected<void, QString> write(const QByteArray& data, const QString& path, FileSystem& files)
{
    const QString temporary = temporaryPath(path, QUuid::createUuid());
    if (const int error = files.writeNewFile(temporary, data))
        return Unexpected { saveErrorMessage(path, error) };

    if (files.exists(path)) {
        if (files.rename(temporary, path) == 0)
            return {};
        // The target could not be replaced in place (a folder of that name, say): clear it and move the new
        // file in. If that move fails too, the new content survives in the temporary file.
        (void)files.remove(path);
    }
    if (const int error = files.rename(temporary, path))
        return Unexpected { saveErrorMessage(path, error) };
    return {};
}

} // namespace quillora::JSONFile

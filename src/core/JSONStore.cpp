// SPDX-License-Identifier: GPL-3.0-or-later
#include "JSONStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillora::JSONStoreDetail {

// Finds a free name for a file that did not decode and renames the file to it. The store calls
// setAside under its lock before its first write, and an error here ends that save with the old
// file still in place.
QString unreadableName(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    QString base = info.fileName();
    const qsizetype dot = base.lastIndexOf(u'.');
    if (dot > 0)
        base.truncate(dot);
    // Keeps the trailing slash, so the name can follow directly; a bare file name gives an empty
    // folder.
    const QString folder = path.left(path.size() - info.fileName().size());
    return folder + base + u".unreadable-" + now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'") + u".json";
}

Expected<void, QString> setAside(const QString& path, const QDateTime& now, FileSystem& files)
{
    // If jobs.unreadable-20261217T183000Z.json is taken, the loop cuts the five characters of
    // ".json" and tries jobs.unreadable-20261217T183000Z-2.json, then -3.
    QString target = unreadableName(path, now);
    // Two unreadable files within one second (or a clock set back) must not overwrite each other.
    for (int attempt = 2; files.exists(target); ++attempt)
        target = unreadableName(path, now).chopped(5) + u'-' + QString::number(attempt) + u".json";
    if (const int error = files.rename(path, target)) {
        return Unexpected { QCoreApplication::translate(
            "JSONStore", "Couldn't save %1: the unreadable file already there couldn't be set aside (%2).")
                                .arg(QFileInfo(path).fileName(), JSONFile::errorReason(target, error)) };
    }
    return {};
}

} // namespace quillora::JSONStoreDetail

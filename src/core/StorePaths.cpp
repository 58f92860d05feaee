// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorePaths.h"

#include "FileSystem.h"
#include "HistoryStore.h"
#include "JSONFile.h"
#include "JobStore.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillora::StorePaths {

namespace {

// Works depth first: a folder is created, then each entry is copied by a recursive call. When
// mkdir() fails, as it does if the destination already exists, that whole subtree is skipped and
// the rest of the copy goes on.
void copyItem(const QString& source, const QString& destination)
{
    const QFileInfo info(source);
    // isDir() follows symbolic links, so a link to a folder needs the second test; without it the
    // recursion could leave the tree or loop through a link to a parent.
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir().mkdir(destination))
            return;
        const QDir folder(source);
        for (const QString& name :
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            copyItem(folder.filePath(name), destination + u'/' + name);
        return;
    }
    // QFile::copy() refuses to overwrite an existing destination.
    QFile::copy(source, destination);
}

} // namespace

namespace {

// XDG base directories must be absolute: a relative value is invalid and is ignored.
QString xdgHome(const char* variable, QStringView fallbackUnderHome)
{
    // An unset variable and an empty one both read as empty here, and both take the fallback under
    // the home folder.
    const QString configured = qEnvironmentVariable(variable);
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::cleanPath(QDir::homePath() + fallbackUnderHome);
}

} // namespace

QString dataHome()
{
    return xdgHome("XDG_DATA_HOME", u"/.local/share");
}

QString cacheHome()
{
    return xdgHome("XDG_CACHE_HOME", u"/.cache");
}

QString partialDownloadsDirectoryPath()
{
    return cacheHome() + u"/Quillora/partial";
}

QString supportDirectoryPath()
{
    return dataHome() + u"/Quillora";
}

QString legacyDirectoryPath()
{
    return dataHome() + u"/Brambelo";
}

void copyLegacyItems(const QString& legacyDirectory, const QString& supportDirectory)
{
    FileSystem& files = FileSystem::real();
    if (!files.exists(legacyDirectory))
        return;
    const QDir legacy(legacyDirectory);
    // An unlistable folder gives an empty list, and so nothing to copy.
    const QStringList names
        = legacy.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) {
        const QString destination = supportDirectory + u'/' + name;
        // What the support folder already has wins, and as a whole: a subfolder present in both
        // places is not merged.
        if (files.exists(destination))
            continue;
        copyItem(legacy.filePath(name), destination);
    }
}

void removeUnfinishedSaves(const QString& supportDirectory)
{
    for (const char16_t* store : { SettingsStore::fileName, HistoryStore::fileName, JobStore::fileName })
        JSONFile::removeLeftovers(supportDirectory + u'/' + QString::fromUtf16(store));
}

void prepare(const QString& supportDirectory, const QString& legacyDirectory)
{
    // Must come first, because neither mkdir() nor QFile::copy() creates a missing parent folder.
    QDir().mkpath(supportDirectory);
    copyLegacyItems(legacyDirectory, supportDirectory);
    // After the copy, which brings along whatever the legacy folder held.
    removeUnfinishedSaves(supportDirectory);
}

// The first call does the disk work of prepare(); later calls return the same path, even if
// XDG_DATA_HOME has changed since. supportDirectoryPath() only computes the path.
QString supportDirectory()
{
    // A function-local static is initialised exactly once, and concurrent callers wait for it.
    static const QString path = [] {
        const QString support = supportDirectoryPath();
        prepare(support, legacyDirectoryPath());
        return support;
    }();
    return path;
}

} // namespace quillora::StorePaths

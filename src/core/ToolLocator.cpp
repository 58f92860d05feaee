// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quillora::ToolLocator {

namespace {

QString homeDirectory()
{
    return QDir::homePath();
}

// $XDG_DATA_HOME when it is set to an absolute path (the XDG rules say to ignore anything else), otherwise the
// default ~/.local/share.
QString userDataDirectory()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return homeDirectory() + u"/.local/share"_s;
}

QString executableDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Tools and tests call us without an application object; the kernel still knows where we run from.
    const QFileInfo self(u"/proc/self/exe"_s);
    const QString target = self.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}

void appendOnce(QStringList& list, const QString& entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

std::optional<QString> firstExecutableIn(const QStringList& directories, const QString& tool)
{
    for (const QString& directory : directories) {
        // Plain concatenation, as a shell would do it; a trailing "/" in a PATH entry is harmless.
        const QString candidate = directory + u'/' + tool;
        if (isExecutable(candidate))
            return candidate;
    }
    return std::nullopt;
}

QString expandTilde(const QString& path)
{
    if (path == u"~"_s)
        return homeDirectory();
    if (path.startsWith(u"~/"_s))
        return homeDirectory() + path.mid(1);
    return path;
}

} // namespace

std::optional<QString> locate(const QString& tool, const std::optional<QString>& userOverride)
{
    if (userOverride && !userOverride->isEmpty()) {
        const QString expanded = expandTilde(*userOverride);
        if (isExecutable(expanded))
            return expanded;
        // A stale or mistyped path in the settings must not stop downloads: fall through to the search.
    }

    // The two lists are searched one after the other on purpose; a directory in both is simply tested twice.
    if (auto found = firstExecutableIn(appProvidedDirectories(tool) + trustedDirectories(), tool))
        return found;

    const QString path = qEnvironmentVariable("PATH");
    if (!path.isEmpty()) {
        // An empty PATH entry means "the current directory" to a shell; we never want a tool from there.
        if (auto found = firstExecutableIn(path.split(u':', Qt::SkipEmptyParts), tool))
            return found;
    }
    return std::nullopt;
}

std::optional<QString> locateDownloader(DownloaderSource source, const std::optional<QString>& userOverride)
{
    const QString tool = u"yt-dlp"_s;
    if (source == DownloaderSource::managed || (userOverride && isExecutable(expandTilde(*userOverride))))
        return locate(tool, userOverride);
    QStringList directories = appProvidedDirectories(tool);
    directories.removeAll(managedDirectory());
    if (auto found = firstExecutableIn(directories + trustedDirectories(), tool))
        return found;
    return firstExecutableIn(qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts), tool);
}

QString managedDirectory()
{
    return userDataDirectory() + u"/Quillora/bin"_s;
}

std::optional<QString> bundledDirectory()
{
    const QString executableFolder = executableDirectory();
    if (executableFolder.isEmpty())
        return std::nullopt;
    const QString candidate = QDir::cleanPath(executableFolder + u"/../libexec/quillora"_s);
    if (QFileInfo(candidate).isDir())
        return candidate;
    return std::nullopt;
}

QStringList trustedDirectories()
{
    QStringList directories;
    const QString candidates[] = {
        QString(homeDirectory() + u"/.local/bin"_s),
        u"/home/linuxbrew/.linuxbrew/bin"_s,
        u"/usr/local/bin"_s,
        u"/usr/bin"_s,
        u"/bin"_s,
        u"/snap/bin"_s,
        u"/home/linuxbrew/.linuxbrew/sbin"_s,
        u"/usr/local/sbin"_s,
    };
    for (const QString& directory : candidates)
        appendOnce(directories, directory);
    return directories;
}

QStringList appProvidedDirectories(const QString& tool)
{
    QStringList directories;
    if (tool == u"yt-dlp"_s)
        directories.append(managedDirectory());
    if (auto bundled = bundledDirectory())
        directories.append(*bundled);
    return directories;
}

bool isExecutable(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status { };
    // stat() and access() both follow symbolic links; any error counts as "not there".
    if (::stat(encoded.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return ::access(encoded.constData(), X_OK) == 0;
}

QString toolSearchPath()
{
    QStringList directories;
    for (const QString& directory : appProvidedDirectories(u"ffmpeg"_s) + trustedDirectories())
        appendOnce(directories, directory);
    appendOnce(directories, u"/usr/sbin"_s);
    appendOnce(directories, u"/sbin"_s);
    return directories.join(u':');
}

} // namespace quillora::ToolLocator

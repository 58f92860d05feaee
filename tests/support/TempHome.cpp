// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace quillora::test {

namespace {

// Points the process's home variables at a temporary folder while a TempHome lives, and offers
// small helpers to write, read and list files. The constructor saves the old values before it
// overwrites them, and the destructor puts them back. The path methods build on home(), so the
// variables and the paths handed to tests agree. The constructor pairs this list by index with its
// own list of folders.
constexpr const char* variables[] = { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME" };

} // namespace

TempHome::TempHome()
{
    if (!m_folder.isValid())
        ADD_FAILURE() << "Couldn't create a temporary home folder.";
    for (const char* name : variables) {
        // A variable that was unset is saved as nullopt, since qgetenv alone gives the same empty
        // result for unset and empty.
        m_saved.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    }
    // Must keep the order of `variables`: index 1, for example, pairs XDG_DATA_HOME with
    // dataHome().
    const QString values[] = { home(), dataHome(), configHome(), stateHome(), cacheHome() };
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        QDir().mkpath(values[i]);
        qputenv(variables[i], QFile::encodeName(values[i]));
    }
}

TempHome::~TempHome()
{
    // This body runs before m_folder is destroyed, so the variables stop pointing at the folder
    // before it is deleted.
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

QString TempHome::home() const
{
    return QDir(m_folder.path()).canonicalPath();
}
QString TempHome::dataHome() const
{
    return home() + u"/.local/share";
}
QString TempHome::configHome() const
{
    return home() + u"/.config";
}
QString TempHome::stateHome() const
{
    return home() + u"/.local/state";
}
QString TempHome::cacheHome() const
{
    return home() + u"/.cache";
}
QString TempHome::supportDirectory() const
{
    return dataHome() + u"/Quillora";
}

QString TempHome::createSupportDirectory() const
{
    const QString folder = supportDirectory();
    if (!QDir().mkpath(folder))
        ADD_FAILURE() << "Couldn't create " << folder.toStdString();
    return folder;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        ADD_FAILURE() << "Couldn't write " << path.toStdString();
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    // An empty file gives an empty array, so nullopt means that opening failed.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace quillora::test

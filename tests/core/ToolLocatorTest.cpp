// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolLocator.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// A private home, data folder and PATH per test, so the search never depends on what this machine has installed in
// the places we control; the system-wide trusted folders are avoided by using a tool name nobody installs.
class ToolLocatorTest : public ::testing::Test {
protected:
    // Each variable is saved before it is overwritten, because TearDown rebuilds the environment
    // from `saved` alone. A test may change these three variables further, as some do with PATH
    // and XDG_DATA_HOME, and still leave nothing behind.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* name : { "HOME", "XDG_DATA_HOME", "PATH" })
            saved.emplace_back(name, qgetenv(name));
        home = root.filePath(u"home"_s);
        data = root.filePath(u"data"_s);
        // Only the home folder is created here. The data folder appears when makeFile() first
        // writes below it, so a test that makes no managed copy runs without one.
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("PATH", "/nonexistent-quillora-path");
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            // qgetenv() gives a null array for a variable that was not set and an empty one for a
            // variable set to nothing. Testing isNull() keeps the two apart, so an unset variable
            // does not come back as an empty one.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // Writes a small script, creating its parent folders first. The permissions are replaced as a
    // whole, so calling this again for the same path can turn a plain file into an executable one.
    QString makeFile(const QString& path, bool executable = true)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        file.setPermissions(permissions);
        return path;
    }

    QString managed(const QString& tool) const { return data + u"/Quillora/bin/"_s + tool; }
    QString localBin(const QString& tool) const { return home + u"/.local/bin/"_s + tool; }

    QTemporaryDir root;
    QString home;
    QString data;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(ToolLocatorTest, UserPathWinsWhenExecutableAndTildeIsExpanded)
{
    // The managed copy is there to compete: without it, a locate() that ignored the user's path
    // could not be told from one that merely found nothing.
    makeFile(managed(u"yt-dlp"_s));
    const QString own = makeFile(home + u"/tools/yt-dlp"_s);
    EXPECT_EQ(ToolLocator::locate(u"yt-dlp"_s, u"~/tools/yt-dlp"_s), own);
    EXPECT_EQ(ToolLocator::locate(u"yt-dlp"_s, own), own);
}

TEST_F(ToolLocatorTest, UnusableUserPathFallsBackToTheSearch)
{
    const QString managedCopy = makeFile(managed(u"yt-dlp"_s));
    // A folder normally carries execute permission as well, so a check of the permission bits
    // alone would accept this one.
    QDir().mkpath(home + u"/folder/yt-dlp"_s);
    makeFile(home + u"/plain/yt-dlp"_s, /*executable=*/false);

    const std::optional<QString> overrides[] = {
        home + u"/folder/yt-dlp"_s, // a directory
        home + u"/plain/yt-dlp"_s, // no execute permission
        home + u"/missing/yt-dlp"_s, // nothing there
        u""_s, // an empty setting means "not set"
        std::nullopt,
    };
    for (const auto& userPath : overrides)
        EXPECT_EQ(ToolLocator::locate(u"yt-dlp"_s, userPath), managedCopy)
            << qPrintable(userPath.value_or(u"<none>"_s));
}

TEST_F(ToolLocatorTest, ManagedCopyOfTheDownloaderComesBeforeTrustedDirectories)
{
    const QString managedCopy = makeFile(managed(u"yt-dlp"_s));
    // This second copy makes the order visible, since both places now hold a usable program.
    makeFile(localBin(u"yt-dlp"_s));
    EXPECT_EQ(ToolLocator::locate(u"yt-dlp"_s, std::nullopt), managedCopy);
}

TEST_F(ToolLocatorTest, FfmpegIsNeverTakenFromTheManagedDirectory)
{
    const QString managedFfmpeg = makeFile(managed(u"ffmpeg"_s));
    // The machine may have its own ffmpeg in a system folder, so the result cannot be expected to
    // be empty, only to differ from the managed file.
    EXPECT_NE(ToolLocator::locate(u"ffmpeg"_s, std::nullopt), managedFfmpeg);

    const QString trustedFfmpeg = makeFile(localBin(u"ffmpeg"_s));
    // ~/.local/bin leads the ordinary search folders, so this copy is found even where ffmpeg is
    // also installed system-wide.
    EXPECT_EQ(ToolLocator::locate(u"ffmpeg"_s, std::nullopt), trustedFfmpeg);
}

TEST_F(ToolLocatorTest, ApplicationPathIsSearchedLastSkippingEmptyEntriesDirectoriesAndPlainFiles)
{
    const QString tool = u"quillora-fake-tool"_s;
    const QString a = root.filePath(u"a"_s);
    const QString b = root.filePath(u"b"_s);
    const QString c = root.filePath(u"c"_s);
    // The value has the form a::b:c: with one empty entry in the middle and one at the end. Many
    // programs read an empty entry as the current folder.
    qputenv("PATH", QFile::encodeName(a + u"::"_s + b + u':' + c + u':'));

    EXPECT_EQ(ToolLocator::locate(tool, std::nullopt), std::nullopt);

    const QString inC = makeFile(c + u'/' + tool);
    QDir().mkpath(a + u'/' + tool); // a directory with the tool's name does not count
    makeFile(b + u'/' + tool, /*executable=*/false);
    // Folder a holds only a directory of that name and b only a plain file, so the search has to
    // pass both before it reaches c.
    EXPECT_EQ(ToolLocator::locate(tool, std::nullopt), inC);

    const QString inB = makeFile(b + u'/' + tool);
    EXPECT_EQ(ToolLocator::locate(tool, std::nullopt), inB);

    // Anything in a trusted directory beats the application's PATH, and nothing is cached between calls.
    const QString trusted = makeFile(localBin(tool));
    EXPECT_EQ(ToolLocator::locate(tool, std::nullopt), trusted);
}

TEST_F(ToolLocatorTest, ExecutableCheckFollowsSymbolicLinks)
{
    const QString target = makeFile(root.filePath(u"real/tool"_s));
    const QString link = root.filePath(u"link-to-tool"_s);
    const QString dangling = root.filePath(u"dangling"_s);
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QFile::link(root.filePath(u"gone"_s), dangling));
    EXPECT_TRUE(ToolLocator::isExecutable(link));
    EXPECT_FALSE(ToolLocator::isExecutable(dangling));
    EXPECT_FALSE(ToolLocator::isExecutable(root.filePath(u"real"_s)));
    EXPECT_FALSE(ToolLocator::isExecutable(QString()));
}

TEST_F(ToolLocatorTest, DirectoriesAndSearchPathWithoutHelpersFolder)
{
    // A helpers folder would be put in front of the lists compared below, so the test stops here
    // if there is one.
    ASSERT_EQ(ToolLocator::bundledDirectory(), std::nullopt) << "the build tree must not contain libexec/quillora";
    EXPECT_EQ(ToolLocator::managedDirectory(), data + u"/Quillora/bin"_s);
    EXPECT_EQ(ToolLocator::appProvidedDirectories(u"yt-dlp"_s), QStringList { data + u"/Quillora/bin"_s });
    EXPECT_TRUE(ToolLocator::appProvidedDirectories(u"ffmpeg"_s).isEmpty());
    EXPECT_EQ(ToolLocator::toolSearchPath(),
        home
            + u"/.local/bin:/home/linuxbrew/.linuxbrew/bin:/usr/local/bin:/usr/bin:/bin:/snap/bin:"
              "/home/linuxbrew/.linuxbrew/sbin:/usr/local/sbin:/usr/sbin:/sbin"_s);

    // The application's own PATH never leaks into the children's.
    qputenv("PATH", "/somewhere/else");
    EXPECT_FALSE(ToolLocator::toolSearchPath().contains(u"/somewhere/else"_s));

    // Without XDG_DATA_HOME (or with a relative one, which the XDG rules say to ignore) data lives in ~/.local/share.
    for (const char* value : { "", "relative/data" }) {
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(ToolLocator::managedDirectory(), home + u"/.local/share/Quillora/bin"_s);
    }
}

// The helpers folder is found relative to the running executable, so this copies a small probe program into an
// installed-looking tree and asks it.
TEST_F(ToolLocatorTest, HelpersFolderNextToTheExecutableIsUsedForBothToolsAndLeadsTheSearchPath)
{
    const QString prefix = root.filePath(u"prefix"_s);
    const QString probe = prefix + u"/bin/locator_probe"_s;
    QDir().mkpath(prefix + u"/bin"_s);
    // QFile::copy() does not create folders, hence the mkpath() before it. It carries the
    // permissions over, so the copy can be started.
    ASSERT_TRUE(QFile::copy(quillora::test::testProgramsDir() + u"/locator_probe"_s, probe));
    const QString helpers = prefix + u"/libexec/quillora"_s;
    const QString bundledFfmpeg = makeFile(helpers + u"/ffmpeg"_s);

    for (const QStringList& arguments : { QStringList { u"ffmpeg"_s }, QStringList { u"--with-app"_s, u"ffmpeg"_s } }) {
        QProcess process;
        // The child process inherits HOME from SetUp, which is why its search path is expected to
        // contain this test's home.
        process.start(probe, arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
        // Checked before the three lines are indexed. Splitting on the line break leaves an empty
        // last piece, so the count may be higher than three.
        ASSERT_GE(lines.size(), 3) << process.readAllStandardError().constData();
        EXPECT_EQ(lines[0], u"bundled="_s + helpers);
        EXPECT_TRUE(lines[1].startsWith(u"searchPath="_s + helpers + u':' + home + u"/.local/bin:"_s))
            << qPrintable(lines[1]);
        EXPECT_EQ(lines[2], u"located="_s + bundledFfmpeg);
    }
}

} // namespace

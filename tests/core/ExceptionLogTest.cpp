// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExceptionLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

using namespace quillora;
using namespace Qt::StringLiterals;

// Readable failure messages for texts (gtest finds this through the argument's namespace).
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A type that is not a std::exception, to see that its own name is reported.
struct DiskFull { };

TEST(ExceptionLog, recordLayout)
{
    const QDateTime time(QDate(2024, 5, 1), QTime(14, 34, 56, 789), QTimeZone(7200));
    struct Case {
        ExceptionLog::Report report;
        QString expected;
    };
    const Case cases[] = {
        { { u"std::runtime_error"_s, u"the disk is full"_s, { u"./quillora(+0x1a2b) [0x55d0]"_s, u"libc.so.6"_s } },
            u"=== 2024-05-01T12:34:56Z std::runtime_error\nReason: the disk is full\n"
            u"./quillora(+0x1a2b) [0x55d0]\nlibc.so.6\n\n"_s },
        { { u"int"_s, std::nullopt, { u"frame"_s } }, u"=== 2024-05-01T12:34:56Z int\nReason: (none)\nframe\n\n"_s },
        { { u"std::terminate"_s, std::nullopt, {} }, u"=== 2024-05-01T12:34:56Z std::terminate\nReason: (none)\n\n"_s },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExceptionLog::recordText(time, c.report), c.expected) << c.report.name.toStdString();
    }
}

TEST(ExceptionLog, describesWhatWasThrown)
{
    struct Case {
        std::exception_ptr thrown;
        QString name;
        std::optional<QString> reason;
    };
    const Case cases[] = {
        { std::make_exception_ptr(std::out_of_range("index 7 of 3")), u"std::out_of_range"_s, u"index 7 of 3"_s },
        // Caught as std::exception, still named by its real type.
        { std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::no_space_on_device), "write")),
            u"std::system_error"_s, u"write: No space left on device"_s },
        { std::make_exception_ptr(std::runtime_error("")), u"std::runtime_error"_s, std::nullopt },
        { std::make_exception_ptr(42), u"int"_s, std::nullopt },
        { std::make_exception_ptr(DiskFull {}), u"(anonymous namespace)::DiskFull"_s, std::nullopt },
        { nullptr, u"std::terminate"_s, std::nullopt },
    };
    for (const Case& c : cases) {
        const ExceptionLog::Report report = ExceptionLog::describe(c.thrown);
        EXPECT_EQ(report.name, c.name);
        EXPECT_EQ(report.reason, c.reason) << c.name.toStdString();
    }
}

TEST(ExceptionLog, recordsAreAppendedAfterEarlierContent)
{
    QTemporaryDir dir;
    // The folders do not exist yet.
    const QString path = dir.filePath(u"state/Quillora/exceptions.log"_s);
    const ExceptionLog::Report first { u"std::logic_error"_s, u"first"_s, { u"a"_s } };
    const ExceptionLog::Report second { u"int"_s, std::nullopt, { u"b"_s, u"c"_s } };

    ExceptionLog::record(first, path);
    const QString afterOne = readAll(path);
    ASSERT_TRUE(afterOne.endsWith(u"Reason: first\na\n\n"_s)) << afterOne.toStdString();
    ExceptionLog::record(second, path);

    const QString log = readAll(path);
    ASSERT_TRUE(log.startsWith(afterOne));
    const QString added = log.mid(afterOne.size());
    EXPECT_TRUE(added.startsWith(u"=== "_s));
    EXPECT_TRUE(added.endsWith(u" int\nReason: (none)\nb\nc\n\n"_s)) << added.toStdString();
}

TEST(ExceptionLog, aLogThatCannotBeWrittenIsSkippedQuietly)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Neither the folder below a plain file nor a log that is a folder can be written; nothing may throw or crash.
    ExceptionLog::record({ u"x"_s, std::nullopt, {} }, blocker.fileName() + u"/Quillora/exceptions.log"_s);
    ExceptionLog::record({ u"x"_s, std::nullopt, {} }, dir.path());
    EXPECT_EQ(readAll(blocker.fileName()), QString());
}

TEST(ExceptionLog, logLivesInTheStateFolder)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/srv/state");
    EXPECT_EQ(ExceptionLog::logPath(), u"/srv/state/Quillora/exceptions.log"_s);
    // A relative value is ignored, as the XDG rules say.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(ExceptionLog::logPath(), QDir::homePath() + u"/.local/state/Quillora/exceptions.log"_s);
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(ExceptionLog::logPath(), QDir::homePath() + u"/.local/state/Quillora/exceptions.log"_s);
    saved.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", saved);
}

TEST(ExceptionLog, stackNamesTheCallers)
{
    const QStringList stack = ExceptionLog::currentStack();
    ASSERT_FALSE(stack.isEmpty());
    // The test program is among the frames (by file name, whether or not symbols are exported).
    EXPECT_TRUE(stack.join(u'\n').contains(u"ExceptionLogTest"_s)) << stack.join(u'\n').toStdString();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuilloraApplication.h"
#include "ExceptionLog.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace quillora;
using namespace Qt::StringLiterals;

// Runs one real application object in a private home and checks how exceptions are logged, and
// whether the process then carries on or aborts. The environment below redirects the folders
// before building the application. Tests then throw through event delivery or on a thread and read
// the log file back. The CrashOnExceptions setting and the log are files shared by the tests and
// by the child processes of death tests, so a test that depends on them sets them first.
static void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

// The application object under test, in folders of its own. Death tests run their statement in a fresh copy of this
// program, which inherits the environment: it finds QUILLORA_TEST_HOME set and uses the same folders, so the parent
// can read what the child wrote.
class IsolatedApplication final : public ::testing::Environment {
public:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Only the parent creates the folder. In a death test's child m_home stays null, so the
        // child cannot delete the folder the parent still has to read.
        if (qEnvironmentVariableIsEmpty("QUILLORA_TEST_HOME")) {
            m_home = std::make_unique<QTemporaryDir>();
            const QByteArray home = QFile::encodeName(m_home->path());
            qputenv("QUILLORA_TEST_HOME", home);
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", home + "/config");
            qputenv("XDG_STATE_HOME", home + "/state");
            qputenv("XDG_DATA_HOME", home + "/data");
        }
        // Static because Qt's application classes keep referring to argc and argv after the
        // constructor, so both must outlive SetUp().
        static int argc = 1;
        static char name[] = "quillora-application-test";
        static char* argv[] = { name, nullptr };
        m_app = std::make_unique<QuilloraApplication>(argc, argv);
    }
    void TearDown() override
    {
        // The application goes first, while its folders still exist.
        m_app.reset();
        m_home.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QuilloraApplication> m_app;
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new IsolatedApplication);

// Throws from its event handler, as a faulty slot or override of ours would.
class Thrower final : public QObject {
public:
    std::function<void()> action;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            action();
        }
        return QObject::event(event);
    }
};

// sendEvent() delivers synchronously through the application's notify(), so the exception is
// thrown beneath it and has been dealt with by the time this returns.
void deliverThrowing(std::function<void()> action)
{
    Thrower thrower;
    thrower.action = std::move(action);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
}

// An empty value removes the key, so that the default applies.
void setCrashOnExceptions(std::optional<bool> value)
{
    QSettings settings;
    if (value) {
        settings.setValue(u"CrashOnExceptions"_s, *value);
    } else {
        settings.remove(u"CrashOnExceptions"_s);
    }
    // Written out now, because a death test's child reads the setting from the file.
    settings.sync();
}

QString logText()
{
    QFile file(ExceptionLog::logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void resetLog(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(ExceptionLog::logPath()).absolutePath());
    QFile file(ExceptionLog::logPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The records in `log`, split at their empty last lines.
QStringList records(const QString& log)
{
    // Two records, "A\n\nB\n\n", split into "A", "B" and an empty string, which is dropped. An
    // empty log also splits into one empty string and so gives no records.
    QStringList result = log.split(u"\n\n"_s);
    if (!result.isEmpty() && result.last().isEmpty()) {
        result.removeLast();
    }
    return result;
}

TEST(QuilloraApplication, settingsAreTheApplicationsOwn)
{
    EXPECT_EQ(QSettings().fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quillora/Quillora.conf"_s);
    setCrashOnExceptions(std::nullopt);
    EXPECT_TRUE(ExceptionLog::crashOnExceptions()) << "the default is to end the process";
    setCrashOnExceptions(false);
    EXPECT_FALSE(ExceptionLog::crashOnExceptions());
}

TEST(QuilloraApplication, theDesktopKnowsItByItsEntryAndWindowsCarryTheIcon)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"quillora"_s) << "the name of the installed desktop entry";
    // No icon theme has Quillora in this folder of the test's: the window icon is the compiled-in logo.
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
}

TEST(QuilloraApplication, withCrashingOffExceptionsAreRecordedAndTheApplicationCarriesOn)
{
    setCrashOnExceptions(false);
    // The earlier line must survive, which shows that records are appended.
    resetLog("earlier content\n");

    deliverThrowing([] { throw std::invalid_argument("no such format"); });
    // An int has no what(), so its record names the type and gives the reason as (none).
    deliverThrowing([] { throw 42; });

    const QString log = logText();
    ASSERT_TRUE(log.startsWith(u"earlier content\n=== "_s)) << log.toStdString();
    const QStringList found = records(log.mid(QStringLiteral("earlier content\n").size()));
    ASSERT_EQ(found.size(), 2) << log.toStdString();
    EXPECT_TRUE(found[0].section(u'\n', 0, 0).endsWith(u"Z std::invalid_argument"_s)) << found[0].toStdString();
    EXPECT_EQ(found[0].section(u'\n', 1, 1), u"Reason: no such format"_s);
    EXPECT_TRUE(found[1].section(u'\n', 0, 0).endsWith(u"Z int"_s)) << found[1].toStdString();
    EXPECT_EQ(found[1].section(u'\n', 1, 1), u"Reason: (none)"_s);
    // Each record carries the stack where it was caught.
    EXPECT_GT(found[0].count(u'\n'), 2);
    setCrashOnExceptions(std::nullopt);
}

TEST(QuilloraApplication, byDefaultAnExceptionInTheEventLoopEndsTheProcessAfterItIsRecorded)
{
    setCrashOnExceptions(std::nullopt);
    // The child repeats the test from its start, this reset included, before it throws, so exactly
    // one record remains for the parent.
    resetLog({});
    EXPECT_EXIT(deliverThrowing([] { throw 7; }), ::testing::KilledBySignal(SIGABRT), "Reason: \\(none\\)");

    const QStringList found = records(logText());
    ASSERT_EQ(found.size(), 1) << logText().toStdString();
    EXPECT_TRUE(found[0].startsWith(u"=== "_s));
    EXPECT_EQ(found[0].section(u'\n', 1, 1), u"Reason: (none)"_s);
}

TEST(QuilloraApplication, anExceptionNobodyCatchesIsRecordedBeforeTheProcessEnds)
{
    // Even with crashing off: a thread's exception cannot be survived.
    setCrashOnExceptions(false);
    resetLog({});
    // The exception leaves the thread's function without passing through event delivery, which
    // makes C++ call std::terminate().
    EXPECT_EXIT(std::thread([] { throw std::length_error("queue too long"); }).join(),
        ::testing::KilledBySignal(SIGABRT), "std::length_error\nReason: queue too long\n");

    const QStringList found = records(logText());
    ASSERT_EQ(found.size(), 1) << logText().toStdString();
    EXPECT_TRUE(found[0].section(u'\n', 0, 0).endsWith(u"Z std::length_error"_s));
    setCrashOnExceptions(std::nullopt);
}

} // namespace

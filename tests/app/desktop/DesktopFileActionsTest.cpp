// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "desktop/DesktopFileActions.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// A private message bus for one test, so the file manager the reveal talks to is the test's own.
class PrivateBus {
public:
    // Starts the daemon and keeps the address it prints. Each way of failing, such as no
    // executable, no configuration file or no output in time, leaves the address empty, which
    // isRunning() reports so that a test can skip.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty()) {
            return;
        }
        // No service directories: nothing on this bus is started on demand, whatever the machine has installed.
        QFile config(m_dir.filePath(u"bus.conf"_s));
        if (!m_dir.isValid() || !config.open(QIODevice::WriteOnly)) {
            return;
        }
        // The socket goes into the temporary directory, and the policy lets each client own names
        // and send to the others, which the fake file manager needs.
        config.write("<busconfig><type>session</type><listen>unix:tmpdir=" + m_dir.path().toUtf8()
            + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
              "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        // Closing writes out what is still buffered, so the daemon started next reads a complete
        // file.
        config.close();
        // With --nofork the daemon stays the process that m_process controls, so the destructor
        // can end it; --print-address=1 sends the address to standard output.
        m_process.start(daemon, { u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s });
        if (m_process.waitForReadyRead(10'000)) {
            m_address = QString::fromUtf8(m_process.readLine()).trimmed();
        }
    }
    // Clients are disconnected before the daemon is killed, so none of them sees its bus vanish.
    // Waiting for the end makes sure the process is gone before its directory is removed.
    ~PrivateBus()
    {
        for (const QString& name : m_connections) {
            QDBusConnection::disconnectFromBus(name);
        }
        m_process.kill();
        m_process.waitForFinished();
    }

    [[nodiscard]] bool isRunning() const { return !m_address.isEmpty(); }

    // Qt keeps connections in a table by name for the whole process, so each client needs a name
    // of its own. The name is noted for the destructor.
    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    // Declared first and therefore destroyed last, after the process that has its socket in it.
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QStringList m_connections;
};

// Plays the desktop's file manager on the private bus.
class FakeFileManager final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> shown;

public Q_SLOTS:
    // Exported slots appear on the bus under their own name and argument types, so both must match
    // the call that the file manager interface defines.
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown.append(uris);
    }
};

// Receives what QDesktopServices would hand to the desktop.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // The handler applies to the whole process and is called by its slot's name, so catchUrl must
    // remain a slot, and the destructor has to unregister it before the object is gone.
    UrlCatcher() { QDesktopServices::setUrlHandler(u"file"_s, this, "catchUrl"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    QList<QUrl> urls;

public Q_SLOTS:
    void catchUrl(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST(DesktopFileActionsTest, RevealAsksTheFileManagerToShowTheFile)
{
    PrivateBus bus;
    if (!bus.isRunning()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    QDBusConnection service = bus.connect(u"file-manager"_s);
    FakeFileManager fileManager;
    ASSERT_TRUE(
        service.registerObject(u"/org/freedesktop/FileManager1"_s, &fileManager, QDBusConnection::ExportAllSlots));
    // The object is registered before the name, so a client that finds the name also finds the
    // object.
    ASSERT_TRUE(service.registerService(u"org.freedesktop.FileManager1"_s));
    UrlCatcher desktop;

    DesktopFileActions actions(bus.connect(u"client"_s));
    QSignalSpy revealed(&actions, &DesktopFileActions::revealed);
    actions.reveal(u"/home/me/Videos/Clip #1 (final).mp4"_s);
    // Waiting also runs the event loop that delivers the call to the fake file manager, which
    // lives in this same thread.
    ASSERT_TRUE(revealed.wait(10'000));
    // The second argument tells whether the file manager showed the file; it is false when the
    // folder was opened instead.
    EXPECT_TRUE(revealed.at(0).at(1).toBool());
    ASSERT_EQ(fileManager.shown.size(), 1);
    // The path must arrive as an encoded URL: a space becomes %20 and # becomes %23, since a bare
    // # would start a fragment and cut the file name short.
    EXPECT_EQ(fileManager.shown.at(0), QStringList { u"file:///home/me/Videos/Clip%20%231%20(final).mp4"_s });
    EXPECT_TRUE(desktop.urls.isEmpty()) << "no folder opens when the file manager answered";
}

TEST(DesktopFileActionsTest, WithoutAFileManagerTheFolderOpens)
{
    PrivateBus bus;
    if (!bus.isRunning()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    // The bus works here but nobody owns the file manager's name, so the call fails and the folder
    // is opened through the desktop.
    UrlCatcher desktop;
    DesktopFileActions actions(bus.connect(u"client"_s));
    QSignalSpy revealed(&actions, &DesktopFileActions::revealed);
    actions.reveal(u"/home/me/Videos/clip.mp4"_s);
    ASSERT_TRUE(revealed.wait(10'000));
    EXPECT_FALSE(revealed.at(0).at(1).toBool());
    EXPECT_EQ(desktop.urls, QList<QUrl> { QUrl::fromLocalFile(u"/home/me/Videos"_s) });
}

TEST(DesktopFileActionsTest, WithoutABusTheFolderOpensAndOpenGoesToTheDesktop)
{
    UrlCatcher desktop;
    // Nothing listens at this address, so the connection is closed from the start.
    DesktopFileActions actions(QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"nowhere"_s));
    actions.reveal(u"/home/me/Music/song.mp3"_s);
    actions.open(u"/home/me/Music/song.mp3"_s);
    // Checked without waiting: with no bus to ask, reveal() must open the folder before it
    // returns. The order shows the folder from reveal() first, then the file itself from open().
    EXPECT_EQ(desktop.urls,
        QList<QUrl>({ QUrl::fromLocalFile(u"/home/me/Music"_s), QUrl::fromLocalFile(u"/home/me/Music/song.mp3"_s) }));
    // A failed connection keeps its name in Qt's table too, so it is taken out by hand.
    QDBusConnection::disconnectFromBus(u"nowhere"_s);
}

#include "DesktopFileActionsTest.moc"

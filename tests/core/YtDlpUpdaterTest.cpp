// SPDX-License-Identifier: GPL-3.0-or-later
#include "YtDlpUpdater.h"
#include "ProcessEnd.h"
#include "ReleaseServer.h"
#include "TestSigner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <future>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <ostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;
using testing::StartsWith;

// Readable failures: gtest prints texts and outcomes instead of their bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quillora {

// gtest finds PrintTo() through the namespace of the printed type. It therefore stands in quillora
// itself and not in the unnamed namespace below, where that lookup would miss it.
void PrintTo(const YtDlpUpdater::Release& release, std::ostream* out)
{
    *out << "Release(" << release.tag.toStdString() << ", " << release.binaryURL.toString().toStdString() << ", "
         << release.sumsURL.toString().toStdString() << ')';
}

void PrintTo(const YtDlpUpdater::Outcome& outcome, std::ostream* out)
{
    static const char* const names[] = { "upToDate", "updated", "failed", "notDue", "notApplicable" };
    *out << names[static_cast<int>(outcome.kind)] << '(' << outcome.version.toStdString() << outcome.from.toStdString()
         << (outcome.to.isEmpty() ? "" : " -> ") << outcome.to.toStdString() << outcome.message.toStdString() << ')';
}

namespace {

using test::ReleaseServer;
using Outcome = YtDlpUpdater::Outcome;
using UpdateError = YtDlpUpdater::UpdateError;

// The network replies need a Qt application object, as in the real program.
class CoreApplication final : public testing::Environment {
public:
    // Runs before the first test, and TearDown runs after the last. The application is destroyed
    // there, while main() is still running, and not during the destruction of static objects.
    void SetUp() override { m_application = std::make_unique<QCoreApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    // QCoreApplication keeps a reference to the count and the argument array, so both have to
    // outlive it. They are members declared before m_application, and members are destroyed in
    // reverse order.
    int m_argc = 1;
    // A writable array and not a string literal, because argv entries are not const.
    char m_name[32] = "YtDlpUpdaterTest";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QCoreApplication> m_application;
};
// Registered while static objects are initialised, which is before the tests start. gtest takes
// ownership of the object, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const coreApplication = testing::AddGlobalTestEnvironment(new CoreApplication);

const QString releasePath = u"/repos/yt-dlp/yt-dlp/releases/latest"_s;
const QString binaryPath = u"/releases/download/yt-dlp_linux"_s;
// Differs from the path in the release description, so a request for it proves that the redirect
// was followed.
const QString binaryRedirectPath = u"/objects/yt-dlp_linux-build"_s;
const QString sumsPath = u"/releases/download/SHA2-256SUMS"_s;
const QString signaturePath = u"/releases/download/SHA2-256SUMS.sig"_s;
// Newer than oldVersion below, so a managed copy of the old program is out of date against the
// release that SetUp serves.
const QString releaseTag = u"2024.10.22"_s;
const QString oldVersion = u"2024.01.01"_s;

// A stand-in for yt-dlp: prints its version for "--version"; otherwise it behaves like a running download that
// waits for a line on standard input and then reports which program it is. The padding pushes the last command past
// the shell's first read of the script, so the shell reads it from the file only after the wait: a program
// overwritten in place would lose it.
QByteArray fakeDownloader(const QString& version, int exitStatus = 0)
{
    // The version is printed before the exit status is given, so a nonzero status makes a program
    // that names a version and still fails. The padding is 100 comment lines of 201 bytes each,
    // 20100 bytes in all.
    return "#!/bin/sh\n"
           "if [ \"$1\" = \"--version\" ]; then echo '"
        + version.toUtf8() + "'; exit " + QByteArray::number(exitStatus)
        + "; fi\n"
          "echo started\n"
          "read line\n"
        + QByteArray(200, '#').append('\n').repeated(100) + "echo \"finished " + version.toUtf8() + "\"\n";
}

// Gives the digest in lower-case hex, as checksum lists usually write it. One test turns it to
// upper case to show that the case of the digest does not matter.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QJsonObject asset(const QString& name, const QString& link)
{
    return QJsonObject { { u"name"_s, name }, { u"browser_download_url"_s, link } };
}

// Holds just the tag, the assets and the draft flag. The tests of malformed descriptions build
// their own objects, because they need values of the wrong type.
QByteArray releaseJson(const QString& tag, const QJsonArray& assets)
{
    return QJsonDocument(QJsonObject { { u"tag_name"_s, tag }, { u"assets"_s, assets }, { u"draft"_s, false } })
        .toJson();
}

// The permissions are set after the contents, so a file without write permission could be made
// too. ASSERT needs a function that returns nothing, and on failure it leaves this helper but not
// the test that called it.
void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

// Only the owner's permissions, which is mode 0700. The installed program is expected to have
// 0755, so that test can tell a mode the updater set from one the fixture left.
const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A missing file and an empty one both give an empty array. Comparing with the bytes of a real
// program therefore also proves that the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using test::hasEnded;

// The updater blocks while it waits, so tests run it on a thread of its own, as the application does.
template <typename Function> auto runOffThisThread(Function function)
{
    // launch::async forces a new thread, where the default policy could run the function right
    // here. get() waits for it, so callers can capture their locals by reference. This thread's
    // event loop stands still meanwhile.
    return std::async(std::launch::async, function).get();
}

class YtDlpUpdaterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The order counts: the folder has to exist and TMPDIR has to point to it before any
        // updater runs. The release served last is newer than m_oldProgram, so a test that wants
        // something else replaces single answers.
        ASSERT_TRUE(m_root.isValid());
        // Every temporary file the updater makes lands here, so each test can tell that none is left behind.
        QDir().mkpath(tempDir());
        m_savedTmpDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempDir()));
        serveRelease(releaseTag, m_newProgram);
    }

    void TearDown() override
    {
        // Runs after every test of this fixture, including those where the download fails, so an
        // error path that forgets its temporary file fails here.
        EXPECT_THAT(
            QDir(tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), testing::IsEmpty())
            << "a temporary download was left behind";
        // A null array means that TMPDIR was not set before. It is removed again in that case,
        // since an empty value is not the same thing.
        if (m_savedTmpDir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_savedTmpDir);
    }

    // A complete, correct release: the program link redirects to another path, as the real asset links do.
    void serveRelease(const QString& tag, const QByteArray& program)
    {
        // The .zip asset comes first and links to a path with no answer set up here, so picking an
        // asset by the beginning of its name would go wrong. The names have to match exactly.
        m_server.answer(releasePath,
            { 200,
                releaseJson(tag,
                    { asset(u"yt-dlp_linux.zip"_s, m_server.url(u"/wrong"_s).toString()),
                        asset(u"yt-dlp_linux"_s, m_server.url(binaryPath).toString()),
                        asset(u"SHA2-256SUMS"_s, m_server.url(sumsPath).toString()),
                        asset(u"SHA2-256SUMS.sig"_s, m_server.url(signaturePath).toString()) }),
                {} });
        m_server.answer(binaryPath, { 302, {}, m_server.url(binaryRedirectPath).toEncoded() });
        m_server.answer(binaryRedirectPath, { 200, program, {} });
        // The first entry carries the digest of something else for another platform. A reader that
        // took the first digest without looking at the name would refuse the download.
        serveSums({ 200, sha256("other") + "  yt-dlp_macos\n" + sha256(program) + "  yt-dlp_linux\n", {} });
    }

    // The checksum list with its signature by the trusted test key (or by `signer`).
    void serveSums(const ReleaseServer::Answer& sums, const test::TestSigner& signer = test::TestSigner::trusted())
    {
        // Signs exactly the bytes that are served, so list and signature always belong together. A
        // test about a signature that does not match sets the two answers itself instead.
        m_server.answer(sumsPath, sums);
        m_server.answer(signaturePath, { 200, signer.sign(sums.body), {} });
    }

    // Takes the current values of the members each time, so a test can change the channel or the
    // helpers folder between two checks and the next check sees it.
    [[nodiscard]] YtDlpUpdater::Config config() const
    {
        YtDlpUpdater::Config config;
        config.releaseApi = m_server.url(releasePath);
        // The test server's own host, so the links in the served release pass the check of their
        // host.
        config.downloadDomain = u"127.0.0.1"_s;
        config.assetName = u"yt-dlp_linux"_s;
        config.signingKeys = test::TestSigner::trusted().publicKey();
        config.channel = m_channel;
        config.fetchWhenMissing = m_fetchWhenMissing;
        // The callbacks capture values and not the fixture, so the updater thread works on a
        // snapshot and reads no members through them.
        config.managedDirectory = [dir = managedDir()] { return dir; };
        config.helpersDirectory = [dir = helpersDir(), present = m_helpersPresent]() -> std::optional<QString> {
            return present ? std::optional(dir) : std::nullopt;
        };
        // A clock that stands still: marker times can be compared exactly with m_now, and the
        // daily rule does not depend on how long a test takes.
        config.now = [now = m_now] { return now; };
        config.versionTimeLimit = m_versionTimeLimit;
        return config;
    }

    // Each call makes a new updater, so the only things one check passes to the next are the files
    // in the managed folder. The default of an empty path means that the user has chosen no
    // downloader.
    [[nodiscard]] Outcome check(const std::optional<QString>& userOverride = u""_s, bool force = false) const
    {
        return runOffThisThread([&] { return YtDlpUpdater(config()).updateIfDue(userOverride, force); });
    }

    // Writes the program and nothing else. There is no channel record beside it, and such a copy
    // counts as stable.
    void installManaged(const QByteArray& program) { writeFile(managedCopy(), program, executable); }

    void stampMarker(const QDateTime& time)
    {
        // The marker has no contents; its modification time is the date of the last check. It is
        // opened again without truncation, because setFileTime() works only on an open file.
        writeFile(marker(), {}, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(marker());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Returns a null time when there is no marker, and UTC otherwise, to compare with m_now, which
    // is in UTC.
    [[nodiscard]] QDateTime markerTime() const
    {
        const QFileInfo info(marker());
        return info.exists() ? info.lastModified().toUTC() : QDateTime();
    }

    [[nodiscard]] QString tempDir() const { return m_root.filePath(u"tmp"_s); }
    [[nodiscard]] QString managedDir() const { return m_root.filePath(u"data/Quillora/bin"_s); }
    [[nodiscard]] QString helpersDir() const { return m_root.filePath(u"libexec/quillora"_s); }
    [[nodiscard]] QString managedCopy() const { return managedDir() + u"/yt-dlp"_s; }
    // The name used while a new program is being put in place. It must be gone after success and
    // after failure alike, and several tests check this.
    [[nodiscard]] QString staging() const { return managedCopy() + u".new"_s; }
    [[nodiscard]] QString marker() const { return managedDir() + u"/.last-update-check"_s; }

    QTemporaryDir m_root;
    QByteArray m_savedTmpDir;
    ReleaseServer m_server;
    // Lies after both test versions. It has no fraction of a second, so it comes back unchanged
    // even from a file system that stores whole seconds.
    QDateTime m_now = QDateTime(QDate(2024, 11, 2), QTime(9, 30, 0), Qt::UTC);
    bool m_helpersPresent = false;
    YtDlpUpdater::Channel m_channel = YtDlpUpdater::Channel::stable;
    bool m_fetchWhenMissing = true;
    // Starts at the updater's own limit. Only the test with a hanging program shortens it, to keep
    // its wait brief.
    std::chrono::milliseconds m_versionTimeLimit = YtDlpUpdater::defaultVersionTimeLimit;
    const QByteArray m_oldProgram = fakeDownloader(oldVersion);
    const QByteArray m_newProgram = fakeDownloader(releaseTag);
};

// ---- Pure rules ----

TEST(YtDlpUpdaterRules, ComparesDottedVersionsNumberByNumber)
{
    struct Case {
        const char* candidate;
        const char* installed;
        bool newer;
    };
    // The pieces are compared as numbers: 10.22 beats 10.7 because 22 is greater than 7, while a
    // text comparison would put "7" last. Leading zeros make no difference, and a missing piece
    // counts as 0, so 2024.10.22.0 equals 2024.10.22. A piece that is no number counts as 0 too.
    // An equal version is not newer.
    const Case cases[] = {
        { "2024.10.22", "2024.10.7", true }, { "2024.10.7", "2024.10.22", false }, { "2024.10.07", "2024.10.7", false },
        { "2024.10.7", "2024.10.07", false }, { "2024.10.22.1", "2024.10.22", true },
        { "2024.10.22", "2024.10.22.0", false }, { "2025.01.01", "2024.12.31", true },
        { "v2025.01.01", "2024.12.31", false }, // the leading letter makes the year 0
        { "2024..10.8", "2024.10.7", true }, // empty pieces are dropped
        { "2024.-1", "2024", false }, { "2024.+3", "2024.2", true }, { "", "", false }, { "2024.10.22", "", true },
        { "2024.99999999999999999999", "2024.1", false }, // a number too big for 64 bits is no number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YtDlpUpdater::isVersion(QString::fromUtf8(c.candidate), QString::fromUtf8(c.installed)), c.newer)
            << c.candidate << " vs " << c.installed;
    }
}

TEST(YtDlpUpdaterRules, FindsTheListedDigestForExactlyTheName)
{
    const QString digest = u"ab12cd"_s;
    struct Case {
        QString sums;
        std::optional<QString> expected;
    };
    // An entry is two pieces separated by spaces, and a "*" before the name, the mark for binary
    // mode, is dropped. The name has to match in upper and lower case, while the digest is
    // returned in lower case. Line ends of Windows and the Unicode line separators are accepted as
    // well.
    const Case cases[] = {
        { u"ab12cd  yt-dlp_linux\n"_s, digest },
        { u"ab12cd *yt-dlp_linux\n"_s, digest },
        { u"AB12CD  yt-dlp_linux"_s, digest },
        { u"ab12cd  YT-DLP_LINUX\n"_s, std::nullopt },
        { u"ab12cd  yt-dlp_linux_aarch64\nffff  yt-dlp_linux.zip\n"_s, std::nullopt },
        { u"ab12cd  yt-dlp_linux extra\n"_s, std::nullopt }, // three pieces: not an entry
        { u"ab12cd\tyt-dlp_linux\n"_s, std::nullopt }, // only spaces separate the two pieces
        { u"0000  yt-dlp\r\n\r\nab12cd    yt-dlp_linux\r\n"_s, digest },
        { u"0000  yt-dlp\u2028ab12cd  yt-dlp_linux\u0085"_s, digest },
        { u"ab12cd  yt-dlp_linux\nffff  yt-dlp_linux\n"_s, digest }, // the first entry decides
        { u""_s, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(YtDlpUpdater::expectedHash(u"yt-dlp_linux"_s, c.sums), c.expected) << c.sums.toStdString();
}

TEST(YtDlpUpdaterRules, PicksTheBuildForTheProcessor)
{
    // The names on the left are those Qt uses for processors. It says arm64 where the published
    // file says aarch64, so the name cannot simply be pasted together.
    EXPECT_EQ(YtDlpUpdater::assetNameForCpu(u"x86_64"_s), u"yt-dlp_linux"_s);
    EXPECT_EQ(YtDlpUpdater::assetNameForCpu(u"arm64"_s), u"yt-dlp_linux_aarch64"_s);
    // An unknown processor gives no name at all, and updateIfDue() then answers notApplicable.
    for (const QString& other : { u"i386"_s, u"arm"_s, u"riscv64"_s, u"power64"_s, u""_s })
        EXPECT_EQ(YtDlpUpdater::assetNameForCpu(other), std::nullopt) << other.toStdString();
}

TEST(YtDlpUpdaterRules, FetchesOverPlainHttpOnlyFromThisMachine)
{
    // HTTPS is accepted for any host that is given. Plain HTTP is accepted only when the host is
    // written as a loopback address, and the whole 127 range counts as one. A name that merely
    // begins like such an address is still a name and is refused.
    const std::pair<const char*, bool> cases[] = {
        { "https://api.github.com/repos", true },
        { "https://127.0.0.1/x", true },
        { "http://127.0.0.1:8080/x", true },
        { "http://127.8.9.10/x", true },
        { "http://[::1]:8080/x", true },
        { "http://localhost/x", false }, // a name can resolve anywhere
        { "http://github.com/x", false },
        { "http://127.0.0.1.example.com/x", false },
        { "ftp://127.0.0.1/x", false },
        { "file:///usr/bin/yt-dlp", false },
        { "https:///x", false },
    };
    for (const auto& [link, fetchable] : cases)
        EXPECT_EQ(YtDlpUpdater::isFetchable(QUrl(QString::fromUtf8(link))), fetchable) << link;
}

TEST(YtDlpUpdaterRules, ErrorDescriptions)
{
    // These sentences are pinned word for word, and the tests below build their expected outcomes
    // from the same functions. A change of wording therefore fails here and not in every other
    // test.
    EXPECT_EQ(UpdateError::badResponse(u"status"_s).description(), u"Unexpected response from GitHub (status)."_s);
    EXPECT_EQ(UpdateError::verificationFailed(u"no version"_s).description(),
        u"The downloaded yt-dlp didn't run correctly (no version)."_s);
    EXPECT_EQ(
        UpdateError::checksumMismatch().description(), u"The downloaded yt-dlp didn't match its published checksum."_s);
}

// ---- The release description ----

TEST_F(YtDlpUpdaterTest, ReadsTheLatestReleaseAndChecksItsLinks)
{
    const QString binary = u"https://github.com/yt-dlp/yt-dlp/releases/download/2024.10.22/yt-dlp_linux"_s;
    const QString sums = u"https://github.com/yt-dlp/yt-dlp/releases/download/2024.10.22/SHA2-256SUMS"_s;
    // Takes any JSON value for both fields, so the rows can put a number where the tag belongs or
    // an object where the list belongs.
    const auto body = [](const QJsonValue& tag, const QJsonValue& assets) {
        return QJsonDocument(QJsonObject { { u"tag_name"_s, tag }, { u"assets"_s, assets } }).toJson();
    };
    const auto bad
        = [](const char* detail) { return UpdateError::badResponse(QString::fromUtf8(detail)).description(); };
    const QString signature = sums + u".sig"_s;
    const QJsonObject sumsAsset = asset(u"SHA2-256SUMS"_s, sums);
    const QJsonObject signatureAsset = asset(u"SHA2-256SUMS.sig"_s, signature);

    struct Case {
        const char* what;
        ReleaseServer::Answer answer;
        // Either the release that should be read or the text of the error. The loop picks its
        // comparison by which of the two is held.
        std::variant<YtDlpUpdater::Release, QString> expected;
    };
    // A link is accepted when its host is the download domain or ends with a dot and that domain.
    // So objects.github.com passes, evilgithub.com lacks the dot, and github.com.example.net has
    // the domain at the wrong end. When a name occurs twice the first one decides, even if its
    // link is unusable.
    const Case cases[] = {
        { "complete",
            { 200, body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, binary), sumsAsset, signatureAsset }), {} },
            YtDlpUpdater::Release { releaseTag, QUrl(binary), QUrl(sums), QUrl(signature) } },
        { "sub-domain",
            { 200,
                body(releaseTag,
                    QJsonArray {
                        asset(u"yt-dlp_linux"_s, u"https://objects.github.com/b"_s), sumsAsset, signatureAsset }),
                {} },
            YtDlpUpdater::Release {
                releaseTag, QUrl(u"https://objects.github.com/b"_s), QUrl(sums), QUrl(signature) } },
        { "status 403",
            { 403, body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, binary), sumsAsset, signatureAsset }), {} },
            bad("status") },
        { "not an object", { 200, "[1, 2]", {} }, bad("release JSON") },
        { "tag not text",
            { 200, body(2024, QJsonArray { asset(u"yt-dlp_linux"_s, binary), sumsAsset, signatureAsset }), {} },
            bad("release JSON") },
        { "no tag", { 200, QJsonDocument(QJsonObject { { u"assets"_s, QJsonArray {} } }).toJson(), {} },
            bad("release JSON") },
        { "assets not a list", { 200, body(releaseTag, QJsonObject {}), {} }, bad("release JSON") },
        { "an asset not an object",
            { 200, body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, binary), sumsAsset, signatureAsset, 7 }),
                {} },
            bad("release JSON") },
        { "no checksum list", { 200, body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, binary) }), {} },
            bad("assets") },
        { "no signature", { 200, body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, binary), sumsAsset }), {} },
            bad("assets") },
        { "no program",
            { 200, body(releaseTag, QJsonArray { asset(u"yt-dlp_macos"_s, binary), sumsAsset, signatureAsset }), {} },
            bad("assets") },
        { "first of a name decides",
            { 200,
                body(releaseTag,
                    QJsonArray { QJsonObject { { u"name"_s, u"yt-dlp_linux"_s }, { u"browser_download_url"_s, 5 } },
                        asset(u"yt-dlp_linux"_s, binary), sumsAsset, signatureAsset }),
                {} },
            bad("assets") },
        { "foreign host",
            { 200,
                body(releaseTag,
                    QJsonArray { asset(u"yt-dlp_linux"_s, u"https://example.com/b"_s), sumsAsset, signatureAsset }),
                {} },
            bad("unexpected host example.com") },
        { "same letters, no dot",
            { 200,
                body(releaseTag,
                    QJsonArray { asset(u"yt-dlp_linux"_s, u"https://evilgithub.com/b"_s), sumsAsset, signatureAsset }),
                {} },
            bad("unexpected host evilgithub.com") },
        { "domain as a prefix",
            { 200,
                body(releaseTag,
                    QJsonArray { asset(u"yt-dlp_linux"_s, binary),
                        asset(u"SHA2-256SUMS"_s, u"https://github.com.example.net/s"_s), signatureAsset }),
                {} },
            bad("unexpected host github.com.example.net") },
        { "no host",
            { 200,
                body(releaseTag, QJsonArray { asset(u"yt-dlp_linux"_s, u"/releases/b"_s), sumsAsset, signatureAsset }),
                {} },
            bad("unexpected host ?") },
        { "plain http",
            { 200,
                body(releaseTag,
                    QJsonArray { asset(u"yt-dlp_linux"_s, u"http://github.com/b"_s), sumsAsset, signatureAsset }),
                {} },
            UpdateError::insecureLink(QUrl(u"http://github.com/b"_s)).description() },
    };
    for (const Case& c : cases) {
        m_server.answer(releasePath, c.answer);
        YtDlpUpdater::Config configuration = config();
        // config() permits the test server's host, but the links in these descriptions point to
        // github.com, so the permitted domain is changed to match them.
        configuration.downloadDomain = u"github.com"_s;
        const auto result = runOffThisThread([&] { return YtDlpUpdater(configuration).latestRelease(); });
        if (const auto* release = std::get_if<YtDlpUpdater::Release>(&c.expected)) {
            // An unexpected error becomes an empty optional and so fails the comparison, where
            // dereferencing the result would not be allowed. The other branch does the same with
            // an empty text for an unexpected success.
            EXPECT_EQ(result.has_value() ? std::optional(*result) : std::nullopt, *release) << c.what;
        } else {
            EXPECT_EQ(result.has_value() ? QString() : result.error(), std::get<QString>(c.expected)) << c.what;
        }
    }
}

TEST_F(YtDlpUpdaterTest, PassesOnJsonAndTransportFailures)
{
    // The text breaks off in the middle of the object. Only the beginning of the message is
    // compared, because the part in brackets is the parser's own wording.
    m_server.answer(releasePath, { 200, "{\"tag_name\": ", {} });
    const auto unreadable = runOffThisThread([&] { return YtDlpUpdater(config()).latestRelease(); });
    ASSERT_FALSE(unreadable.has_value());
    EXPECT_THAT(unreadable.error().toStdString(), StartsWith("The release description from GitHub isn't valid JSON ("));

    // A port nobody listens on: the server's own port after it has been closed would race, so use port 1.
    YtDlpUpdater::Config closed = config();
    closed.releaseApi = QUrl(u"http://127.0.0.1:1/repos/yt-dlp/yt-dlp/releases/latest"_s);
    const auto unreachable = runOffThisThread([&] { return YtDlpUpdater(closed).latestRelease(); });
    ASSERT_FALSE(unreachable.has_value());
    // The reason in brackets comes from the network layer and can differ between systems, so it is
    // left out of the comparison.
    EXPECT_THAT(unreachable.error().toStdString(), StartsWith("Couldn't reach 127.0.0.1 ("));
}

TEST_F(YtDlpUpdaterTest, NeverAsksAnUnprotectedServiceElsewhere)
{
    installManaged(m_oldProgram);
    YtDlpUpdater::Config configuration = config();
    // The release service itself falls under the rule for plain HTTP, not just the links it
    // returns. The check is forced, so the daily rule cannot be what stops it.
    configuration.releaseApi = QUrl(u"http://api.github.com/repos/yt-dlp/yt-dlp/releases/latest"_s);
    const Outcome outcome = runOffThisThread([&] { return YtDlpUpdater(configuration).updateIfDue(u""_s, true); });
    EXPECT_EQ(outcome, Outcome::failed(UpdateError::insecureLink(configuration.releaseApi).description()));
}

// ---- When a check happens ----

TEST_F(YtDlpUpdaterTest, AUserChosenDownloaderIsLeftAlone)
{
    installManaged(m_oldProgram);
    for (const bool force : { false, true }) {
        EXPECT_EQ(check(u"/opt/tools/yt-dlp"_s, force), Outcome::notApplicable());
        // The absent marker shows that the check ended before it began to count as one. Forcing it
        // changes nothing about that.
        EXPECT_FALSE(QFile::exists(marker()));
        EXPECT_THAT(m_server.requests(), testing::IsEmpty());
    }
    // An empty path is no choice at all: the check runs.
    EXPECT_EQ(check(u""_s), Outcome::updated(oldVersion, releaseTag));
}

TEST_F(YtDlpUpdaterTest, NothingInstalledIsLeftAloneUnlessAskedToFetch)
{
    m_fetchWhenMissing = false;
    const QFileDevice::Permissions notExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The setups run one by one inside the loop and write straight to the fixture. Each leaves
    // something that is not a usable program: no file, a file without execute permission, or a
    // folder.
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "no copy anywhere", [] {} },
        { "managed copy not executable", [&] { writeFile(managedCopy(), m_oldProgram, notExecutable); } },
        { "a folder named yt-dlp", [&] { QDir().mkpath(managedCopy()); } },
        { "empty helpers folder",
            [&] {
                QDir().mkpath(helpersDir());
                m_helpersPresent = true;
            } },
        { "helpers copy not executable",
            [&] {
                writeFile(helpersDir() + u"/yt-dlp"_s, m_oldProgram, notExecutable);
                m_helpersPresent = true;
            } },
    };
    for (const auto& [what, setup] : cases) {
        // Whatever the previous setup left is cleared first. Without this, later cases would run
        // with the leftovers of earlier ones and would no longer test what their name says.
        QDir(m_root.filePath(u"data"_s)).removeRecursively();
        QDir(helpersDir()).removeRecursively();
        m_helpersPresent = false;
        setup();
        EXPECT_EQ(check(std::nullopt, true), Outcome::notApplicable()) << what;
        EXPECT_FALSE(QFile::exists(marker())) << what;
        EXPECT_THAT(m_server.requests(), testing::IsEmpty()) << what;
    }
}

TEST_F(YtDlpUpdaterTest, TheFirstCheckFetchesTheFirstCopy)
{
    // Checked a moment ago, and still fetched: until there is a copy, the daily rule has nothing to keep current.
    stampMarker(m_now);
    // The outcome is "installed" and not "updated", because there is no earlier version to name.
    EXPECT_EQ(check(), Outcome::installed(releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);
    EXPECT_EQ(contents(managedDir() + u"/yt-dlp.channel"_s), "stable\n");
    // Nothing was replaced, so there is nothing to go back to.
    EXPECT_FALSE(QFile::exists(managedDir() + u"/yt-dlp.previous"_s));
    // The same marker time that was passed over a moment ago counts now, since a copy exists.
    EXPECT_EQ(check(), Outcome::notDue());
}

TEST_F(YtDlpUpdaterTest, NoBuildForThisProcessorMeansNothingToUpdate)
{
    installManaged(m_oldProgram);
    YtDlpUpdater::Config configuration = config();
    // There is a managed copy and the check is forced, so the missing asset name is the only
    // reason left to do nothing.
    configuration.assetName = std::nullopt;
    EXPECT_EQ(runOffThisThread([&] { return YtDlpUpdater(configuration).updateIfDue(std::nullopt, true); }),
        Outcome::notApplicable());
    EXPECT_FALSE(QFile::exists(marker()));
    EXPECT_THAT(m_server.requests(), testing::IsEmpty());
}

TEST_F(YtDlpUpdaterTest, ChecksAtMostOnceADay)
{
    serveRelease(oldVersion, m_oldProgram); // nothing newer: a check that runs ends up to date
    installManaged(m_oldProgram);
    struct Case {
        qint64 markerAgeSeconds;
        bool force;
        bool due;
    };
    // A day is 86400 seconds, and the check is due from exactly that age on: 86399 is still too
    // early. Forcing skips the rule altogether.
    const Case cases[] = {
        { 86399, false, false },
        { 86400, false, true },
        { 3 * 86400, false, true },
        { -1, false, true }, // from the future: stamped while the clock was wrong, so it holds nothing off
        { -400 * 86400, false, true },
        { 0, false, false },
        { 10, true, true },
    };
    for (const Case& c : cases) {
        // The sign is turned round, so an age of -1 stamps the marker one second after m_now.
        const QDateTime stamped = m_now.addSecs(-c.markerAgeSeconds);
        stampMarker(stamped);
        const qsizetype requestsBefore = m_server.requests().size();
        const Outcome outcome = check(std::nullopt, c.force);
        if (c.due) {
            EXPECT_EQ(outcome, Outcome::upToDate(oldVersion)) << c.markerAgeSeconds;
            EXPECT_EQ(markerTime(), m_now) << c.markerAgeSeconds;
            // One request, the release description. The version is not newer, so neither the
            // checksums nor the program is asked for.
            EXPECT_EQ(m_server.requests().size(), requestsBefore + 1) << c.markerAgeSeconds;
            EXPECT_EQ(check(), Outcome::notDue()) << c.markerAgeSeconds; // the fresh stamp holds the next day off
        } else {
            EXPECT_EQ(outcome, Outcome::notDue()) << c.markerAgeSeconds;
            // A check that does not take place must not move the marker, or frequent starts of the
            // application would put the next check off for ever.
            EXPECT_EQ(markerTime(), stamped) << c.markerAgeSeconds;
            EXPECT_EQ(m_server.requests().size(), requestsBefore) << c.markerAgeSeconds;
        }
    }
}

TEST_F(YtDlpUpdaterTest, AFailedCheckStillWaitsADay)
{
    installManaged(m_oldProgram);
    m_server.answer(releasePath, { 403, "{\"message\": \"rate limited\"}", {} });
    EXPECT_EQ(check(), Outcome::failed(UpdateError::badResponse(u"status"_s).description()));
    // The marker is stamped although the check failed. That keeps a service that answers with a
    // refusal from being asked again at every start.
    EXPECT_EQ(markerTime(), m_now);
    EXPECT_EQ(check(), Outcome::notDue());
    // Still one request after two calls, so the second call asked nothing.
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(YtDlpUpdaterTest, AnInstalledCopyThatCannotTellItsVersion)
{
    // The helpers copy belongs to the installation: the check says so and leaves it.
    m_helpersPresent = true;
    // This program prints its version and then exits with 1. The status counts: a version from a
    // run that failed is not believed.
    writeFile(helpersDir() + u"/yt-dlp"_s, fakeDownloader(oldVersion, 1), executable);
    EXPECT_EQ(check(), Outcome::failed(u"Couldn't read the installed yt-dlp version."_s));
    EXPECT_EQ(markerTime(), m_now);
    // The version is asked for before the network is used, so this failure costs no request.
    EXPECT_THAT(m_server.requests(), testing::IsEmpty());

    // Our own copy that no longer runs is fetched afresh.
    installManaged(fakeDownloader(oldVersion, 1));
    // Forced, because the check above has just stamped the marker. The copy cannot name its
    // version, so the outcome is "installed", as for a first copy.
    EXPECT_EQ(check(std::nullopt, true), Outcome::installed(releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);
}

// ---- What a check does ----

TEST_F(YtDlpUpdaterTest, ANewerReleaseReplacesTheManagedCopy)
{
    installManaged(m_oldProgram);
    // The checksum list may write the name with "*" and the digest in upper case.
    serveSums({ 200, sha256(m_newProgram).toUpper() + " *yt-dlp_linux\n", {} });

    // The whole path is covered here: release description, signed checksum list, redirected
    // download, version check and replacement.
    EXPECT_EQ(check(), Outcome::updated(oldVersion, releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(managedCopy()).constData(), &status), 0);
    // The mask keeps the special bits as well, so this also proves that none of them is set. The
    // replaced copy had mode 0700, so the new mode does not come from the old file.
    EXPECT_EQ(status.st_mode & 07777, 0755u);
    EXPECT_FALSE(QFile::exists(staging()));
    EXPECT_EQ(YtDlpUpdater::version(managedCopy()).value_or(QString()), releaseTag);
    // The program came through the redirect, and every request named the updater.
    EXPECT_THAT(m_server.requests(), testing::Contains(binaryRedirectPath.toUtf8()));
    EXPECT_THAT(m_server.userAgents(), testing::Each(testing::Eq("Quillora-updater")));
}

TEST_F(YtDlpUpdaterTest, NothingChangesUnlessTheDownloadIsVerified)
{
    // Builds a list with the digest of the given bytes. Passing something other than the served
    // program gives a mismatch, and passing the same program lets the check go on to the later
    // steps.
    const auto listing = [](const QByteArray& program, const char* name = "yt-dlp_linux") {
        return ReleaseServer::Answer { 200, sha256(program) + "  " + name + "\n", {} };
    };
    const auto served = [](const QByteArray& program) { return ReleaseServer::Answer { 200, program, {} }; };
    // Three programs that pass the checksum and fail afterwards: one names another version, one
    // prints an empty version, and one names the right version but exits with 3.
    const QByteArray wrongVersion = fakeDownloader(u"2024.10.21"_s);
    const QByteArray silent = fakeDownloader(u""_s);
    const QByteArray failing = fakeDownloader(releaseTag, 3);
    const QUrl unprotected(u"http://192.0.2.7/yt-dlp_linux"_s);
    struct Case {
        const char* what;
        ReleaseServer::Answer sums;
        ReleaseServer::Answer program;
        QString expected;
    };
    // The rows follow the order of the steps: first the list and its digest, then the download,
    // and last the run of the program. For the last group the digest has to be right, or the
    // failure would come too early.
    const Case cases[] = {
        { "digest differs", listing("something else"), served(m_newProgram),
            UpdateError::checksumMismatch().description() },
        { "name differs in case", listing(m_newProgram, "YT-DLP_LINUX"), served(m_newProgram),
            UpdateError::badResponse(u"checksums"_s).description() },
        { "checksum list missing", { 404, "missing", {} }, served(m_newProgram),
            UpdateError::badResponse(u"checksums"_s).description() },
        { "program missing", listing(m_newProgram), { 404, "missing", {} },
            UpdateError::badResponse(u"download"_s).description() },
        { "redirected to an unprotected host", listing(m_newProgram), { 302, {}, unprotected.toEncoded() },
            UpdateError::insecureLink(unprotected).description() },
        { "reports another version", listing(wrongVersion), served(wrongVersion),
            UpdateError::verificationFailed(u"reported 2024.10.21, expected "_s + releaseTag).description() },
        { "reports nothing", listing(silent), served(silent),
            UpdateError::verificationFailed(u"no version"_s).description() },
        { "exits with a failure", listing(failing), served(failing),
            UpdateError::verificationFailed(u"no version"_s).description() },
    };
    // Installed once for all rows. This works because each row has to leave the copy as it was,
    // and a row that changed it would be reported by the comparison in the loop.
    installManaged(m_oldProgram);
    for (const Case& c : cases) {
        // Signs the row's own list, so the signature is not what makes any of these rows fail.
        serveSums(c.sums);
        m_server.answer(binaryRedirectPath, c.program);
        // Forced, since the row before has already stamped the marker with the same time.
        EXPECT_EQ(check(std::nullopt, true), Outcome::failed(c.expected)) << c.what;
        EXPECT_EQ(contents(managedCopy()), m_oldProgram) << c.what;
        EXPECT_FALSE(QFile::exists(staging())) << c.what;
        EXPECT_EQ(markerTime(), m_now) << c.what;
    }
}

TEST_F(YtDlpUpdaterTest, OnlyChecksumsSignedWithTheTrustedKeyCount)
{
    const QByteArray sums = sha256(m_newProgram) + "  yt-dlp_linux\n";
    const QByteArray signedByUs = test::TestSigner::trusted().sign(sums);
    QByteArray damaged = signedByUs;
    // Flips one bit in the fifth byte from the end. The length and all other bytes stay as they
    // were, so only the verification itself can notice the change.
    damaged[damaged.size() - 5] = char(damaged[damaged.size() - 5] ^ 0x40);
    struct Case {
        const char* what;
        ReleaseServer::Answer signature;
        QByteArray trustedKeys;
        bool refused;
    };
    // The key file may hold several keys, and a signature by one of them is enough, as the last
    // row shows. Text that is no key leads to a refusal and does not switch the verification off.
    const Case cases[] = {
        { "by another key", { 200, test::TestSigner::stranger().sign(sums), {} },
            test::TestSigner::trusted().publicKey(), true },
        { "over other checksums", { 200, test::TestSigner::trusted().sign(sums + "x"), {} },
            test::TestSigner::trusted().publicKey(), true },
        { "damaged", { 200, damaged, {} }, test::TestSigner::trusted().publicKey(), true },
        { "not a signature", { 200, "hello", {} }, test::TestSigner::trusted().publicKey(), true },
        { "no trusted key", { 200, signedByUs, {} }, QByteArray("not a key"), true },
        // The shipped key is yt-dlp's own: it does not vouch for the test signer.
        { "the shipped key", { 200, signedByUs, {} }, YtDlpUpdater::defaultSigningKeys(), true },
        { "both keys trusted", { 200, signedByUs, {} },
            test::TestSigner::stranger().publicKey() + test::TestSigner::trusted().publicKey(), false },
    };
    // With an empty default the row for the shipped key would be refused for having no key, and
    // would prove nothing about the key itself.
    ASSERT_FALSE(YtDlpUpdater::defaultSigningKeys().isEmpty());
    for (const Case& c : cases) {
        // Installed again for each row, because the accepted row replaces the copy.
        installManaged(m_oldProgram);
        // The two answers are set one by one. serveSums() would write its own matching signature
        // over the one under test.
        m_server.answer(sumsPath, { 200, sums, {} });
        m_server.answer(signaturePath, c.signature);
        YtDlpUpdater::Config configuration = config();
        configuration.signingKeys = c.trustedKeys;
        const Outcome outcome
            = runOffThisThread([&] { return YtDlpUpdater(configuration).updateIfDue(std::nullopt, true); });
        if (c.refused) {
            EXPECT_EQ(outcome.kind, Outcome::Kind::failed) << c.what;
            EXPECT_THAT(outcome.message.toStdString(), HasSubstr("aren't signed with yt-dlp's release key")) << c.what;
            EXPECT_EQ(contents(managedCopy()), m_oldProgram) << c.what;
            // The signature is checked before the program is fetched. The server's list of
            // requests grows over all rows, so the accepted row, which does fetch the program, has
            // to stay last.
            EXPECT_THAT(m_server.requests(), testing::Not(testing::Contains(binaryRedirectPath.toUtf8()))) << c.what;
        } else {
            EXPECT_EQ(outcome, Outcome::updated(oldVersion, releaseTag)) << c.what;
        }
    }
    m_server.answer(signaturePath, { 404, "gone", {} });
    installManaged(m_oldProgram);
    // A signature that cannot be fetched is a failure of its own and is told apart from one that
    // does not match.
    EXPECT_EQ(check(std::nullopt, true), Outcome::failed(UpdateError::badResponse(u"signature"_s).description()));
}

TEST_F(YtDlpUpdaterTest, AChangeOfChannelInstallsThatChannelsLatest)
{
    // Stable's latest is older than the nightly build in use, and going back to stable installs it all the same.
    const QString nightly = u"2024.11.01.231012"_s;
    installManaged(fakeDownloader(nightly));
    writeFile(managedDir() + u"/yt-dlp.channel"_s, "nightly\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The marker says that a check has just taken place. The change of channel still has to be
    // acted on, without being forced.
    stampMarker(m_now);
    // An ordinary comparison would call this release older, 2024.10.22 against 2024.11.01, and
    // keep the copy. With a change of channel the comparison is left out.
    EXPECT_EQ(check(), Outcome::updated(nightly, releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);
    // The record now names the channel the copy came from. That is what makes the next call see no
    // change and answer notDue.
    EXPECT_EQ(contents(managedDir() + u"/yt-dlp.channel"_s), "stable\n");
    EXPECT_EQ(check(), Outcome::notDue());

    // A copy from before channels were recorded counts as stable.
    QFile::remove(managedDir() + u"/yt-dlp.channel"_s);
    m_channel = YtDlpUpdater::Channel::nightly;
    serveRelease(nightly, fakeDownloader(nightly));
    // The record is gone and the copy counts as stable, so asking for nightly is a change again
    // and the fresh marker does not hold it off.
    EXPECT_EQ(check(), Outcome::updated(releaseTag, nightly));
    EXPECT_EQ(contents(managedDir() + u"/yt-dlp.channel"_s), "nightly\n");
}

TEST_F(YtDlpUpdaterTest, ThePreviousCopyCanBePutBackAndItsSuccessorIsHeldBack)
{
    // Runs on its own thread like check(), with a new updater each time, so what it needs to know
    // has to come from the managed folder.
    const auto usePrevious = [&] { return runOffThisThread([&] { return YtDlpUpdater(config()).usePrevious(); }); };
    installManaged(m_oldProgram);
    // No update has happened yet, so there is no previous copy and the call reports an error.
    EXPECT_FALSE(usePrevious().has_value());

    ASSERT_EQ(check(), Outcome::updated(oldVersion, releaseTag));
    EXPECT_EQ(contents(managedDir() + u"/yt-dlp.previous"_s), m_oldProgram);

    ASSERT_TRUE(usePrevious().has_value());
    EXPECT_EQ(contents(managedCopy()), m_oldProgram);
    // The two copies change places, and the newer program is kept. The .swap name below is needed
    // only during the exchange and must not stay behind.
    EXPECT_EQ(contents(managedDir() + u"/yt-dlp.previous"_s), m_newProgram);
    EXPECT_FALSE(QFile::exists(managedDir() + u"/yt-dlp.swap"_s));

    // The version gone back from is not installed again; the next release is.
    EXPECT_EQ(check(std::nullopt, true), Outcome::upToDate(oldVersion));
    EXPECT_EQ(contents(managedCopy()), m_oldProgram);
    const QString later = u"2024.12.01"_s;
    serveRelease(later, fakeDownloader(later));
    EXPECT_EQ(check(std::nullopt, true), Outcome::updated(oldVersion, later));
    // The hold concerns one version only. Once a later one is installed, the record has no purpose
    // any more and is removed.
    EXPECT_FALSE(QFile::exists(managedDir() + u"/yt-dlp.held-back"_s));
}

TEST(YtDlpUpdaterRules, TheEnvironmentNamesAMirrorAndItsKey)
{
    QTemporaryDir folder;
    const QString keyFile = folder.filePath(u"key.asc"_s);
    QFile key(keyFile);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    // The contents only look like a key. That is enough, because configFor() is expected to hand
    // the bytes on as they are, and nothing is verified in this test.
    key.write("-----BEGIN PGP PUBLIC KEY BLOCK-----\nmirror\n");
    key.close();
    const QByteArray savedMirror = qgetenv("QUILLORA_YTDLP_RELEASE_URL");
    const auto restore = qScopeGuard([&] {
        qputenv("QUILLORA_YTDLP_RELEASE_URL", savedMirror);
        qunsetenv("QUILLORA_YTDLP_SIGNING_KEY");
    });
    qunsetenv("QUILLORA_YTDLP_RELEASE_URL");

    // Read with no mirror set, to have the ordinary values to compare with. The nightly channel
    // has a repository of its own but uses the same domain and key.
    const YtDlpUpdater::Config plain = YtDlpUpdater::configFor(YtDlpUpdater::Channel::nightly);
    EXPECT_EQ(
        plain.releaseApi.toString(), u"https://api.github.com/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest"_s);
    EXPECT_EQ(plain.downloadDomain, u"github.com"_s);
    EXPECT_EQ(plain.signingKeys, YtDlpUpdater::defaultSigningKeys());

    qputenv("QUILLORA_YTDLP_RELEASE_URL", "http://127.0.0.1:8123/latest.json");
    qputenv("QUILLORA_YTDLP_SIGNING_KEY", QFile::encodeName(keyFile));
    const YtDlpUpdater::Config mirrored = YtDlpUpdater::configFor(YtDlpUpdater::Channel::stable);
    EXPECT_EQ(mirrored.releaseApi.toString(), u"http://127.0.0.1:8123/latest.json"_s);
    // The permitted download domain follows the host of the mirror, so a mirror has to serve the
    // files it links to from that host or a sub-domain of it.
    EXPECT_EQ(mirrored.downloadDomain, u"127.0.0.1"_s);
    EXPECT_EQ(mirrored.signingKeys, QByteArray("-----BEGIN PGP PUBLIC KEY BLOCK-----\nmirror\n"));
    // A named key that cannot be read trusts nothing; it never falls back to the shipped key.
    qputenv("QUILLORA_YTDLP_SIGNING_KEY", "/nonexistent/key.asc");
    // The keys stay empty. The test of signatures shows that a config without a usable key refuses
    // the checksums, so a mistyped path stops updates and does not let the shipped key stand in.
    EXPECT_TRUE(YtDlpUpdater::configFor(YtDlpUpdater::Channel::stable).signingKeys.isEmpty());
}

TEST_F(YtDlpUpdaterTest, AnUpToDateCopyIsKept)
{
    // Three ways of having nothing to do: the same version, the same version with an extra zero,
    // and a newer one. The last shows that a copy is not taken back to an older release on the
    // same channel.
    for (const QString& installed : { releaseTag, u"2024.10.22.0"_s, u"2024.11.01"_s }) {
        installManaged(fakeDownloader(installed));
        EXPECT_EQ(check(std::nullopt, true), Outcome::upToDate(installed));
        EXPECT_EQ(contents(managedCopy()), fakeDownloader(installed));
    }
    // The release description is all that was asked for in the three rounds, so the decision is
    // made before any file is downloaded.
    EXPECT_THAT(m_server.requests(), testing::Each(testing::Eq(releasePath.toUtf8())));
}

TEST_F(YtDlpUpdaterTest, AHelpersCopyIsUpdatedIntoTheManagedPlace)
{
    m_helpersPresent = true;
    writeFile(helpersDir() + u"/yt-dlp"_s, m_oldProgram, executable);

    // The old version is read from the helpers copy, since there is no managed one yet. That is
    // why the outcome is "updated" and not "installed".
    EXPECT_EQ(check(), Outcome::updated(oldVersion, releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);
    // The helpers folder belongs to the installation, so its copy stays as it is and the new
    // program goes to the managed folder.
    EXPECT_EQ(contents(helpersDir() + u"/yt-dlp"_s), m_oldProgram);
}

// A program that never answers "--version" (this one ignores SIGTERM and has started a process of its own, as a
// wedged self-extracting build might) is stopped with everything it started once its time is up, and the check ends
// with a sentence that says so; a downloaded one is not installed.
TEST_F(YtDlpUpdaterTest, AProgramThatNeverAnswersIsStoppedAndTheCheckEnds)
{
    const QString pidFile = m_root.filePath(u"pids"_s);
    // The script writes two process numbers, first that of the sleeping child and then its own,
    // and waits. A signal that is ignored stays ignored in a started program, so the child does
    // not react to SIGTERM either. Ending both takes a stronger signal that reaches the child as
    // well.
    const QByteArray hanging = "#!/bin/sh\ntrap '' TERM\nsleep 600 &\necho $! > '" + QFile::encodeName(pidFile)
        + "'\necho $$ >> '" + QFile::encodeName(pidFile) + "'\nwait\n";
    m_versionTimeLimit = std::chrono::milliseconds(500);
    const struct {
        const char* what;
        QByteArray installed;
        QByteArray downloaded;
        QString expected;
    } cases[] = {
        { "the installed copy", hanging, m_newProgram,
            u"The installed yt-dlp didn't answer when asked for its version."_s },
        { "the download", m_oldProgram, hanging, UpdateError::noAnswer().description() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case would name processes that have already ended, and the
        // check below would pass even if this program had never run.
        QFile::remove(pidFile);
        installManaged(c.installed);
        // The list fits the program that is served, so the hanging download passes its checksum
        // and is really started.
        serveSums({ 200, sha256(c.downloaded) + "  yt-dlp_linux\n", {} });
        m_server.answer(binaryRedirectPath, { 200, c.downloaded, {} });

        EXPECT_EQ(check(std::nullopt, true), Outcome::failed(c.expected));
        // In the first case this is the hanging program itself: a copy that does not answer in
        // time is left in place, unlike one that runs and fails.
        EXPECT_EQ(contents(managedCopy()), c.installed);
        EXPECT_FALSE(QFile::exists(staging()));
        const QList<QByteArray> pids = contents(pidFile).split('\n');
        // Splitting gives an empty piece after the last line break, so two lines make three
        // pieces. Only the first two are process numbers.
        ASSERT_GE(pids.size(), 2) << "the program never ran";
        for (const QByteArray& pid : pids.first(2))
            EXPECT_TRUE(hasEnded(pid_t(pid.toInt()))) << "process " << pid.toStdString() << " outlived the check";
    }
}

TEST_F(YtDlpUpdaterTest, ARunningDownloadKeepsItsProgramWhileItIsReplaced)
{
    installManaged(m_oldProgram);
    QProcess running;
    // Any argument other than --version starts the branch that behaves like a download.
    running.start(managedCopy(), { u"download"_s });
    ASSERT_TRUE(running.waitForStarted());
    // Output may arrive in parts, so the loop waits until a whole line is there. That line shows
    // that the script is running and has reached its wait for input.
    while (!running.canReadLine())
        ASSERT_TRUE(running.waitForReadyRead());
    ASSERT_EQ(running.readLine(), "started\n");

    EXPECT_EQ(check(), Outcome::updated(oldVersion, releaseTag));
    EXPECT_EQ(contents(managedCopy()), m_newProgram);

    // The running program reads the rest of its own (old) file only now.
    running.write("go\n");
    // Closing the input makes sure that the script cannot wait for more after the one line it
    // reads.
    running.closeWriteChannel();
    ASSERT_TRUE(running.waitForFinished());
    EXPECT_EQ(running.exitCode(), 0);
    // The old version in this line proves that the running shell still read the old file. Its last
    // command lies behind the padding, so it was read after the replacement. Overwriting the file
    // in place would have changed or cut off this output.
    EXPECT_EQ(running.readAllStandardOutput(), "finished " + oldVersion.toUtf8() + "\n");
}

} // namespace
} // namespace quillora

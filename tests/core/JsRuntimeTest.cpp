// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsRuntime.h"
#include "DenoUpdater.h"
#include "ReleaseServer.h"
#include "ToolProbe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

using namespace Qt::StringLiterals;

namespace quillora {
namespace {

// Checks how a JavaScript runtime for yt-dlp is found and named on the command line, and how deno
// is downloaded and installed. The runtimes are small shell scripts that print a chosen version,
// so search order and version limits can be tested without the real programs. For the install, a
// local ReleaseServer offers a release, a zip and a checksum, and the last two are replaced before
// each check. The zip must match the checksum and its program must report the release's version
// before it appears in the managed folder.
void writeProgram(const QString& path, const QByteArray& script)
{
    QFile file(path);
    // A fatal assertion returns only from this helper. The calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// yt-dlp ignores a runtime older than it supports, so one is only offered when recent enough; each runtime prints its
// version its own way.
TEST(JsRuntimeTest, OffersTheFirstRuntimeRecentYtDlpAccepts)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(u"first"_s);
    const QString second = folder.filePath(u"second"_s);
    QDir().mkpath(first);
    QDir().mkpath(second);
    // Versions learnt by earlier probes are dropped before each search that follows a change to
    // the programs, so the scripts now on disk are the ones asked.
    ToolProbe::forget();
    // An old deno and Node.js 20 are passed over; Bun in a later folder is taken before QuickJS in an earlier one.
    writeProgram(first + u"/deno"_s, "echo 'deno 2.2.9 (stable, release, x86_64-unknown-linux-gnu)'\n");
    writeProgram(first + u"/node"_s, "echo v20.20.2\n");
    // This script ends with exit code 1 after printing its version, and is still accepted further
    // down once Bun is gone.
    writeProgram(first + u"/qjs"_s, "echo 'QuickJS-ng version 0.10.1'; exit 1\n");
    writeProgram(second + u"/bun"_s, "echo 1.2.11\n");
    const std::optional<JsRuntime> found = JsRuntimes::findInstalled(QStringList { first, second });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, JsRuntime::Kind::bun);
    EXPECT_EQ(found->path, second + u"/bun"_s);
    EXPECT_EQ(found->version, u"1.2.11"_s);

    // The deno and Node.js scripts are still too old, so only QuickJS is left. Its program is
    // called qjs, but yt-dlp is given the name quickjs.
    QFile::remove(second + u"/bun"_s);
    ToolProbe::forget();
    const std::optional<JsRuntime> quickjs = JsRuntimes::findInstalled(QStringList { first, second });
    ASSERT_TRUE(quickjs.has_value());
    EXPECT_EQ(quickjs->ytdlpName(), u"quickjs"_s);

    // The first folder still holds deno 2.2.9. An outdated program must not end the search for its
    // kind, so the newer one in the second folder is found.
    writeProgram(second + u"/deno"_s, "echo 'deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)'\n");
    ToolProbe::forget();
    EXPECT_EQ(JsRuntimes::findInstalled(QStringList { first, second })->path, second + u"/deno"_s);
    EXPECT_FALSE(JsRuntimes::findInstalled(QStringList { folder.filePath(u"none"_s) }).has_value());
}

// Only a yt-dlp that knows "--js-runtimes" (2025.11.12 on, nightly builds included) is told the runtime; an older one
// keeps the command line it always had.
TEST(JsRuntimeTest, NamesTheRuntimeOnlyToAYtDlpThatTakesIt)
{
    const JsRuntime deno { JsRuntime::Kind::deno, u"/data/bin/deno"_s, u"2.5.6"_s, true };
    // The limit is inclusive, a fourth part as in 2025.11.12.233036 does no harm, and an unknown
    // version is treated like one that is too old.
    const struct {
        std::optional<QString> version;
        bool named;
    } cases[] = {
        { u"2023.03.04"_s, false },
        { u"2025.11.11"_s, false },
        { u"2025.11.12"_s, true },
        { u"2025.11.12.233036"_s, true },
        { u"2026.12.08"_s, true },
        { std::nullopt, false },
    };
    for (const auto& c : cases) {
        // The option and its value are two separate arguments, the value being the runtime's name,
        // a colon and its path.
        const QStringList expected
            = c.named ? QStringList { u"--js-runtimes"_s, u"deno:/data/bin/deno"_s } : QStringList {};
        EXPECT_EQ(JsRuntimes::arguments(deno, c.version), expected) << c.version.value_or(u"none"_s).toStdString();
    }
    EXPECT_TRUE(JsRuntimes::arguments(std::nullopt, u"2026.12.08"_s).isEmpty());
}

TEST(DenoUpdaterTest, ReadsTheDigestAndUnpacksOnlyTheProgram)
{
    const QString name = u"deno-x86_64-unknown-linux-gnu.zip"_s;
    // A SHA-256 digest is 64 hex digits. Using a letter makes the upper-case variants below differ
    // from the lower-case result expected.
    const QString digest = QString(64, u'a');
    EXPECT_EQ(DenoUpdater::digestIn(digest + u"  "_s + name + u'\n', name), digest);
    EXPECT_EQ(DenoUpdater::digestIn(digest.toUpper() + u"\n"_s, name), digest) << "a file with one digest only";
    // A digest that stands alone in the text is taken whatever file name is next to it: x.zip is
    // not the asset asked for.
    EXPECT_EQ(
        DenoUpdater::digestIn(u"Algorithm Hash Path\nSHA256 "_s + digest.toUpper() + u" x.zip\n"_s, name), digest);
    // With two digests and neither beside the asset's name, there is no telling which one applies,
    // so none is returned.
    EXPECT_FALSE(DenoUpdater::digestIn(digest + u"  other.zip\n"_s + QString(64, u'b') + u"  more.zip\n"_s, name));
    EXPECT_FALSE(DenoUpdater::digestIn(u"no digest here"_s, name));

    QTemporaryDir folder;
    // Every call overwrites x.zip. If python3 cannot run the first time, there is no file and the
    // result is empty, which makes the check of the good zip fail.
    const auto zipOf = [&](const QString& script) {
        QProcess python;
        python.start(u"python3"_s, { u"-c"_s, script, folder.filePath(u"x.zip"_s) });
        python.waitForFinished();
        QFile zip(folder.filePath(u"x.zip"_s));
        return zip.open(QIODevice::ReadOnly) ? zip.readAll() : QByteArray();
    };
    // README comes first, so the program has to be found by its name and not by its position.
    const QByteArray good = zipOf(u"import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                  "    z.writestr('README', 'x')\n    z.writestr('deno', 'program')\n"_s);
    EXPECT_EQ(DenoUpdater::unpack(good, 1024).value_or(QByteArray()), QByteArray("program"));
    const QByteArray nested = zipOf(u"import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                    "    z.writestr('bin/deno', 'program')\n    z.writestr('../deno', 'evil')\n"_s);
    EXPECT_FALSE(DenoUpdater::unpack(nested, 1024).has_value()) << "only a program at the top counts";
    EXPECT_FALSE(DenoUpdater::unpack(good, 3).has_value()) << "larger than allowed";
    EXPECT_FALSE(DenoUpdater::unpack("not a zip at all", 1024).has_value());
}

// A zip that does not match its published digest, or that holds no runnable deno of the release's version, is never put
// in place; a good one is, and the next check within a day does nothing.
TEST(DenoUpdaterTest, InstallsOnlyAVerifiedDenoOfTheRelease)
{
    // QCoreApplication takes argc by reference and uses argv for as long as it exists, so these
    // are declared before it.
    int argc = 1;
    char name[] = "JsRuntimeTest";
    char* argv[] = { name, nullptr };
    const QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString asset = u"deno-x86_64-unknown-linux-gnu.zip"_s;
    // The upper 16 bits of external_attr hold the Unix mode, so this stores deno as an executable
    // (0755). The script goes in as an argument and needs no quoting inside the Python text.
    const auto zipOf = [&](const QString& program) {
        QProcess python;
        python.start(u"python3"_s,
            { u"-c"_s,
                u"import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                "    i = zipfile.ZipInfo('deno'); i.external_attr = 0o755 << 16; z.writestr(i, sys.argv[2])\n"_s,
                folder.filePath(u"deno.zip"_s), program });
        python.waitForFinished();
        QFile zip(folder.filePath(u"deno.zip"_s));
        return zip.open(QIODevice::ReadOnly) ? zip.readAll() : QByteArray();
    };
    test::ReleaseServer server;
    // This answer stays the same throughout, so every zip is measured against version 2.5.6, the
    // tag without its v. The checksum is a second asset, named after the first with .sha256sum
    // added.
    server.answer(u"/latest"_s,
        { 200,
            QJsonDocument(QJsonObject { { u"tag_name"_s, u"v2.5.6"_s },
                              { u"assets"_s,
                                  QJsonArray { QJsonObject { { u"name"_s, asset },
                                                   { u"browser_download_url"_s, server.url(u"/zip"_s).toString() } },
                                      QJsonObject { { u"name"_s, QString(asset + u".sha256sum"_s) },
                                          { u"browser_download_url"_s, server.url(u"/sum"_s).toString() } } } } })
                .toJson(),
            {} });
    DenoUpdater::Config config;
    config.releaseApi = server.url(u"/latest"_s);
    config.downloadDomain = u"127.0.0.1"_s;
    config.assetName = asset;
    // The test never creates the bin folder, so a successful install has to.
    config.managedDirectory = [dir = folder.filePath(u"bin"_s)] { return dir; };
    const QString installed = folder.filePath(u"bin/deno"_s);
    // Passing true makes a check run at once, however recent the last one was. The updater works
    // on another thread, and get() waits for it, so the references to config stay valid.
    const auto check
        = [&] { return std::async(std::launch::async, [&] { return DenoUpdater(config).updateIfDue(true); }).get(); };
    const auto sha
        = [](const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };

    const QByteArray good = zipOf(u"#!/bin/sh\necho 'deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)'\n"_s);
    server.answer(u"/zip"_s, { 200, good, {} });
    // The checksum line is well formed and names the right asset; only the digest belongs to other
    // bytes.
    server.answer(u"/sum"_s, { 200, sha("something else") + "  " + asset.toUtf8() + "\n", {} });
    const YtDlpUpdater::Outcome mismatch = check();
    EXPECT_EQ(mismatch.message, u"The downloaded deno didn't match its published checksum."_s);
    EXPECT_FALSE(QFile::exists(installed));

    const QByteArray older = zipOf(u"#!/bin/sh\necho 'deno 2.5.5 (stable, release, x86_64-unknown-linux-gnu)'\n"_s);
    // This zip matches its checksum, so it is refused only because its program reports 2.5.5.
    server.answer(u"/zip"_s, { 200, older, {} });
    server.answer(u"/sum"_s, { 200, sha(older) + "  " + asset.toUtf8() + "\n", {} });
    EXPECT_EQ(check().message, u"The downloaded deno didn't run correctly (reported 2.5.5, expected 2.5.6)."_s);
    EXPECT_FALSE(QFile::exists(installed));
    // A refused program must not stay behind under the temporary name either.
    EXPECT_FALSE(QFile::exists(installed + u".new"_s));

    server.answer(u"/zip"_s, { 200, good, {} });
    server.answer(u"/sum"_s, { 200, sha(good) + "  " + asset.toUtf8() + "\n", {} });
    EXPECT_EQ(check(), YtDlpUpdater::Outcome::installed(u"2.5.6"_s));
    EXPECT_TRUE(QFileInfo(installed).isExecutable());
    EXPECT_EQ(JsRuntimes::findOwn(folder.filePath(u"bin"_s))->version, u"2.5.6"_s);
    // This is a new DenoUpdater, so the time of the last check has to be kept outside the object.
    EXPECT_EQ(std::async(std::launch::async, [&] { return DenoUpdater(config).updateIfDue(false); }).get(),
        YtDlpUpdater::Outcome::notDue());
}

} // namespace
} // namespace quillora

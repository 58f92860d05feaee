// SPDX-License-Identifier: GPL-3.0-or-later
// How long a first start takes, with and without fetching Quillora's own tools.
//
//   FirstStartBench [--runs N]
//
// Each run starts the application (as main() builds it, offscreen unless QT_QPA_PLATFORM says otherwise) on a fresh
// profile and reads two moments from it, on a monotonic clock from the process's start: the first paint of the main
// window, and the end of the launch's update check. "without fetch" chooses the system's yt-dlp in settings.json, so
// nothing is fetched; "with fetch" leaves the profile empty and serves a release of yt-dlp (35 MB, signed with a key
// made for the run) and of deno (a 45 MB zip) from a server on this machine through QUILLORA_YTDLP_RELEASE_URL,
// QUILLORA_YTDLP_SIGNING_KEY and QUILLORA_DENO_RELEASE_URL. Figures are printed, never asserted.
#include "ReleaseServer.h"
#include "StorePaths.h"
#include "TestSigner.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "shell/AppDelegate.h"
#include "shell/AppOwner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace quillora;

namespace {

// The child: the application as main() builds it; prints the milliseconds since it started at its first paint and
// when the update check has ended, then quits.
class Moments final : public QObject {
public:
    explicit Moments(QElapsedTimer& clock)
        : m_clock(clock)
    { }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            std::printf("painted %lld\n", static_cast<long long>(m_clock.elapsed()));
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& m_clock;
    bool m_painted = false;
};

int child(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Quillora"_s);
    QApplication::setApplicationName(u"Quillora"_s);
    Moments moments(clock);
    AppOwner owner(StorePaths::supportDirectory(), [&](AppDelegate::Parts& parts) {
        const auto ended = parts.updateCheckEnded;
        parts.updateLineSink = [](const QByteArray&) {};
        parts.updateCheckEnded = [ended, &clock, calls = std::make_shared<int>(0)] {
            if (ended)
                ended();
            // The first call comes at launch, before the check; the second when it has ended.
            if (++*calls == 2) {
                std::printf("checked %lld\n", static_cast<long long>(clock.elapsed()));
                std::fflush(stdout);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        };
    });
    owner.launch();
    if (auto* window = qobject_cast<MainWindow*>(owner.delegate().mainWindow()))
        window->content()->installEventFilter(&moments);
    return app.exec();
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QJsonObject asset(const QString& name, const QUrl& link)
{
    return QJsonObject { { u"name"_s, name }, { u"browser_download_url"_s, link.toString() } };
}

struct Figures {
    QList<double> painted;
    QList<double> checked;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 2 && std::strcmp(argv[1], "--runs") == 0 ? std::atoi(argv[2]) : 5;

    // The release: a program that answers --version like yt-dlp, padded to the size of the real build.
    const QString version = u"2026.12.08"_s;
    QByteArray program = "#!/bin/sh\necho " + version.toUtf8() + "\nexit 0\n";
    program += QByteArray(35 * 1024 * 1024, '#');
    const QByteArray sums = sha256(program) + "  yt-dlp_linux\n";
    test::ReleaseServer server;
    server.answer(u"/yt-dlp/latest"_s,
        { 200,
            QJsonDocument(QJsonObject { { u"tag_name"_s, version },
                              { u"assets"_s,
                                  QJsonArray { asset(u"yt-dlp_linux"_s, server.url(u"/yt-dlp/bin"_s)),
                                      asset(u"SHA2-256SUMS"_s, server.url(u"/yt-dlp/sums"_s)),
                                      asset(u"SHA2-256SUMS.sig"_s, server.url(u"/yt-dlp/sig"_s)) } } })
                .toJson(),
            {} });
    server.answer(u"/yt-dlp/bin"_s, { 200, program, {} });
    server.answer(u"/yt-dlp/sums"_s, { 200, sums, {} });
    server.answer(u"/yt-dlp/sig"_s, { 200, test::TestSigner::trusted().sign(sums), {} });
    QTemporaryDir scratch;
    QProcess zip;
    zip.start(u"python3"_s,
        { u"-c"_s,
            u"import sys, zipfile, os\n"
            "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
            "    z.writestr('deno', b'#!/bin/sh\\necho deno 2.5.6\\n#' + os.urandom(45 * 1024 * 1024))\n"_s,
            scratch.filePath(u"deno.zip"_s) });
    zip.waitForFinished(120000);
    QFile zipFile(scratch.filePath(u"deno.zip"_s));
    (void)zipFile.open(QIODevice::ReadOnly);
    const QByteArray denoZip = zipFile.readAll();
    const QString denoAsset = u"deno-x86_64-unknown-linux-gnu.zip"_s;
    server.answer(u"/deno/latest"_s,
        { 200,
            QJsonDocument(QJsonObject { { u"tag_name"_s, u"v2.5.6"_s },
                              { u"assets"_s,
                                  QJsonArray { asset(denoAsset, server.url(u"/deno/zip"_s)),
                                      asset(denoAsset + u".sha256sum"_s, server.url(u"/deno/sum"_s)) } } })
                .toJson(),
            {} });
    server.answer(u"/deno/zip"_s, { 200, denoZip, {} });
    server.answer(u"/deno/sum"_s, { 200, sha256(denoZip) + "  " + denoAsset.toUtf8() + "\n", {} });
    const QString keyFile = scratch.filePath(u"key.asc"_s);
    QFile key(keyFile);
    (void)key.open(QIODevice::WriteOnly);
    key.write(test::TestSigner::trusted().publicKey());
    key.close();

    const auto run = [&](bool fetch) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path());
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME" })
            environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name).toLower()));
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
        if (!environment.contains(u"QT_QPA_PLATFORM"_s))
            environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QUILLORA_YTDLP_RELEASE_URL"_s, server.url(u"/yt-dlp/latest"_s).toString());
        environment.insert(u"QUILLORA_DENO_RELEASE_URL"_s, server.url(u"/deno/latest"_s).toString());
        environment.insert(u"QUILLORA_YTDLP_SIGNING_KEY"_s, keyFile);
        if (!fetch) {
            const QString support = home.filePath(u"xdg_data_home/Quillora"_s);
            QDir().mkpath(support);
            QFile settings(support + u"/settings.json"_s);
            (void)settings.open(QIODevice::WriteOnly);
            settings.write(R"({"schemaVersion": 1, "outputDirectory": "~/Downloads", "organizeBySite": false,
                "defaultFormat": {"mode": "video", "subtitleCodes": [], "embedMetadata": true, "embedThumbnail": true,
                "writeDescription": false, "convertSubtitlesToSrt": true}, "maxConcurrentDownloads": 2,
                "clipboardSuggestions": false, "tools": {}, "preventSleep": true, "ytDlpSource": "system"})");
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), { u"--child"_s });
        std::pair<double, double> moments { -1, -1 };
        while (process.state() != QProcess::NotRunning || process.canReadLine()) {
            if (!process.canReadLine() && !process.waitForReadyRead(120000))
                break;
            while (process.canReadLine()) {
                const QList<QByteArray> words = process.readLine().trimmed().split(' ');
                if (words.value(0) == "painted")
                    moments.first = words.value(1).toDouble();
                else if (words.value(0) == "checked")
                    moments.second = words.value(1).toDouble();
            }
            if (moments.second >= 0)
                break;
        }
        process.waitForFinished(30000);
        const bool installed = QFile::exists(home.filePath(u"xdg_data_home/Quillora/bin/yt-dlp"_s));
        if (fetch && !installed)
            std::fprintf(stderr, "the fetch did not install yt-dlp\n");
        return moments;
    };

    Figures with;
    Figures without;
    for (int i = 0; i < runs; ++i) {
        for (const bool fetch : { false, true }) {
            const auto [painted, checked] = run(fetch);
            Figures& figures = fetch ? with : without;
            figures.painted.append(painted);
            figures.checked.append(checked);
        }
    }
    std::printf("first start, %d runs each, median ms from process start\n", runs);
    std::printf("%-16s %14s %22s\n", "", "window painted", "update check ended");
    std::printf("%-16s %14.0f %22.0f\n", "without fetch", median(without.painted), median(without.checked));
    std::printf("%-16s %14.0f %22.0f\n", "with fetch", median(with.painted), median(with.checked));
    return 0;
}

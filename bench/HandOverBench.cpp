// SPDX-License-Identifier: GPL-3.0-or-later
// How long a later launch takes to hand its links to the running window: `quillora URL…` started while a first
// instance runs (offscreen, in folders of its own, its jobs kept waiting) until it has exited with the running
// window's answer. Also how long --help and --version take, which answer without a display or a second instance.
// Figures: median, minimum and maximum over the rounds.
//
//     HandOverBench [--rounds 20]
#include "SettingsStore.h"
#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

struct Figures {
    double median = 0;
    double min = 0;
    double max = 0;
};

// Takes its own copy, so sorting leaves the caller's order alone. The list must not be empty,
// because front() and back() are read unchecked; main() ensures this with at least one round. With
// an even count the median is the upper of the two middle values: 20 values give index 10, the
// eleventh smallest.
Figures figuresOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values[values.size() / 2], values.front(), values.back() };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 20;
    const QStringList arguments = QCoreApplication::arguments();
    // A trailing --rounds without a value keeps the default of 20. Text that is not a number
    // converts to 0, which is raised to 1 so the figures have something to sort.
    if (const qsizetype at = arguments.indexOf(u"--rounds"_s); at >= 0 && at + 1 < arguments.size())
        rounds = std::max(1, arguments.at(at + 1).toInt());

    const QString program = QDir::cleanPath(test::testProgramsDir() + u"/../../src/app/quillora"_s);
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "build the quillora program first (%s)\n", qPrintable(program));
        return 1;
    }
    QTemporaryDir home;
    // data/Quillora lies under the XDG_DATA_HOME set below, so the settings saved there are in the
    // launched program's own data folder.
    for (const QString& folder : { u"data/Quillora"_s, u"cache"_s, u"config"_s, u"runtime"_s })
        QDir(home.path()).mkpath(folder);
    // The XDG specification wants the runtime folder open to its owner only.
    QFile::setPermissions(home.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AppSettings waiting;
    waiting.maxConcurrentDownloads = 0;
    waiting.outputDirectory = home.path();
    if (!SettingsStore(home.filePath(u"data/Quillora"_s)).save(waiting))
        return 1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);

    // Every timed launch shares the environment of the first instance, and so its runtime folder.
    // The clock starts before the process does, so creating the process counts too. A crash or
    // non-zero exit yields -1, which no real duration can be.
    const auto timed = [&](const QStringList& launchArguments) {
        QProcess launch;
        launch.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        launch.start(program, launchArguments);
        launch.waitForFinished(60'000);
        const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
        return launch.exitStatus() == QProcess::NormalExit && launch.exitCode() == 0 ? milliseconds : -1.0;
    };

    std::vector<double> help, handOver;
    // Runs before the first instance exists, so no running window takes part in these times.
    for (int round = 0; round < rounds; ++round)
        help.push_back(timed({ u"--version"_s }));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    first.start(program, {});
    // For user id 1000 this is quillora-1000.socket; the name must match the one the program
    // creates.
    const QString socket = home.filePath(u"runtime/quillora-"_s + QString::number(::getuid()) + u".socket"_s);
    // Up to 600 waits of 50 ms, about 30 seconds; this start-up is not part of any figure.
    for (int waited = 0; !QFileInfo::exists(socket) && waited < 600; ++waited)
        QThread::msleep(50);
    if (!QFileInfo::exists(socket)) {
        std::fprintf(stderr, "the first instance did not start listening\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round)
        handOver.push_back(timed(
            { u"https://bench.test/"_s + QString::number(round), u"https://bench.test/b"_s + QString::number(round) }));
    first.terminate();
    // Lets the instance end before its temporary home is removed.
    first.waitForFinished(10'000);

    for (const auto& [name, values] :
        { std::pair { "--version (no display)", help }, std::pair { "hand over two links", handOver } }) {
        // One failed launch drops the whole row, since its -1 would distort the minimum and
        // median.
        if (std::any_of(values.begin(), values.end(), [](double value) { return value < 0; })) {
            std::printf("%s: a launch failed\n", name);
            continue;
        }
        const Figures figures = figuresOf(values);
        std::printf("%s: median %.0f ms, min %.0f ms, max %.0f ms over %d rounds\n", name, figures.median, figures.min,
            figures.max, rounds);
    }
    return 0;
}

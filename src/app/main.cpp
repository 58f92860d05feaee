// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "ProcessRunner.h"
#include "SingleInstance.h"
#include "StorePaths.h"
#include "shell/AppDelegate.h"
#include "shell/AppOwner.h"
#include "shell/QuilloraApplication.h"
#include "shell/TerminationSignals.h"
#include "shell/Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

// A second launch: hands the request to the running instance and says what became of it.
int handOver(quillora::SingleInstance& instance, const quillora::LaunchRequest& request)
{
    const std::optional<quillora::LaunchAnswer> answer = instance.handOver(request, std::chrono::seconds(10));
    if (!answer) {
        print(stderr,
            QCoreApplication::translate("main",
                "Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.\n"));
        return EXIT_FAILURE;
    }
    if (answer->error) {
        print(stderr, u"quillora: "_qs + *answer->error + u'\n');
        return EXIT_FAILURE;
    }
    if (!request.links.isEmpty() || request.paste) {
        print(stdout,
            QCoreApplication::translate("main", "Added %n link(s) to Quillora.", nullptr, answer->added) + u'\n');
        if (answer->skipped > 0) {
            print(stdout,
                QCoreApplication::translate(
                    "main", "Skipped %n link(s) already in the queue or not usable.", nullptr, answer->skipped)
                    + u'\n');
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

// One instance runs per user. Options and links are read first, without a display, so --help, --version and mistakes
// are answered at once. A later launch hands its links to the running instance, which brings its window to the
// front, and ends; the first opens its window, adds the links it was given and runs until that window closes.
int main(int argc, char** argv)
{
    quillora::SingleInstance instance;
    quillora::CommandLine command;
    {
        // Without a display: what the command line says, and a hand-over, need texts and sockets, no windows.
        QCoreApplication early(argc, argv);
        quillora::Translations::install(early);
        command = quillora::CommandLine::parse(QCoreApplication::arguments(), QStringLiteral(QUILLORA_VERSION));
        print(stdout, command.output);
        print(stderr, command.errors);
        if (command.outcome == quillora::CommandLine::Outcome::exit)
            return command.exitCode;
        if (instance.claim() == quillora::SingleInstance::Role::secondary)
            return handOver(instance, command.request);
    }

    quillora::QuilloraApplication app(argc, argv);
    quillora::Translations::install(app);
    // Built only by the one instance: a second launch neither copies the legacy folder nor opens the stores.
    auto owner = std::make_unique<quillora::AppOwner>(quillora::StorePaths::supportDirectory());
    owner->launch();
    // Requests are read by the event loop, so the first one comes when the window is up.
    instance.listen([&delegate = owner->delegate()](const quillora::LaunchRequest& request,
                        const quillora::SingleInstance::Reply& reply) { delegate.takeLaunchRequest(request, reply); });
    if (!command.request.links.isEmpty() || command.request.paste)
        owner->delegate().takeLaunchRequest(command.request, [](const quillora::LaunchAnswer&) {});
    // Being told to end (the session ends, Ctrl+C in a terminal) ends like Quit, without asking.
    quillora::TerminationSignals termination;
    QObject::connect(
        &termination, &quillora::TerminationSignals::received, &owner->delegate(), &quillora::AppDelegate::quitNow);
    const int status = QApplication::exec();

    // Every way out comes here. The windows, the model, the queue and the stores go before the application object,
    // whatever happens next: the queue stops its downloads (and the ffmpeg they run), saves them as interrupted so
    // they can be resumed next time, and saves what it held back. Then whatever child is left (an update check's
    // version query) is stopped, and no new one can start. A running update check, which may be in the middle of a
    // download, ends with the process too, before the application object it might still use is torn down under it;
    // it touches none of the owner's objects, and only ever replaces the downloader in one atomic step.
    const bool updateCheckRunning = owner->delegate().updateCheckRunning();
    owner.reset();
    (void)quillora::ProcessRunner::shutDown();
    if (updateCheckRunning) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

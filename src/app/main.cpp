#include "SingleInstance.h"
#include "StorePaths.h"
#include "shell/AppDelegate.h"
#include "shell/AppOwner.h"
#include "shell/QuilloraApplication.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

// Quillora takes no arguments. One instance runs per user: a second launch brings the running one to the front and
// ends. The first opens its window and runs until that window closes.
int main(int argc, char** argv)
{
    quillora::QuilloraApplication app(argc, argv);

    quillora::SingleInstance instance;
    if (instance.claim() == quillora::SingleInstance::Role::secondary) {
        if (instance.handOver()) {
            return EXIT_SUCCESS;
        }
        std::fputs("Quillora is already running but did not answer. Close it, or end it if it hangs, and try again.\n",
            stderr);
        return EXIT_FAILURE;
    }

    // Built only by the one instance: a second launch neither copies the legacy folder nor opens the stores.
    auto owner = std::make_unique<quillora::AppOwner>(quillora::StorePaths::supportDirectory());
    QObject::connect(&instance, &quillora::SingleInstance::activationRequested, &owner->delegate(),
        &quillora::AppDelegate::activate);
    owner->launch();
    const int status = QApplication::exec();

    // The windows, the model, the queue (which saves the progress it held back) and the stores go before the
    // application object, whatever happens next. Nothing waits for downloads still under way (they find their jobs
    // interrupted at the next start). A running update check, which may be in the middle of a download, ends with
    // the process too, before the application object it might still use is torn down under it; it touches none of
    // the owner's objects, and only ever replaces the downloader in one atomic step.
    const bool updateCheckRunning = owner->delegate().updateCheckRunning();
    owner.reset();
    if (updateCheckRunning) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

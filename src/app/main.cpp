#include "SingleInstance.h"
#include "model/AppModel.h"
#include "shell/AppDelegate.h"
#include "shell/QuilloraApplication.h"

#include <cstdio>
#include <cstdlib>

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

    quillora::AppDelegate delegate(quillora::AppDelegate::standardParts(quillora::AppModel::shared()));
    QObject::connect(
        &instance, &quillora::SingleInstance::activationRequested, &delegate, &quillora::AppDelegate::activate);
    delegate.launch();
    const int status = QApplication::exec();

    // Nothing waits for work still under way at quit (downloads find their jobs interrupted at the next start); a
    // running update check, which may be in the middle of a download, ends with the process too, before the objects
    // it might still use are torn down under it. It only ever replaces the downloader in one atomic step.
    if (delegate.updateCheckRunning()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

#include "AppModel.h"
#include "MainViewController.h"
#include "MainWindowController.h"
#include "SettingsWindowController.h"

#include <QApplication>

// Quillora takes no arguments: it opens its one window on the shared model and runs until that window closes.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillora"));
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillora"));

    // Building the window is the model's first use, which creates the queue and loads the stores.
    quillora::MainWindowController window(quillora::AppModel::shared());
    // The header's settings button opens the one settings window, built the first time it is asked for.
    QObject::connect(window.mainView(), &quillora::MainViewController::settingsRequested,
        [] { quillora::SettingsWindowController::shared().showWindow(); });
    window.show();
    return app.exec();
}

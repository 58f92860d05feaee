/*
 * Wraps a MainViewController in a top-level window that remembers its frame. The constructor ends
 * by restoring the geometry, and each close event saves it; both use the same settings scope and
 * key, so they have to change together. The shorter constructor supplies the desktop file actions.
 */
#include "mainwindow/MainWindowController.h"

#include "desktop/FileActions.h"
#include "mainwindow/MainViewController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace quillora {

namespace {
const QString organisation = QStringLiteral("Quillora");
} // namespace

MainWindowController::MainWindowController(AppModel& model, QWidget* parent)
    : MainWindowController(model, FileActions::desktop(), parent)
{ }

MainWindowController::MainWindowController(AppModel& model, FileActions& files, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Quillora"));
    m_mainView = new MainViewController(model, files, this);
    setCentralWidget(m_mainView);
    restoreFrame();
}

void MainWindowController::restoreFrame()
{
    const QSettings settings(organisation, organisation);
    const QByteArray saved = settings.value(QString::fromUtf16(geometryKey)).toByteArray();
    // Absent or unusable data falls through to the default size, centred on the primary screen.
    if (!saved.isEmpty() && restoreGeometry(saved))
        return;
    resize(defaultContentSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out panels and docks, so the centre is that of the usable
        // space.
        QRect frame(QPoint(), defaultContentSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindowController::saveFrame() const
{
    QSettings settings(organisation, organisation);
    settings.setValue(QString::fromUtf16(geometryKey), saveGeometry());
}

// QWidget

void MainWindowController::closeEvent(QCloseEvent* event)
{
    saveFrame();
    QMainWindow::closeEvent(event);
}

} // namespace quillora

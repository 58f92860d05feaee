// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainWindow.h"

#include "desktop/FileActions.h"
#include "mainwindow/MainContent.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace quillora {

namespace {
const QString organisation = QStringLiteral("Quillora");
} // namespace

MainWindow::MainWindow(AppModel& model, QWidget* parent)
    : MainWindow(model, FileActions::desktop(), parent)
{ }

MainWindow::MainWindow(AppModel& model, FileActions& files, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Quillora"));
    m_content = new MainContent(model, files, this);
    setCentralWidget(m_content);
    // Comes last, so that the saved or default size is applied to a window that already has its
    // content.
    restoreFrame();
}

void MainWindow::restoreFrame()
{
    const QSettings settings(organisation, organisation);
    const QByteArray saved = settings.value(QString::fromUtf16(geometryKey)).toByteArray();
    // restoreGeometry() returns false for data it cannot use, and the default placement below then
    // applies.
    if (!saved.isEmpty() && restoreGeometry(saved))
        return;
    resize(defaultContentSize);
    // On an available area of 1920 by 1040 at the origin, the 860 by 620 frame lands at 530, 210.
    // Without a screen only the size is set.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), defaultContentSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::saveFrame() const
{
    QSettings settings(organisation, organisation);
    settings.setValue(QString::fromUtf16(geometryKey), saveGeometry());
}

// QWidget

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Saved while the window still has the geometry the user left it with.
    saveFrame();
    QMainWindow::closeEvent(event);
}

} // namespace quillora

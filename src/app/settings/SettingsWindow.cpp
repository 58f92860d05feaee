// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsWindow.h"

#include "controls/ControlAccessibility.h"

#include <QShortcut>

#include "model/AppModel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quillora {

SettingsWindow::SettingsWindow(AppModel& model, QWidget* parent)
    : SettingsWindow(model, SettingsContent::Desktop::system(), parent)
{ }

SettingsWindow::SettingsWindow(AppModel& model, SettingsContent::Desktop desktop, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
    , m_content(new SettingsContent(model, std::move(desktop)))
{
    ControlAccessibility::install();
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tr("Settings"));
    setAccessibleName(tr("Settings"));
    // Like a dialog: Escape closes it (the settings are saved as they change).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Closing hides the window for the next time; an open settings window does not keep the application running
    // once the main window is closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    setFixedSize(SettingsContent::contentSize);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SettingsWindow::showWindow()
{
    if (isVisible()) {
        m_content->reload(); // already open: nothing announces that it is "about to appear" again
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

} // namespace quillora

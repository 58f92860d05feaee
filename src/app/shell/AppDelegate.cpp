// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppDelegate.h"

#include "DownloaderStatus.h"
#include "desktop/DesktopIntegration.h"
#include "desktop/FileActions.h"
#include "mainwindow/LinkField.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "model/AppModel.h"
#include "settings/SettingsWindow.h"
#include "shell/AboutDialog.h"
#include "shell/AppAssets.h"
#include "theme/Theme.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

// The editing commands work on whichever text field has the focus; these give the three kinds of field one face.
struct EditState {
    bool field = false;
    bool readOnly = true;
    bool undo = false;
    bool redo = false;
    bool selection = false;
    bool text = false;
};

template <typename Edit> EditState documentState(const Edit* edit)
{
    return { true, edit->isReadOnly(), edit->document()->isUndoAvailable(), edit->document()->isRedoAvailable(),
        edit->textCursor().hasSelection(), !edit->document()->isEmpty() };
}

EditState focusedState(QWidget* focus)
{
    if (const auto* line = qobject_cast<QLineEdit*>(focus)) {
        return { true, line->isReadOnly(), line->isUndoAvailable(), line->isRedoAvailable(), line->hasSelectedText(),
            !line->text().isEmpty() };
    }
    if (const auto* text = qobject_cast<QTextEdit*>(focus)) {
        return documentState(text);
    }
    if (const auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        return documentState(plain);
    }
    return {};
}

enum class EditCommand { undo, redo, cut, copy, paste, remove, selectAll };

template <typename Edit> void applyToDocument(Edit* edit, EditCommand command)
{
    switch (command) {
    case EditCommand::undo:
        return edit->undo();
    case EditCommand::redo:
        return edit->redo();
    case EditCommand::cut:
        return edit->cut();
    case EditCommand::copy:
        return edit->copy();
    case EditCommand::paste:
        return edit->paste();
    case EditCommand::remove:
        if (!edit->isReadOnly()) {
            edit->textCursor().removeSelectedText();
        }
        return;
    case EditCommand::selectAll:
        return edit->selectAll();
    }
}

void applyToFocusedField(QWidget* focus, EditCommand command)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        switch (command) {
        case EditCommand::undo:
            return line->undo();
        case EditCommand::redo:
            return line->redo();
        case EditCommand::cut:
            return line->cut();
        case EditCommand::copy:
            return line->copy();
        case EditCommand::paste:
            if (auto* field = qobject_cast<LinkField*>(line))
                return field->pasteWhole();
            return line->paste();
        case EditCommand::remove:
            // Deletes the selection only: with none, del() would take the character after the cursor.
            if (line->hasSelectedText() && !line->isReadOnly()) {
                line->del();
            }
            return;
        case EditCommand::selectAll:
            return line->selectAll();
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        applyToDocument(text, command);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        applyToDocument(plain, command);
    }
}

QAction* addAction(QMenu* menu, const QString& objectName, const QString& text, const QKeySequence& shortcut = {})
{
    auto* action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

AppDelegate::AppDelegate(Parts parts, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{ }

AppDelegate::~AppDelegate()
{
    // The windows go below, and their focus with them: what follows the focus must not hear of it, with the members
    // it would update already gone.
    if (qApp != nullptr) {
        disconnect(qApp, nullptr, this, nullptr);
        qApp->removeEventFilter(this);
    }
}

AppDelegate::Parts AppDelegate::standardParts(AppModel& model)
{
    const auto settings = std::make_shared<AppSettings>();
    return {
        .makeMainWindow =
            [&model](AppDelegate& delegate) {
                auto window = std::make_unique<MainWindow>(model);
                connect(window->content(), &MainContent::settingsRequested, &delegate, &AppDelegate::showSettings);
                // Keeping the computer awake and the notifications follow the model while the window exists. Clicking
                // a notification brings the window forward with its download in view.
                MainContent* content = window->content();
                DesktopIntegration::attachTo(window.get(), model,
                    { .show =
                            [&delegate, content](const QUuid& job, const QStringList& files) {
                                delegate.activate();
                                content->showJob(job, files);
                            },
                        .reveal = [](const QString& file) { FileActions::desktop().reveal(file); } });
                return std::unique_ptr<QMainWindow>(std::move(window));
            },
        .makeSettingsWindow =
            [&model](QWidget*) {
                // Centred on the screen, not over the main window: it is a window of its own.
                return std::unique_ptr<QWidget>(std::make_unique<SettingsWindow>(model));
            },
        .presentSettingsWindow = [](QWidget* window) { static_cast<SettingsWindow*>(window)->showWindow(); },
        // The check needs the whole of the settings (which yt-dlp, which channel): taken here on the GUI thread at
        // launch, before the check's thread starts, and only read there.
        .userYtDlpPath =
            [&model, settings] {
                *settings = model.settings();
                return model.settings().tools.ytDlp;
            },
        .updateIfDue =
            [settings](const std::optional<QString>&, bool force) {
                return DownloaderStatus::check(*settings, force, LaunchUpdateCheck::writeToStandardError);
            },
        .updateLineSink = LaunchUpdateCheck::writeToStandardError,
        .takeLaunchRequest =
            [](QMainWindow* window, const LaunchRequest& request, const SingleInstance::Reply& reply) {
                static_cast<MainWindow*>(window)->content()->takeLaunchRequest(request, reply);
            },
        .runningDownloads = [&model] { return model.activeJobCount(); },
        .updateCheckEnded = [&model] { model.downloaderHealth().refresh(model.settings()); },
        .clearFinished = [&model] { model.clearFinished(); },
    };
}

void AppDelegate::takeLaunchRequest(const LaunchRequest& request, const SingleInstance::Reply& reply)
{
    activate();
    if (m_mainWindow && m_parts.takeLaunchRequest)
        m_parts.takeLaunchRequest(m_mainWindow.get(), request, reply);
    else
        reply({});
}

void AppDelegate::launch()
{
    Q_ASSERT(!m_mainWindow);
    m_mainWindow = m_parts.makeMainWindow(*this);
    // Its close (the title bar's button, the window manager) is a quit, and asks like one.
    m_mainWindow->installEventFilter(this);
    buildMenu(m_mainWindow->menuBar());
    m_mainWindow->show();
    activate();

    // Read here, on the GUI thread; the check's thread touches nothing of ours afterwards.
    const std::optional<QString> userOverride = m_parts.userYtDlpPath();
    if (m_parts.updateCheckEnded)
        m_parts.updateCheckEnded(); // what stands before the check, at once
    m_updateCheck.start([check = m_parts.updateIfDue, userOverride] { return check(userOverride, false); },
        m_parts.updateLineSink,
        [self = QPointer<AppDelegate>(this)] {
            QMetaObject::invokeMethod(self, [self] {
                if (self && self->m_parts.updateCheckEnded)
                    self->m_parts.updateCheckEnded();
            });
        });
}

void AppDelegate::buildMenu(QMenuBar* bar)
{
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(u"fileMenu"_s);
    QAction* settings = addAction(file, u"settingsAction"_s, tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setMenuRole(QAction::PreferencesRole);
    connect(settings, &QAction::triggered, this, &AppDelegate::showSettings);
    file->addSeparator();
    QAction* quitAction = addAction(file, u"quitAction"_s, tr("Quit Quillora"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setMenuRole(QAction::QuitRole);
    connect(quitAction, &QAction::triggered, this, &AppDelegate::quit);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(u"editMenu"_s);
    const auto editAction = [&](const QString& name, const QString& text, const QKeySequence& key, EditCommand c) {
        QAction* action = addAction(edit, name, text, key);
        connect(action, &QAction::triggered, this, [this, c] { applyToFocusedField(m_editTarget, c); });
        return action;
    };
    m_edit.undo = editAction(u"undoAction"_s, tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), EditCommand::undo);
    m_edit.redo
        = editAction(u"redoAction"_s, tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), EditCommand::redo);
    edit->addSeparator();
    m_edit.cut = editAction(u"cutAction"_s, tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), EditCommand::cut);
    m_edit.copy = editAction(u"copyAction"_s, tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), EditCommand::copy);
    m_edit.paste = editAction(u"pasteAction"_s, tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), EditCommand::paste);
    // No key of its own: the Delete key already deletes inside a field, and taking it here would take it from the
    // lists, where it means something else.
    m_edit.remove = editAction(u"deleteAction"_s, tr("Delete"), {}, EditCommand::remove);
    m_edit.selectAll = editAction(
        u"selectAllAction"_s, tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), EditCommand::selectAll);
    if (m_parts.clearFinished) {
        edit->addSeparator();
        QAction* clear = addAction(edit, u"clearFinishedAction"_s, tr("Clear Finished"), QKeySequence());
        connect(clear, &QAction::triggered, this, [this] { m_parts.clearFinished(); });
    }
    connect(edit, &QMenu::aboutToShow, this, &AppDelegate::updateEditActions);
    // Menus are not the only way in: the shortcuts must follow the focus too. (A focused field that handles a key
    // itself gets it first, so the actions only matter where the field would not act.)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Opening a menu from the keyboard (Alt+E) gives the focus to the menu bar or the menu; the commands are still
        // meant for the field the user was in.
        if (qobject_cast<QMenuBar*>(now) == nullptr && qobject_cast<QMenu*>(now) == nullptr)
            m_editTarget = now;
        updateEditActions();
    });
    m_editTarget = QApplication::focusWidget();
    updateEditActions();
    qApp->installEventFilter(this);

    QMenu* window = bar->addMenu(tr("&Window"));
    window->setObjectName(u"windowMenu"_s);
    QAction* minimize = addAction(window, u"minimizeAction"_s, tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(minimize, &QAction::triggered, this, [this] {
        QWidget* target = QApplication::activeWindow() ? QApplication::activeWindow() : m_mainWindow.get();
        if (target) {
            target->showMinimized();
        }
    });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(u"helpMenu"_s);
    QAction* helpAction = addAction(help, u"helpAction"_s, tr("Quillora Help"), QKeySequence(Qt::Key_F1));
    connect(helpAction, &QAction::triggered, this, &AppDelegate::showHelp);
    QAction* about = addAction(help, u"aboutAction"_s, tr("About Quillora"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &AppDelegate::showAbout);
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == m_mainWindow.get() && !m_quitting) {
        // Once this close is over: a window being closed cannot be closed again from inside its own close.
        event->ignore();
        QMetaObject::invokeMethod(this, &AppDelegate::quit, Qt::QueuedConnection);
        return true;
    }
    // A text field drops its selection when the menu bar takes the focus (Alt+E), so Copy would have nothing left to
    // copy. The menu bar only borrows the focus, as a pop-up does, and a field keeps its selection for a pop-up.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason
        && qobject_cast<QLineEdit*>(watched) != nullptr) {
        QFocusEvent borrowed(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &borrowed);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::updateEditActions()
{
    if (!m_edit.undo) {
        return;
    }
    const EditState state = focusedState(m_editTarget);
    const bool writable = state.field && !state.readOnly;
    m_edit.undo->setEnabled(writable && state.undo);
    m_edit.redo->setEnabled(writable && state.redo);
    m_edit.cut->setEnabled(writable && state.selection);
    m_edit.copy->setEnabled(state.field && state.selection);
    m_edit.paste->setEnabled(writable);
    m_edit.remove->setEnabled(writable && state.selection);
    m_edit.selectAll->setEnabled(state.field && state.text);
}

void AppDelegate::showSettings()
{
    if (!m_settingsWindow) {
        m_settingsWindow = m_parts.makeSettingsWindow(m_mainWindow.get());
        // An accessory of the main window: it never keeps the application running on its own.
        m_settingsWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    if (m_parts.presentSettingsWindow) {
        m_parts.presentSettingsWindow(m_settingsWindow.get());
        return;
    }
    if (m_settingsWindow->isMinimized()) {
        m_settingsWindow->setWindowState(m_settingsWindow->windowState() & ~Qt::WindowMinimized);
    }
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->activateWindow();
}

void AppDelegate::showAbout()
{
    if (!m_about) {
        m_about = new AboutDialog(m_mainWindow.get());
    }
    m_about->present();
}

QString AppDelegate::keyboardHelp()
{
    const auto key = [](const QKeySequence& sequence) { return sequence.toString(QKeySequence::NativeText); };
    const QStringList lines {
        tr("Everything works from the keyboard:"),
        tr("%1 pastes links into the link field and %2 adds them to the queue.")
            .arg(key(QKeySequence::Paste), key(Qt::Key_Return)),
        tr("%1 and %2 move through the link field, the format, Download, Settings, the Queue and History tabs and "
           "the list; %3 presses what has the ring.")
            .arg(key(Qt::Key_Tab), key(Qt::SHIFT | Qt::Key_Tab), key(Qt::Key_Space)),
        tr("In the list, %1 and %2 go from row to row, %3 reaches the row's buttons, and %4 or %5 opens its menu "
           "with every action of the row.")
            .arg(key(Qt::Key_Up), key(Qt::Key_Down), key(Qt::Key_Tab), key(Qt::Key_Menu), key(Qt::SHIFT | Qt::Key_F10)),
        tr("%1 opens Settings, %2 closes Settings, this help and About, %3 shows this help, %4 minimizes the window "
           "and %5 quits.")
            .arg(key(Qt::CTRL | Qt::Key_Comma), key(Qt::Key_Escape), key(Qt::Key_F1), key(Qt::CTRL | Qt::Key_M),
                key(Qt::CTRL | Qt::Key_Q)),
        tr("%1 opens the menus. The Edit menu works on the field you were in: %2 undo, %3 redo, %4 cut, %5 copy, %6 "
           "paste, %7 select all.")
            .arg(key(Qt::Key_Alt), key(Qt::CTRL | Qt::Key_Z), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                key(Qt::CTRL | Qt::Key_X), key(Qt::CTRL | Qt::Key_C), key(Qt::CTRL | Qt::Key_V),
                key(Qt::CTRL | Qt::Key_A)),
    };
    return lines.join(u"\n• "_s);
}

namespace {

// Quillora's message boxes: the headline stands out as an alert's does, and the icon is the application's.
void giveAlertLook(QMessageBox* box)
{
    // The label is the box's own, found by its long-standing name.
    if (auto* headline = box->findChild<QLabel*>(u"qt_msgbox_label"_s)) {
        QFont font = headline->font();
        font.setBold(true);
        headline->setFont(font);
    }
    const QImage& logo
        = Theme::isDark(box) && !AppAssets::darkLogo().isNull() ? AppAssets::darkLogo() : AppAssets::logo();
    if (!logo.isNull()) {
        QPixmap icon = QPixmap::fromImage(
            logo.scaled(QSize(64, 64) * box->devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        icon.setDevicePixelRatio(box->devicePixelRatio());
        box->setIconPixmap(icon);
    }
}

} // namespace

QMessageBox* AppDelegate::buildHelpBox(QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName(u"helpBox"_s);
    box->setWindowTitle(tr("Quillora Help"));
    box->setText(u"Quillora"_s);
    box->setInformativeText(tr("Paste. Download. Keep.") + u"\n\n"_s
        + tr("Paste one or more links into the link field and press Download. Open Settings to choose the save "
             "location, format, tools, and appearance.")
        + u"\n\n"_s + keyboardHelp());
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    giveAlertLook(box);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    return box;
}

void AppDelegate::showHelp()
{
    if (!m_helpBox) {
        m_helpBox = buildHelpBox(m_mainWindow.get());
        m_helpBox->setAttribute(Qt::WA_DeleteOnClose);
        // Modal like an alert, but without a nested event loop: the box closes itself when answered.
        m_helpBox->setWindowModality(Qt::ApplicationModal);
    }
    m_helpBox->show();
    m_helpBox->raise();
    m_helpBox->activateWindow();
}

void AppDelegate::activate()
{
    if (!m_mainWindow) {
        return;
    }
    if (m_mainWindow->isMinimized()) {
        m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    }
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void AppDelegate::quit()
{
    const int running = m_parts.runningDownloads ? m_parts.runningDownloads() : 0;
    if (running == 0 || !m_mainWindow) {
        quitNow();
        return;
    }
    if (!m_quitConfirmation) {
        QMessageBox* box = buildQuitConfirmation(running, m_mainWindow.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_QuitOnClose, false);
        // A sheet on the main window, without a nested event loop: the answer arrives as a click.
        box->setWindowModality(Qt::WindowModal);
        QAbstractButton* quitButton = box->defaultButton();
        connect(box, &QMessageBox::buttonClicked, this, [this, quitButton](QAbstractButton* button) {
            // After the box has finished with the click: quitting closes it with every other window.
            if (button == quitButton)
                QMetaObject::invokeMethod(this, &AppDelegate::quitNow, Qt::QueuedConnection);
        });
        m_quitConfirmation = box;
    }
    // The count of this moment, also when the question is asked again while it is still open.
    m_quitConfirmation->setText(quitQuestion(running));
    activate(); // a sheet on a minimised window would go unseen
    m_quitConfirmation->open();
    m_quitConfirmation->raise();
    m_quitConfirmation->activateWindow();
}

QString AppDelegate::quitQuestion(int running)
{
    return tr("%n download(s) is/are running. Quit and resume them next time?", nullptr, running);
}

QMessageBox* AppDelegate::buildQuitConfirmation(int running, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName(u"quitConfirmation"_s);
    box->setWindowTitle(tr("Quit Quillora"));
    box->setText(quitQuestion(running));
    QPushButton* quitButton = box->addButton(tr("Quit"), QMessageBox::AcceptRole);
    quitButton->setObjectName(u"quitButton"_s);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(quitButton);
    box->setEscapeButton(QMessageBox::Cancel);
    giveAlertLook(box);
    // The question reads in two lines, not five: a message box would wrap it to the width of its buttons.
    if (auto* headline = box->findChild<QLabel*>(u"qt_msgbox_label"_s))
        headline->setMinimumWidth(headline->fontMetrics().averageCharWidth() * 34);
    return box;
}

void AppDelegate::quitNow()
{
    m_quitting = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace quillora

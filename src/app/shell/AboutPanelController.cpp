/*
 * Builds the About panel on demand and keeps it for later calls. The first show() creates the
 * dialog through buildPanel(), and each call centres it and brings it forward. The panel is held
 * in a QPointer, which turns null when the dialog is destroyed, so both show() and the destructor
 * can test whether it still exists. A panel with an owner is deleted by Qt's parent-child rule,
 * one without by the controller.
 */
#include "shell/AboutPanelController.h"

#include "controls/BrandLogoView.h"
#include "controls/ThemedLabel.h"
#include "theme/Theme.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

#ifdef QUILLORA_VERSION
// The macro must expand to a quoted string; without it the constant is empty and versionString()
// falls back to "1.0".
const QString builtVersion = QStringLiteral(QUILLORA_VERSION);
#else
const QString builtVersion;
#endif
#ifdef QUILLORA_BUILD_NUMBER
const QString builtNumber = QStringLiteral(QUILLORA_BUILD_NUMBER);
#else
const QString builtNumber;
#endif

ThemedLabel* centredLabel(const QString& text, int size, QFont::Weight weight, const ThemeColor& color)
{
    auto* label = new ThemedLabel(text);
    label->setFont(Theme::font(size, weight));
    label->setTextColor(color);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

// Nothing is built yet. The owner is kept as a plain pointer, so it must still be alive whenever
// show() is called.
AboutPanelController::AboutPanelController(QWidget* owner)
    : m_owner(owner)
{ }

AboutPanelController::~AboutPanelController()
{
    // An owned panel goes with its owner; one without an owner is ours to delete.
    if (m_panel && !m_panel->parent()) {
        // If the owner went first, it took the panel along and the pointer is already null, so
        // nothing is deleted twice.
        delete m_panel.data();
    }
}

void AboutPanelController::show()
{
    // Closing only hides the dialog, as it is not set to delete itself, so the same one is reused;
    // a new one is built only when none exists.
    if (!m_panel) {
        m_panel = buildPanel(m_owner);
    }
    QScreen* screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // Half the panel size, 190 by 120, is taken off the centre: a free area of 1920 × 1040 at
        // the origin has its centre at 959, 519, which puts the corner at 769, 399.
        m_panel->move(available.center() - QPoint(panelWidth / 2, panelHeight / 2));
    }
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
}

QDialog* AboutPanelController::buildPanel(QWidget* owner)
{
    // With a null owner the dialog has no parent, and whoever called this function has to delete
    // it.
    auto* panel = new QDialog(owner);
    panel->setObjectName(u"aboutPanel"_s);
    panel->setWindowTitle(tr("About Quillora"));
    panel->setAccessibleName(tr("About Quillora"));
    panel->setFixedSize(panelWidth, panelHeight);
    panel->setSizeGripEnabled(false);
    // It is an accessory of the main window: closing the main window quits even while the panel is open.
    panel->setAttribute(Qt::WA_QuitOnClose, false);

    auto* logo = new BrandLogoView;
    logo->setObjectName(u"aboutLogo"_s);
    logo->setFixedSize(96, 96);
    auto* name = centredLabel(u"Quillora"_s, 22, QFont::Bold, Theme::label());
    name->setObjectName(u"aboutName"_s);
    auto* tagline = centredLabel(tr("Paste. Download. Keep."), 12, QFont::Normal, Theme::secondaryLabel());
    tagline->setObjectName(u"aboutTagline"_s);
    auto* version = centredLabel(versionString(), 11, QFont::Normal, Theme::secondaryLabel());
    version->setObjectName(u"aboutVersion"_s);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Installing the layout on the panel makes the panel the parent of each widget added below, so
    // the logo and labels are deleted with it.
    auto* stack = new QVBoxLayout(panel);
    stack->setSpacing(10);
    stack->addStretch();
    stack->addWidget(logo, 0, Qt::AlignHCenter);
    stack->addWidget(name, 0, Qt::AlignHCenter);
    stack->addWidget(tagline, 0, Qt::AlignHCenter);
    stack->addWidget(version, 0, Qt::AlignHCenter);
    stack->addStretch();
    return panel;
}

QString AboutPanelController::versionString()
{
    return versionString(builtVersion, builtNumber);
}

QString AboutPanelController::versionString(const QString& shortVersion, const QString& build)
{
    // Each empty value is replaced separately: an empty version with build "7" gives "Version 1.0
    // (build 7)".
    return tr("Version %1 (build %2)")
        .arg(shortVersion.isEmpty() ? u"1.0"_s : shortVersion, build.isEmpty() ? u"1"_s : build);
}

} // namespace quillora

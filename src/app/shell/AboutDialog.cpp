// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutDialog.h"

#include "controls/BrandLogo.h"
#include "controls/ThemedLabel.h"
#include "theme/Theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

#ifdef QUILLORA_VERSION
// The macro has to expand to a quoted string, because QStringLiteral builds the text at compile
// time. Without the macro the constant stays empty, and versionString() puts its fallback in
// place.
const QString builtVersion = QStringLiteral(QUILLORA_VERSION);
#else
const QString builtVersion;
#endif
#ifdef QUILLORA_BUILD_NUMBER
const QString builtNumber = QStringLiteral(QUILLORA_BUILD_NUMBER);
#else
const QString builtNumber;
#endif

// The label is returned without a parent, so the caller has to put it into a layout, which hands
// it to the dialog.
ThemedLabel* centredLabel(const QString& text, int size, QFont::Weight weight, const ThemeColor& color)
{
    auto* label = new ThemedLabel(text);
    label->setFont(Theme::font(size, weight));
    label->setTextColor(color);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(u"aboutPanel"_s);
    setWindowTitle(tr("About Quillora"));
    setAccessibleName(tr("About Quillora"));
    setFixedSize(fixedWidth, fixedHeight);
    setSizeGripEnabled(false);
    // It is an accessory of the main window: closing the main window quits even while the dialog is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* logo = new BrandLogo;
    logo->setObjectName(u"aboutLogo"_s);
    logo->setFixedSize(96, 96);
    auto* name = centredLabel(u"Quillora"_s, 22, QFont::Bold, Theme::label());
    name->setObjectName(u"aboutName"_s);
    auto* tagline = centredLabel(tr("Paste. Download. Keep."), 12, QFont::Normal, Theme::secondaryLabel());
    tagline->setObjectName(u"aboutTagline"_s);
    auto* version = centredLabel(versionString(), 11, QFont::Normal, Theme::secondaryLabel());
    version->setObjectName(u"aboutVersion"_s);
    // Selectable text lets the user copy the version, for instance into a problem report.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* licence = centredLabel(licenceText(), 10, QFont::Normal, Theme::secondaryLabel());
    licence->setObjectName(u"aboutLicence"_s);
    // Wrapping works together with the layout below, which adds this label without an alignment so
    // that it gets the full column width: 380 less two margins of 28 leaves 324.
    licence->setWordWrap(true);
    licence->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(10);
    stack->setContentsMargins(28, 20, 28, 20);
    // This stretch and the one at the end share the spare height equally, which keeps the block
    // vertically centred.
    stack->addStretch();
    stack->addWidget(logo, 0, Qt::AlignHCenter);
    stack->addWidget(name, 0, Qt::AlignHCenter);
    stack->addWidget(tagline, 0, Qt::AlignHCenter);
    stack->addWidget(version, 0, Qt::AlignHCenter);
    // Comes on top of the regular spacing of 10, setting the licence text 14 below the version.
    stack->addSpacing(4);
    stack->addWidget(licence);
    stack->addStretch();
}

void AboutDialog::present()
{
    QWidget* owner = parentWidget();
    // With an owner the dialog opens on the owner's screen, otherwise on the primary one. If there
    // is no screen at all, the move is skipped and the dialog is still shown.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The centre is turned into a top-left corner by taking off half the fixed size, 190
        // across and 150 down. This runs on every call, so a dialog that was moved is centred
        // again.
        move(available.center() - QPoint(fixedWidth / 2, fixedHeight / 2));
    }
    // show() does not block and changes nothing for a dialog that is already visible; raise() and
    // activateWindow() are what bring that one forward.
    show();
    raise();
    activateWindow();
}

QString AboutDialog::licenceText()
{
    return tr("Copyright © 2026 the Quillora developers.\nFree software under the GNU General Public License, "
              "version 3 or later (GPL-3.0-or-later), with no warranty.");
}

QString AboutDialog::versionString()
{
    return versionString(builtVersion, builtNumber);
}

QString AboutDialog::versionString(const QString& shortVersion, const QString& build)
{
    // Both values go into one arg() call, so a percent sign in the first is not taken for a
    // placeholder of the second. A version of "2.3" with an empty build gives "Version 2.3 (build
    // 1)".
    return tr("Version %1 (build %2)")
        .arg(shortVersion.isEmpty() ? u"1.0"_s : shortVersion, build.isEmpty() ? u"1"_s : build);
}

} // namespace quillora

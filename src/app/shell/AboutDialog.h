// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QWidget;

namespace quillora {

// The About window: the logo, the name, the tagline and the version, in a small fixed window above its owner. The
// application builds it the first time it is asked for and then reuses it, so it comes back where and as the user
// left it.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    // 380 × 240; `owner` (the main window) keeps the dialog above itself and takes it along when it goes.
    explicit AboutDialog(QWidget* owner = nullptr);

    // Centres the dialog on its owner's screen and brings it to the front.
    void present();

    // "Version 1.0.0 (build 1)", from the version and build number the program was built with.
    [[nodiscard]] static QString versionString();
    // Who holds the copyright and the licence Quillora is under.
    [[nodiscard]] static QString licenceText();
    // The same from given texts; an empty version reads "1.0" and an empty build number "1".
    [[nodiscard]] static QString versionString(const QString& shortVersion, const QString& build);

    static constexpr int fixedWidth = 380;
    static constexpr int fixedHeight = 300;
};

} // namespace quillora

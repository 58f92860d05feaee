#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace quillora {

// The About panel: the logo, the name, the tagline and the version, in a small fixed window above its owner. It is
// built the first time it is shown and then reused, so it comes back where and as the user left it.
class AboutPanelController final {
    Q_DECLARE_TR_FUNCTIONS(AboutPanelController)

public:
    // `owner` (the main window) keeps the panel above itself and takes it along when it goes.
    explicit AboutPanelController(QWidget* owner = nullptr);
    ~AboutPanelController();
    Q_DISABLE_COPY_MOVE(AboutPanelController)

    // Builds the panel on first use, centres it on its screen and brings it to the front.
    void show();

    // The panel once shown; null before.
    [[nodiscard]] QDialog* panel() const { return m_panel; }

    // A new panel, 380 × 240, owned by `owner` when one is given.
    [[nodiscard]] static QDialog* buildPanel(QWidget* owner = nullptr);

    // "Version 1.0.0 (build 1)", from the version and build number the program was built with.
    [[nodiscard]] static QString versionString();
    // The same from given texts; an empty version reads "1.0" and an empty build number "1".
    [[nodiscard]] static QString versionString(const QString& shortVersion, const QString& build);

    static constexpr int panelWidth = 380;
    static constexpr int panelHeight = 240;

private:
    QWidget* m_owner;
    QPointer<QDialog> m_panel;
};

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

namespace quillora {

class AppModel;
class FileActions;
class MainContent;

// The application's main window: an ordinary decorated window titled "Quillora" whose content is the
// MainContent. Its geometry is saved when it closes and restored the next time it is built.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(AppModel& model, QWidget* parent = nullptr);
    MainWindow(AppModel& model, FileActions& files, QWidget* parent = nullptr);

    [[nodiscard]] MainContent* content() const { return m_content; }

    // The QSettings key (organisation and application "Quillora") that holds the saved geometry.
    static inline constexpr char16_t geometryKey[] = u"QuilloraMainWindow/geometry";
    static constexpr QSize defaultContentSize { 860, 620 };
    static constexpr QSize minimumContentSize { 640, 480 };

    void saveFrame() const;

protected:
    // QWidget
    void closeEvent(QCloseEvent* event) override;

private:
    // Restores the saved geometry; without one, the default size centred on the screen.
    void restoreFrame();

    MainContent* m_content = nullptr;
};

} // namespace quillora

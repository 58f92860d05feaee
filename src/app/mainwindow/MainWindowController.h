#pragma once

#include <QMainWindow>

namespace quillora {

class AppModel;
class FileActions;
class MainViewController;

// The application's main window: an ordinary decorated window titled "Quillora" whose content is the
// MainViewController. Its geometry is saved when it closes and restored the next time it is built.
class MainWindowController final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindowController(AppModel& model, QWidget* parent = nullptr);
    MainWindowController(AppModel& model, FileActions& files, QWidget* parent = nullptr);

    [[nodiscard]] MainViewController* mainView() const { return m_mainView; }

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

    MainViewController* m_mainView = nullptr;
};

} // namespace quillora

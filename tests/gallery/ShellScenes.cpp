// Pictures of the application shell's own windows: the About panel and the Help message.
#include "AboutPanelController.h"
#include "AppDelegate.h"
#include "GalleryScene.h"

#include <QDialog>
#include <QMessageBox>

namespace quillora::gallery {

namespace {

const bool registered = registerScenes({
    { QStringLiteral("about-panel"), [] { return static_cast<QWidget*>(AboutPanelController::buildPanel()); }, {} },
    { QStringLiteral("help-message"), [] { return static_cast<QWidget*>(AppDelegate::buildHelpBox()); }, {} },
});

} // namespace

} // namespace quillora::gallery

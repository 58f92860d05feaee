// SPDX-License-Identifier: GPL-3.0-or-later
// Renders named scenes of the interface to PNG files, in the light and the dark appearance, without a display
// (QT_QPA_PLATFORM=offscreen). Usage: quillora_gallery --out DIR [--appearance light|dark|both] [--list] [SCENE…]
#include "GalleryScene.h"
#include "shell/Translations.h"
#include "support/TestPalettes.h"
#include "theme/FocusRing.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTest>
#include <QVariantAnimation>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace quillora::gallery {

namespace {
// Collects the scenes that other files register, picks those named on the command line and writes
// a picture of each per appearance. The list is a local static, so it exists as soon as the first
// registration needs it, whatever order the files are initialised in. main() sets up style and
// language before any scene is built, then calls render() for each picture. The exit code is 0 on
// success, 1 when a folder or picture failed and 2 for an unknown scene name.
QList<Scene>& registry()
{
    static QList<Scene> list;
    return list;
}
} // namespace

// The constant result exists so that a call can initialise a namespace-scope variable. Names are
// not compared: of two equal ones, main() finds the first.
bool registerScenes(const QList<Scene>& scenes)
{
    registry().append(scenes);
    return true;
}

const QList<Scene>& scenes()
{
    return registry();
}

} // namespace quillora::gallery

namespace {

using quillora::gallery::Scene;

// Pictures must not depend on when they were taken: every animation stands still at its beginning.
void pauseAnimations(QWidget* root)
{
    for (auto* animation : root->findChildren<QVariantAnimation*>()) {
        // Qt refuses to pause an animation that isn't running and prints a warning. Stopped ones
        // are still set to time 0 below.
        if (animation->state() == QAbstractAnimation::Running) {
            animation->pause();
        }
        animation->setCurrentTime(0);
    }
}

// "-de" in the file names of pictures in German; nothing for English.
QString languageSuffix;

bool render(const Scene& scene, bool dark, const QString& folder)
{
    // The palette comes before build(), because a builder may read it, as the scenes against the
    // desktop's appearance do. The widget is built anew for each appearance.
    QApplication::setPalette(quillora::test::desktopPalette(dark));
    std::unique_ptr<QWidget> widget(scene.build());
    widget->show();
    // Settle steps that set the keyboard focus need an active window.
    widget->activateWindow();
    if (!QTest::qWaitForWindowExposed(widget.get())) {
        std::fprintf(stderr, "The scene %s was never shown.\n", qPrintable(scene.name));
        return false;
    }
    // Handles the events of showing first, so that animations they start are caught by the pause.
    // The second round, after settle, delivers what that step has queued before the picture is
    // taken.
    QCoreApplication::processEvents();
    pauseAnimations(widget.get());
    if (scene.settle) {
        scene.settle(widget.get());
    }
    QCoreApplication::processEvents();
    // The scene "buttons" in German and dark becomes "buttons-de-dark.png"; the ending also
    // selects the file format.
    const QString path = QDir(folder).filePath(
        scene.name + languageSuffix + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "Could not write %s.\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    quillora::FocusRingStyle::install(); // as the application does

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders pictures of Quillora's interface."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
        QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption appearance(QStringLiteral("appearance"), QStringLiteral("light, dark or both."),
        QStringLiteral("appearance"), QStringLiteral("both"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the scene names and stop."));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Render in this language (de, ar, …); the file names end in it."), QStringLiteral("language"),
        QStringLiteral("en"));
    parser.addOptions({ out, appearance, list, language });
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("Scenes to render (default: all)."));
    // Prints the help or reports an unknown option and ends the program itself in those cases.
    parser.process(app);

    const auto& all = quillora::gallery::scenes();
    if (parser.isSet(list)) {
        for (const Scene& scene : all) {
            std::printf("%s\n", qPrintable(scene.name));
        }
        return 0;
    }

    QList<Scene> chosen;
    const QStringList names = parser.positionalArguments();
    // All names are checked before anything is rendered, so a misspelt one leaves no partial set
    // of pictures.
    for (const QString& name : names) {
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const Scene& s) { return s.name == name; });
        if (found == all.cend()) {
            std::fprintf(stderr, "There is no scene named %s; --list shows them.\n", qPrintable(name));
            return 2;
        }
        chosen.append(*found);
    }
    if (names.isEmpty()) {
        chosen = all;
    }

    quillora::Translations::install(app, QLocale(parser.value(language)));
    languageSuffix = parser.value(language) == QStringLiteral("en") ? QString() : u'-' + parser.value(language);

    const QString folder = parser.value(out);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Could not create %s.\n", qPrintable(folder));
        return 1;
    }
    const QString mode = parser.value(appearance);
    bool ok = true;
    for (const Scene& scene : chosen) {
        // Each test excludes the opposite word, so "both" passes the two of them.
        if (mode != QStringLiteral("dark")) {
            // render() stands left of && so that it runs even after an earlier failure; one bad
            // scene doesn't stop the rest.
            ok = render(scene, false, folder) && ok;
        }
        if (mode != QStringLiteral("light")) {
            ok = render(scene, true, folder) && ok;
        }
    }
    return ok ? 0 : 1;
}

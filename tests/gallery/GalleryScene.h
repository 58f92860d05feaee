// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace quillora::gallery {

// One picture of the gallery. `build` creates the widget to photograph (as a top-level, under the palette of the
// appearance being rendered); `settle`, when set, puts it into the exact state to show once it is on screen (every
// animation is already paused at its start by then).
struct Scene {
    QString name;
    std::function<QWidget*()> build;
    std::function<void(QWidget*)> settle;
};

// Adds scenes to the gallery; call it from a namespace-scope initialiser in any *Scenes.cpp file of this folder:
//     const bool registered = quillora::gallery::registerScenes({ { u"name"_s, [] { ... } } });
bool registerScenes(const QList<Scene>& scenes);
const QList<Scene>& scenes();

} // namespace quillora::gallery

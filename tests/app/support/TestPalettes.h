// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace quillora::test {

// Palettes of a typical light and dark desktop, so pictures and tests do not depend on the machine's theme.
inline QPalette desktopPalette(bool dark)
{
    const QColor window = dark ? QColor(30, 30, 34) : QColor(243, 243, 246);
    const QColor text = dark ? QColor(242, 242, 245) : QColor(29, 29, 31);
    const QColor base = dark ? QColor(22, 22, 25) : QColor(255, 255, 255);
    const QColor button = dark ? QColor(48, 48, 54) : QColor(250, 250, 252);
    QPalette palette(button, window);
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, dark ? QColor(255, 255, 255, 102) : QColor(0, 0, 0, 92));
        palette.setColor(group, QPalette::Highlight, dark ? QColor(244, 114, 182) : QColor(219, 39, 119));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

// Whether `palette` has every colour `expected` sets. Qt fills in the roles a palette leaves out when it becomes the
// application palette, so the two are seldom equal as a whole.
inline bool hasColoursOf(const QPalette& palette, const QPalette& expected)
{
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int index = 0; index < QPalette::NColorRoles; ++index) {
            const auto role = QPalette::ColorRole(index);
            if (role != QPalette::NoRole && expected.isBrushSet(group, role)
                && palette.brush(group, role) != expected.brush(group, role))
                return false;
        }
    }
    return true;
}

} // namespace quillora::test

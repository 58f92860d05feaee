// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatSelection.h"

#include <QList>
#include <QString>
#include <array>

class QComboBox;

namespace quillora {

// The format pop-up of the main window and of the settings window: its items, and the mapping between the
// selected item and a FormatSelection. Each item carries its FormatSelection as item data (Qt::UserRole).
namespace FormatMenu {

inline constexpr auto videoHeights = videoHeightCaps;

struct Item {
    QString title;
    FormatSelection selection;
};

// "Best video", the capped heights, then one audio item per audio format, in this order.
[[nodiscard]] QList<Item> items();

// The short name of an audio format as menus and rows show it ("MP3", "Opus", "Original").
[[nodiscard]] QString audioLabel(AudioFormat format);

// Replaces the pop-up's items with items().
void populate(QComboBox* popup);

// Makes the item with the same mode, height cap and audio format current; subtitle codes and the four
// switches are not compared. Returns false, leaving the current item as it was, when no item matches.
bool select(const FormatSelection& selection, QComboBox* popup);

// The FormatSelection of the current item, or FormatSelection::bestVideo() when there is none.
[[nodiscard]] FormatSelection selection(const QComboBox* popup);

} // namespace FormatMenu

} // namespace quillora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillora::ControlAccessibility {

// Gives controls the roles, names and states assistive technology expects: a switch is a check box, the Queue and
// History pills a list of page tabs with the shown one selected, the settings window a window (not an anonymous
// "client area"), and a pop-up menu is named by what it chooses, with the chosen item as its value.

// Called by the application and by those controls' constructors; only the first call does anything.
void install();

} // namespace quillora::ControlAccessibility

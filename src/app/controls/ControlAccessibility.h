// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillora::ControlAccessibility {

// Gives the custom-painted controls the roles assistive technology expects (a switch that is a check box) instead
// of the anonymous "client area" of a plain widget.

// Called by those controls' constructors; only the first call does anything.
void install();

} // namespace quillora::ControlAccessibility

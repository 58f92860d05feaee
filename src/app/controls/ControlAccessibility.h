#pragma once

namespace quillora::ControlAccessibility {

// Gives the custom-painted controls the roles assistive technology expects (a progress bar with a value, a switch
// that is a check box, a badge that is static text) instead of the anonymous "client area" of a plain widget.
// Called by those controls' constructors; only the first call does anything.
void install();

} // namespace quillora::ControlAccessibility

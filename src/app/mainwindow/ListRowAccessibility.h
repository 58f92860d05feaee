#pragma once

namespace quillora::ListRowAccessibility {

// Presents the rows of the queue and history lists to assistive technology as groups named after what they show
// ("Title, Done"), so a screen reader announces a card as one thing before its buttons. Called by the rows'
// constructors; only the first call does anything.
void install();

} // namespace quillora::ListRowAccessibility

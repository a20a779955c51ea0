#pragma once

class frmDisplay;

namespace reflexology {

// Writes the ailment at picker position `position` into the (hidden, fresh)
// result window: body system, affected areas, reflex-point captions; then
// hides the labels of points the hand chart does not show. A position
// outside the catalogue writes nothing.
void showAilment(frmDisplay &display, int position);

} // namespace reflexology

#pragma once

class frmDisplay;

namespace shiatsu {

// The most recently looked-up goal with two techniques (0 to 2); 0 when the
// program starts. The technique tabs read it to know whose techniques are on
// screen.
inline short intTwoTechniqueGoal = 0;

// Writes the goal at picker position `position` into the (hidden, fresh)
// result window: steps, effects, picture and meridians. A position outside
// the catalogue writes nothing.
void showGoal(frmDisplay &display, int position);

// Shows the picture and meridians of technique `tab` + 1 of the two-technique
// goal on screen, after the user picked a technique or effects tab.
void showTechniqueOfTab(frmDisplay &display, int tab);

} // namespace shiatsu

#pragma once

// What assistive technology learns of the program's own widgets
// --------------------------------------------------------------
// Qt describes standard controls by itself. This adds what it cannot know:
// - a chart is a "chart" of its reflex points (AccessibleChart.h);
// - a link label has the role "link" and the action "Press", a titled panel
//   is a group named by its title, pictures and circles are graphics, the
//   exit window is a window like the others;
// - labels that are hidden, empty or covered by another control are left
//   out (invisible), as are the focus rings.

namespace ui {

// Installs the interfaces above, once per run; before the first window is
// made, since an active screen reader asks about controls as they appear.
void installAccessibleInterfaces();

} // namespace ui

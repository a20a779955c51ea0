#pragma once

// What assistive technology learns of the windows
// -----------------------------------------------
// Qt describes standard controls by itself. This adds what it cannot know:
// - a chart (ChartView) is a "chart" whose children are its reflex spots,
//   each named after its point and picture ("Neck, sole of the right
//   foot") with a checked state while lit; the chart's description lists
//   the points lit on it;
// - a link label has the role "link", a titled panel is a group named by
//   its title, pictures and circles are graphics, the exit window is a
//   window like the others;
// - labels that are hidden, empty or covered by another control are left
//   out (invisible), as are the focus rings;
// - names for controls whose caption lies elsewhere (pickers, text boxes,
//   the exit form's boxes, whatever they hold) and a description for each
//   window that tells the windows apart, which share one title.
// finishAccess() also gives each window its keyboard ways (focus ring, F10,
// Enter on the main window's panels, the keys kept when a window closes).

#include <QString>

class QWidget;

namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct ShiatsuGoal;
}

namespace ui {

// Installs the interfaces above, once per run; before the first window is
// made, since an active screen reader asks about controls as they appear.
void installAccessibleInterfaces();

// Names, descriptions and keyboard ways of a window from its design.
void finishAccess(QWidget *window);

// Whether a later sibling (in front of it) hides the control whole.
bool isCoveredBySibling(const QWidget *control);

// Descriptions of what the result window shows.
void describeAilment(QWidget *resultWindow, const reflexology::Ailment &ailment);
void describeGoal(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal);
// The technique picture and meridian circles, for technique 0 or 1 of the goal.
void describeTechnique(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal, int technique);

// A colour's everyday name, for the meridian circles ("pink").
QString colourName(unsigned rgb);

} // namespace ui

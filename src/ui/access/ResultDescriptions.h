#pragma once

// What a screen reader says of a result: the result window's description,
// the technique picture's name and description, the meridian circles' names.

#include <QString>

class QWidget;

namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct ShiatsuGoal;
}

namespace ui {

void describeAilment(QWidget *resultWindow, const reflexology::Ailment &ailment);
void describeGoal(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal);
// The technique picture and meridian circles, for technique 0 or 1 of the goal.
void describeTechnique(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal, int technique);

// A colour's everyday name, for the meridian circles ("pink").
QString colourName(unsigned rgb);

} // namespace ui

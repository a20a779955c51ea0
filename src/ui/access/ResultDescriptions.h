#pragma once

// What a screen reader says of a result: the result window's description,
// the technique picture's name and description, the meridian circles' names.
// The result window gives them to its own controls.

#include <QString>

namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct MassageTechnique;
struct Meridian;
struct ShiatsuGoal;
}

namespace ui {

// The result window's description: "Reflexology points for NECK PAIN".
QString ailmentDescription(const reflexology::Ailment &ailment);
// "Shiatsu self massage for Concentration".
QString goalDescription(const shiatsu::ShiatsuGoal &goal);

// The technique picture of technique 0 or 1 of the goal, named after the
// goal (and the technique, where the goal has two), described by its steps.
QString techniquePictureName(const shiatsu::ShiatsuGoal &goal, int technique);
QString techniquePictureDescription(const shiatsu::MassageTechnique &technique);

// A meridian circle, by its meridian and colour: "Heart Meridian, red circle".
QString meridianCircleName(const shiatsu::Meridian &meridian);

// A colour's everyday name, for the meridian circles ("pink").
QString colourName(unsigned rgb);

} // namespace ui

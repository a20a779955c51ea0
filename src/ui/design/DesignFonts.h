#pragma once

#include <QString>

namespace ui {

// The family to draw a designed font family in: the designed one where the
// machine has it, otherwise the free font with the nearest metrics (DejaVu
// Sans for Verdana, its condensed cut for Tahoma and MS Sans Serif). Asking
// Qt for a missing family by name costs a search of every font on the
// machine, and the font configuration's pick can win over the intended
// stand-in. Needs the application object.
QString fontFamilyFor(const QString &designed);

} // namespace ui

#pragma once

#include <QString>

namespace app {

// Starts reading the machine's font configuration on a thread of its own,
// while the application object is being made, so that the first text the
// program measures does not wait for it. Optional; first thing in main().
void prepareFonts();

// The look every window is designed for: the Fusion style with a light
// palette (the designs give their own text and background colours, so a dark
// desktop theme must not mix into them), drawn in the stand-in of the
// designed font (see ui::fontFamilyFor). Call once, after the QApplication
// exists and before any window is created.
void applyAppearance();

} // namespace app

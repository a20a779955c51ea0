#pragma once

namespace app {

// The look every window is designed for: the Fusion style with a light
// palette (the designs give their own text and background colours, so a dark
// desktop theme must not mix into them), and stand-ins for the designed
// fonts where the machine lacks them. Call once, after the QApplication
// exists and before any window is created.
void applyAppearance();

} // namespace app

#pragma once

// The keyboard and screen-reader ways every window gets: names for controls
// whose caption lies elsewhere, a description for each window (they share
// one title), where the keyboard starts, F10, the focus ring and the keys
// kept when a window closes.

class QWidget;

namespace ui {

// Names, descriptions and keyboard ways of a window from its design.
void finishAccess(QWidget *window);

} // namespace ui

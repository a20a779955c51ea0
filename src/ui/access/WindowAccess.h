#pragma once

// The keyboard and screen-reader ways every window gets alike: the program's
// accessible interfaces, the keeper of the active window, F10 on a window
// with a menu bar, and the focus ring. What is a window's own (the names and
// descriptions of its controls, where the keyboard starts) lies in its
// design or in the window itself.

class QWidget;

namespace ui {

void finishAccess(QWidget *window);

} // namespace ui

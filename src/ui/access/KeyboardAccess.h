#pragma once

// Keys that reach what the designs leave to the pointer:
// - F10 opens a window's menu bar (its first menu); a lone Alt already
//   highlights the bar, and access keys shared with a button stay the
//   button's (see WindowDesign).
// - Enter on a panel of the main window presses the panel's default button
//   ("Proceed", "Show Reflexology Points", "Show Massage Technique"), unless
//   the focus is on another button, which Enter then presses.

class QAbstractButton;
class QMainWindow;
class QWidget;

namespace ui {

void openMenuBarWithF10(QMainWindow *window);
void pressOnEnter(QWidget *panel, QAbstractButton *defaultButton);

} // namespace ui

#pragma once

class QLabel;
class QRect;
class QWidget;

namespace ui {

// Windows are designed for a screen of 96 dots per inch with room to spare.
// On a small screen, at a large display scale or with a large system font a
// designed window can be taller or wider than the screen, and what lies at
// its bottom (Back, the bottom band) would be out of reach.

// The part of the window's screen that the window and its frame may take:
// the screen's available area less the frame around the window (the frame
// it has, or, before the window manager has given it one, the usual title
// bar and borders).
QRect usableScreenArea(const QWidget *window);

// Where a window's designed size does not fit the usable area, scales its
// content down as one picture: every designed control's place and size and
// every font by the same factor, so that the whole window, Back included,
// is on screen. The menu bar keeps its size. A window that fits is left as
// designed. Returns the factor applied (1 where nothing changed). Called by
// ui::finishDesign before the window is first shown.
double fitToScreen(QWidget *window);

// A one-line caption in a row of its own (a meridian name beside its
// circle): where the caption is wider than its label, the label widens to
// the right as far as its container allows, and only then takes a condensed
// cut of its font, so that no word is cut off.
void fitCaptionToRow(QLabel *label);

} // namespace ui

#pragma once

class QWidget;

namespace ui {

// Completes a window right after setupUi() with what a Designer file cannot
// express on its own:
// - fractional point sizes (the dynamic property "pointSizeF", e.g. 8.25 pt),
// - tab controls whose font is the font of their tab captions only,
// - auto-size labels (the dynamic property "autoSize"): a label takes the size
//   of its one-line caption, growing from its top-left corner,
// - the program's own pointing-hand pointer wherever the design asks for a
//   pointing hand,
// - buttons keep their access keys where a menu-bar title has the same one,
// - named menu separators (actions with the dynamic property "separator"),
// - a fixed-size window without minimise and maximise buttons, carrying the
//   application icon, scaled down where it does not fit its screen
//   (ui::fitToScreen), centred on the screen,
// - High Contrast colours while they are chosen (ui::HighContrast),
// - the keyboard and screen-reader ways every window shares (ui::finishAccess).
void finishDesign(QWidget *window);

// Fits a shown window's captions again after its texts changed (a change of
// language): auto-size labels take their new size, and only captions that
// no longer fit keep a condensed cut.
void refitCaptions(QWidget *window);

} // namespace ui

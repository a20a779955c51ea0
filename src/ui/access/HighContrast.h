#pragma once

// High Contrast
// -------------
// The designs give their own colours: white on salmon, cyan names, red lines.
// Many of those pairs are hard to read. High Contrast draws every window in
// colours that pass WCAG AA instead: 4.5:1 for text, 3:1 for shapes, borders
// and focus indicators. The designed colours stay the default.
//
// Each control keeps its place in the colour scheme: a panel's background
// becomes the scheme's background (a dark band stays dark), a text keeps its
// hue where the scheme has one that reads on that background (red stays a
// dark red, blue a dark blue) and becomes the plain text colour otherwise.
// Meridian circles and lit reflex spots keep their fill (a lit spot stays
// pure red) and get an outline that stands out from what lies under them.
// Text boxes, pickers and buttons are edged in their text colour by the
// application's style (app/Appearance.cpp).
//
// The choice is the entry "High Contrast" in the View menu of both main
// windows (each hands its entry over), kept in the settings store. Until the user has made a
// choice, the program follows the desktop: a dark desktop palette (the only
// preference Qt 6.4 reports) turns it on, in its dark form.

#include <QColor>

class QAction;
class QPalette;
class QWidget;
class SettingsStore;

namespace ui {

struct ContrastScheme {
    QColor background;
    QColor text;
    QColor band;     // background of the designs' dark bands
    QColor bandText; // text on a band
    QColor red;
    QColor blue;
    QColor green;
    QColor purple;
    QColor quietText; // placeholders and disabled text
    QColor focus;     // focus indicators and selections
    QColor outline;   // around circles and lit spots
};

// The scheme for a light desktop and the one for a dark desktop.
const ContrastScheme &lightContrastScheme();
const ContrastScheme &darkContrastScheme();

// The contrast ratio of two colours as WCAG defines it (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

class HighContrast
{
public:
    // The palette the desktop gives the program, before the program puts its
    // own in place; called by app::applyAppearance.
    static void noteDesktopPalette(const QPalette &desktop);
    static bool desktopPrefersIt();

    // Reads the choice kept in the store (the desktop's preference where
    // there is none) and keeps later choices there. Call before the first
    // window is made.
    static void useStore(SettingsStore &store);

    static bool isOn();
    // Turns it on or off for every window now open and every window made
    // later, ticks every High Contrast entry and keeps the choice.
    static void setOn(bool on);
    static const ContrastScheme &scheme();

    // Called by ui::finishDesign for every new window: draws it in High
    // Contrast while that is on.
    static void prepareWindow(QWidget *window);
    // Makes a window's menu entry tick while High Contrast is on and switch
    // it; the entry goes with its window.
    static void addMenuEntry(QAction *entry);
};

} // namespace ui

/*
 * Recolours the program's windows for high contrast. One shared State holds whether the mode is
 * on, whether the desktop palette looked dark, and the settings store. Before recolour changes a
 * widget, it records the widget's designed palette (and a titled panel's title colour) as dynamic
 * properties. Turning the mode off therefore restores them, and turning it on always starts from
 * the design rather than from an earlier contrast palette. contrastPalette maps each designed
 * background to the scheme's background or band by luminance, and each text role to a matching
 * accent that keeps 4.5:1, or else to plain text. setOn stores the choice, ticks the registered
 * menu actions and recolours every window that prepareWindow has marked.
 */
#include "ui/access/HighContrast.h"

#include "links/SettingEncoding.h"
#include "links/SettingsStore.h"
#include "ui/chart/ChartView.h"
#include "ui/widgets/Disc.h"
#include "ui/widgets/TitledPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

// Where each control keeps the colours of its design while High Contrast is on.
constexpr char kDesignPalette[] = "zantorDesignPalette";
// Holds a titled panel's designed title colour, kept apart from its palette.
constexpr char kDesignTitleColor[] = "zantorDesignTitleColor";

const QString kSection = QStringLiteral("Settings");

// A single process-wide instance, reached through state(): off, light desktop and no store until
// told otherwise.
struct State {
    bool on = false;
    bool desktopDark = false;
    SettingsStore *store = nullptr;
};

State &state()
{
    static State s;
    return s;
}

// WCAG relative luminance: each sRGB channel in 0..1 is made linear, then weighted, giving 1 for
// white and 0 for black.
double relativeLuminance(const QColor &colour)
{
    const auto channel = [](double c) {
        // Below 0.04045 the curve is a straight line; above it, a 2.4 power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The designs' dark bands (#804040, #004000) stay dark; every other
// background becomes the scheme's background.
QColor backgroundFor(const QColor &design, const ContrastScheme &scheme)
{
    // With a threshold of 0.18, #804040 (about 0.086) stays a band, while lighter design
    // backgrounds become the scheme's background.
    return relativeLuminance(design) < 0.18 ? scheme.band : scheme.background;
}

// A text keeps its hue where the scheme has one that reads on `background`.
QColor textFor(const QColor &design, const QColor &background, const ContrastScheme &scheme)
{
    // In the light scheme the band is black, so text on it is white bandText; the check on band !=
    // background keeps a scheme whose band equals its background on the normal path.
    if (background == scheme.band && scheme.band != scheme.background)
        return scheme.bandText;
    QColor accent = scheme.text;
    const QColor hsv = design.toHsv();
    // Only clearly coloured designs (saturation and value both at least 96 of 255) keep a hue;
    // greys and dark colours get scheme.text.
    if (hsv.hsvSaturation() >= 96 && hsv.value() >= 96) {
        // Red wraps around 0 (below 45 or from 330). Hues 45 to 74 match no range and keep
        // scheme.text. A cyan design (hue 180) maps to blue, and on white the light scheme's
        // #0000C0 passes 4.5:1, so it is kept.
        const int hue = hsv.hsvHue();
        if (hue < 45 || hue >= 330)
            accent = scheme.red;
        else if (hue >= 75 && hue < 165)
            accent = scheme.green;
        else if (hue >= 165 && hue < 260)
            accent = scheme.blue;
        else if (hue >= 260 && hue < 330)
            accent = scheme.purple;
    }
    // The accent is checked against the real background; one below 4.5:1 falls back to plain text.
    return contrastRatio(accent, background) >= 4.5 ? accent : scheme.text;
}

QPalette designPaletteOf(const QWidget *widget)
{
    const QVariant saved = widget->property(kDesignPalette);
    // Before the first recolour no design is recorded, and the current palette is still the
    // designed one.
    return saved.isValid() ? saved.value<QPalette>() : widget->palette();
}

// The designed colour a control's text is drawn on: its own background where
// it fills it, else that of the nearest container that does.
QColor designBackgroundBehind(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // Reads from the recorded design palette, so recomputing while High Contrast is on sees
        // the designed colours, not the contrast ones already set.
        if (w->autoFillBackground() || w->isWindow() || !w->parentWidget())
            return designPaletteOf(w).color(w->backgroundRole());
    }
    return Qt::white;
}

QPalette contrastPalette(const QWidget *widget, const ContrastScheme &scheme)
{
    const QPalette design = designPaletteOf(widget);
    QPalette palette = design;
    // Window takes the colour behind the widget, so a label that does not fill its background but
    // sits on a dark band gets the band colour and, through textFor, band text.
    const QColor behind = backgroundFor(designBackgroundBehind(widget), scheme);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const auto designed = [&](QPalette::ColorRole role) { return design.color(group, role); };
        const QColor base = backgroundFor(designed(QPalette::Base), scheme);
        const QColor button = backgroundFor(designed(QPalette::Button), scheme);
        // Bevel lines must differ from what they are drawn on: band text on a band, plain text
        // elsewhere.
        const QColor lines = behind == scheme.band ? scheme.bandText : scheme.text;
        palette.setColor(group, QPalette::Window, behind);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::WindowText, textFor(designed(QPalette::WindowText), behind, scheme));
        palette.setColor(group, QPalette::Text, textFor(designed(QPalette::Text), base, scheme));
        palette.setColor(group, QPalette::ButtonText, textFor(designed(QPalette::ButtonText), button, scheme));
        palette.setColor(group, QPalette::BrightText, scheme.background);
        palette.setColor(group, QPalette::Link, textFor(designed(QPalette::Link), behind, scheme));
        // Visited links are derived from the designed Link colour, so visited and unvisited links
        // look alike.
        palette.setColor(group, QPalette::LinkVisited, textFor(designed(QPalette::Link), behind, scheme));
        // Borders and bevels: lines that stand out from the background.
        palette.setColor(group, QPalette::Light, behind);
        palette.setColor(group, QPalette::Midlight, behind);
        palette.setColor(group, QPalette::Mid, lines);
        palette.setColor(group, QPalette::Dark, lines);
        palette.setColor(group, QPalette::Shadow, lines);
        palette.setColor(group, QPalette::Highlight, scheme.focus);
        palette.setColor(group, QPalette::HighlightedText, scheme.background);
        palette.setColor(group, QPalette::ToolTipBase, scheme.background);
        palette.setColor(group, QPalette::ToolTipText, scheme.text);
        palette.setColor(group, QPalette::PlaceholderText, scheme.quietText);
    }
    // Disabled text is quiet in every case, overriding any hue kept above.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, scheme.quietText);
    return palette;
}

QList<QWidget *> windowAndChildren(QWidget *window)
{
    QList<QWidget *> widgets{window};
    // findChildren is recursive, so this is the window and every descendant.
    widgets << window->findChildren<QWidget *>();
    return widgets;
}

void recolour(QWidget *window, bool on)
{
    const QList<QWidget *> widgets = windowAndChildren(window);
    // The designed colours are noted, all of them, before any changes: a
    // control's own palette follows its container's.
    for (QWidget *widget : widgets) {
        // Recorded only once, so a later pass never overwrites the design with a contrast palette.
        if (!widget->property(kDesignPalette).isValid())
            widget->setProperty(kDesignPalette, QVariant::fromValue(widget->palette()));
        if (auto *panel = qobject_cast<TitledPanel *>(widget)) {
            if (!panel->property(kDesignTitleColor).isValid())
                panel->setProperty(kDesignTitleColor, panel->titleColor());
        }
    }
    const ContrastScheme &scheme = HighContrast::scheme();
    // Every palette is computed before any is set, so no computation reads a palette set in this
    // same pass.
    QList<QPalette> palettes;
    for (QWidget *widget : widgets)
        palettes << (on ? contrastPalette(widget, scheme) : designPaletteOf(widget));
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget *widget = widgets[i];
        widget->setPalette(palettes[i]);
        if (auto *panel = qobject_cast<TitledPanel *>(widget)) {
            const QColor design = panel->property(kDesignTitleColor).value<QColor>();
            const QColor behind = backgroundFor(designBackgroundBehind(panel), scheme);
            panel->setTitleColor(on ? textFor(design, behind, scheme) : design);
        } else if (auto *shape = qobject_cast<Disc *>(widget)) {
            const QColor behind = backgroundFor(designBackgroundBehind(shape), scheme);
            // Outside a band the outline uses scheme.outline; when the mode is off an invalid
            // QColor is passed.
            shape->setOutlineColor(on ? (behind == scheme.band ? scheme.bandText : scheme.outline) : QColor());
        } else if (auto *chart = qobject_cast<ChartView *>(widget)) {
            // The charts' artwork is light in both schemes: a dark ring.
            chart->setSpotOutline(on ? QColor(Qt::black) : QColor());
        }
    }
}

QList<QPointer<QAction>> &menuEntries()
{
    // Guarded pointers become null when their action is destroyed; addMenuEntry clears them out.
    static QList<QPointer<QAction>> entries;
    return entries;
}

} // namespace

const ContrastScheme &lightContrastScheme()
{
    // Light scheme: white background, black text, black bands with white text.
    static const ContrastScheme scheme{
        .background = QColor(0xFF, 0xFF, 0xFF),
        .text = QColor(0x00, 0x00, 0x00),
        .band = QColor(0x00, 0x00, 0x00),
        .bandText = QColor(0xFF, 0xFF, 0xFF),
        .red = QColor(0xB0, 0x00, 0x00),
        .blue = QColor(0x00, 0x00, 0xC0),
        .green = QColor(0x00, 0x5A, 0x00),
        .purple = QColor(0x70, 0x00, 0x70),
        .quietText = QColor(0x59, 0x59, 0x59),
        .focus = QColor(0x00, 0x00, 0xC0),
        .outline = QColor(0x00, 0x00, 0x00),
    };
    return scheme;
}

const ContrastScheme &darkContrastScheme()
{
    // Dark scheme: black background, with bands in #262626 so they still differ from the
    // background.
    static const ContrastScheme scheme{
        .background = QColor(0x00, 0x00, 0x00),
        .text = QColor(0xFF, 0xFF, 0xFF),
        .band = QColor(0x26, 0x26, 0x26),
        .bandText = QColor(0xFF, 0xFF, 0xFF),
        .red = QColor(0xFF, 0x70, 0x70),
        .blue = QColor(0x90, 0x90, 0xFF),
        .green = QColor(0x70, 0xF0, 0x70),
        .purple = QColor(0xF0, 0x90, 0xF0),
        .quietText = QColor(0xB0, 0xB0, 0xB0),
        .focus = QColor(0xFF, 0xFF, 0x00),
        .outline = QColor(0xFF, 0xFF, 0xFF),
    };
    return scheme;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // (lighter + 0.05) / (darker + 0.05): black on white gives 1.05 / 0.05 = 21, and identical
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// useStore reads desktopDark when no choice is stored, so this must run first for that default to
// follow the desktop.
void HighContrast::noteDesktopPalette(const QPalette &desktop)
{
    // Qt 6.4 reports no colour-scheme preference of its own; a desktop that
    // prefers dark gives a palette with light text on a dark window.
    state().desktopDark = relativeLuminance(desktop.color(QPalette::Window))
                          < relativeLuminance(desktop.color(QPalette::WindowText));
}

bool HighContrast::desktopPrefersIt()
{
    return state().desktopDark;
}

const ContrastScheme &HighContrast::scheme()
{
    // The scheme follows the desktop, not isOn: turning the mode on under a light desktop gives
    // the light scheme.
    return state().desktopDark ? darkContrastScheme() : lightContrastScheme();
}

void HighContrast::useStore(SettingsStore &store)
{
    state().store = &store;
    const QString stored = links::decodeSetting(store.value(kSection, links::encodeSetting(QStringLiteral("HighContrast"))));
    // "1" means on and "0" means off; any other value, including none stored, follows desktopDark.
    if (stored == QLatin1String("1"))
        state().on = true;
    else if (stored == QLatin1String("0"))
        state().on = false;
    else
        state().on = state().desktopDark;
}

bool HighContrast::isOn()
{
    return state().on;
}

void HighContrast::setOn(bool on)
{
    // Stored and ticked even when unchanged, but windows are recoloured only on a real change.
    const bool changed = state().on != on;
    state().on = on;
    // Without useStore having run, the choice lasts only for this run.
    if (state().store) {
        state().store->setValue(kSection, links::encodeSetting(QStringLiteral("HighContrast")),
                                links::encodeSetting(on ? QStringLiteral("1") : QStringLiteral("0")));
    }
    for (const QPointer<QAction> &entry : std::as_const(menuEntries())) {
        if (entry)
            entry->setChecked(on);
    }
    if (!changed)
        return;
    // Only windows carrying the design property are touched: those passed through prepareWindow or
    // recolour, hidden ones included.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Designed windows only; menus and tool tips follow their window.
        if (window->property(kDesignPalette).isValid())
            recolour(window, on);
    }
}

void HighContrast::prepareWindow(QWidget *window)
{
    if (state().on)
        recolour(window, true);
    else
        window->setProperty(kDesignPalette, QVariant::fromValue(window->palette()));
}

void HighContrast::addMenuEntry(QAction *entry)
{
    entry->setCheckable(true);
    entry->setChecked(state().on);
    // Drops the entries of destroyed actions before adding the new one.
    menuEntries().removeAll(nullptr);
    menuEntries() << entry;
    // triggered carries the new checked state; setOn then ticks every other entry to match. Using
    // entry as the context object ends the connection when the action is destroyed.
    QObject::connect(entry, &QAction::triggered, entry, [](bool checked) { HighContrast::setOn(checked); });
}

} // namespace ui

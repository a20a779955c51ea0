#include "ui/design/WindowDesign.h"

#include "ui/access/HighContrast.h"
#include "ui/access/WindowAccess.h"
#include "ui/artwork/Artwork.h"
#include "ui/design/DesignFonts.h"
#include "ui/design/ScreenFit.h"
#include "ui/widgets/TitledPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace ui {

namespace {

void applyDesignProperties(QWidget *widget)
{
    // One change of font at most: each one is passed down to every child.
    QFont font = widget->font();
    bool changed = false;
    if (widget->testAttribute(Qt::WA_SetFont)) {
        const QString family = ui::fontFamilyFor(font.family());
        if (family != font.family()) {
            font.setFamily(family);
            changed = true;
        }
    }
    const QVariant pointSize = widget->property("pointSizeF");
    if (pointSize.isValid() && font.pointSizeF() != pointSize.toDouble()) {
        font.setPointSizeF(pointSize.toDouble());
        changed = true;
    }
    if (changed)
        widget->setFont(font);
    // A titled panel's title has a font of its own.
    if (auto *panel = qobject_cast<TitledPanel *>(widget)) {
        QFont title = panel->titleFont();
        if (title.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved)) {
            const QString family = ui::fontFamilyFor(title.family());
            if (family != title.family()) {
                title.setFamily(family);
                panel->setTitleFont(title);
            }
        }
    }
    if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor)
        widget->setCursor(artwork::handCursor());
}

// A control condensed for an earlier caption gets its designed cut back
// before it is measured again.
void undoCondensing(QWidget *widget)
{
    if (widget->font().stretch() != QFont::SemiCondensed || !widget->property("condensed").toBool())
        return;
    QFont font = widget->font();
    font.setStretch(QFont::AnyStretch);
    widget->setFont(font);
    widget->setProperty("condensed", QVariant());
}

void condense(QWidget *widget)
{
    QFont font = widget->font();
    font.setStretch(QFont::SemiCondensed);
    widget->setFont(font);
    widget->setProperty("condensed", true);
}

// Keeps a label's caption readable inside its container.
void fitLabel(QLabel *label)
{
    const QWidget *container = label->parentWidget();
    undoCondensing(label);
    if (label->property("autoSize").toBool()) {
        label->resize(label->sizeHint());
        // A stand-in font can run wider than the designed one; where the
        // caption would leave its container, a condensed cut keeps it inside.
        if (container && label->geometry().right() >= container->width()) {
            condense(label);
            label->resize(label->sizeHint());
        }
    } else if (label->wordWrap() && container) {
        // A wrapping label that sticks out of its container wraps within the
        // part that can be seen.
        const QRect r = label->geometry();
        const int left = std::max(0, -r.left());
        const int right = std::max(0, r.right() + 1 - container->width());
        if (left || right)
            label->setContentsMargins(left, 0, right, 0);
    }
}

// A button whose caption runs wider than the button in a stand-in font gets
// a condensed cut of it.
void fitButton(QAbstractButton *button)
{
    undoCondensing(button);
    if (button->sizeHint().width() > button->width())
        condense(button);
}

// Where a button and a menu-bar title share an access key, the button takes
// it: Alt+F presses "&Foot Chart" rather than opening "&File". The menu bar
// keeps the key while the button is out of sight. The keys are read from the
// captions as they are at the moment, so a change of language keeps the rule.
class ButtonTakesAccessKey : public QObject
{
public:
    explicit ButtonTakesAccessKey(QAbstractButton *button)
        : QObject(button)
        , m_button(button)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (shortcut->key() != QKeySequence::mnemonic(m_button->text()) || !m_button->isVisible()
            || !m_button->isEnabled())
            return false;
        // Both answer to the key, so the shortcut map hands it out in turn;
        // whichever receives it, the button is pressed.
        if (watched != m_button || shortcut->isAmbiguous()) {
            m_button->animateClick();
            return true;
        }
        return false;
    }

private:
    QAbstractButton *m_button;
};

void preferButtonAccessKeys(QMainWindow *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (QKeySequence::mnemonic(button->text()).isEmpty())
            continue;
        auto *filter = new ButtonTakesAccessKey(button);
        button->installEventFilter(filter);
        window->menuBar()->installEventFilter(filter);
    }
}

class FitCaptionsOnFirstShow : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this); // the first show only
            fitCaptions(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }

    static void fitCaptions(QWidget *window)
    {
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(child))
                fitLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(child))
                fitButton(button);
        }
    }
};

void centreOnScreen(QWidget *window)
{
    // A Wayland compositor places windows itself; a client cannot.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QPoint topLeft = available.center() - QPoint(window->width() / 2, window->height() / 2);
    // The frame, title bar included, stays on the screen where it can.
    const QSize frame = available.size() - usableScreenArea(window).size();
    topLeft.setY(std::min(topLeft.y(), available.bottom() + 1 - window->height() - frame.height()));
    topLeft.setX(std::min(topLeft.x(), available.right() + 1 - window->width() - frame.width()));
    window->move(std::max(topLeft.x(), available.left()), std::max(topLeft.y(), available.top()));
}

} // namespace

void refitCaptions(QWidget *window)
{
    FitCaptionsOnFirstShow::fitCaptions(window);
}

void finishDesign(QWidget *window)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();

    // Fonts first, from the window down, so that auto-size labels measure
    // their captions in their final font.
    applyDesignProperties(window);
    for (QWidget *child : children)
        applyDesignProperties(child);

    // A tab control's font is the font of its tab captions: the pages keep
    // the window's font.
    for (QWidget *child : children) {
        auto *tabs = qobject_cast<QTabWidget *>(child);
        if (tabs && tabs->testAttribute(Qt::WA_SetFont)) {
            tabs->tabBar()->setFont(tabs->font());
            tabs->setFont(QFont());
        }
    }

    // Measuring captions loads fonts: done when the window is first shown,
    // not while a window waits hidden.
    window->installEventFilter(new FitCaptionsOnFirstShow(window));

    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->property("separator").toBool())
            action->setSeparator(true);
    }

    const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
    window->setWindowFlags((dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowIcon(artwork::applicationIcon());
    // Lets desktop tools tell the windows apart (they share one title).
    window->setWindowRole(window->objectName());
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        // The central widget has the designed client size; the menu bar adds
        // its own height on top.
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
        preferButtonAccessKeys(mainWindow);
        mainWindow->layout()->activate();
    } else {
        window->setFixedSize(window->size());
    }
    fitToScreen(window);
    finishAccess(window);
    centreOnScreen(window);
    HighContrast::prepareWindow(window);
}

} // namespace ui

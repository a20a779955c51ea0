/*
 * Finishes a window built from its design. It applies per-widget font sizes and the hand cursor,
 * sizes auto-size labels, and turns flagged actions into separators. It then sets the window flags
 * and icon, fixes the size and centres the window on its screen. Fonts must come before label
 * sizing, and the size must be fixed before centring.
 */
#include "ui/WindowDesign.h"

#include "ui/Artwork.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

namespace ui {

namespace {

void applyDesignProperties(QWidget *widget)
{
    // A "pointSizeF" dynamic property overrides only the point size and keeps the rest of the
    // widget's font.
    const QVariant pointSize = widget->property("pointSizeF");
    if (pointSize.isValid()) {
        QFont font = widget->font();
        font.setPointSizeF(pointSize.toDouble());
        widget->setFont(font);
    }
    // Only a cursor set explicitly on the widget to the pointing hand is swapped for the drawn
    // hand cursor. Inherited cursors are left alone.
    if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor)
        widget->setCursor(Artwork::handCursor());
}

void centreOnScreen(QWidget *window)
{
    // Falls back to the primary screen; with no screen at all, the window stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace

void finishDesign(QWidget *window)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();

    // Fonts first, from the window down, so that auto-size labels measure
    // their captions in their final font.
    applyDesignProperties(window);
    for (QWidget *child : children)
        applyDesignProperties(child);

    for (QWidget *child : children) {
        auto *label = qobject_cast<QLabel *>(child);
        if (label && label->property("autoSize").toBool())
            label->resize(label->sizeHint());
    }

    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->property("separator").toBool())
            action->setSeparator(true);
    }

    const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
    // setWindowFlags hides a visible widget, so the window has to be finished before it is shown.
    window->setWindowFlags((dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowIcon(Artwork::applicationIcon());
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        // The central widget has the designed client size; the menu bar adds
        // its own height on top.
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
        mainWindow->layout()->activate();
    } else {
        // Windows other than main windows are frozen at their current designed size.
        window->setFixedSize(window->size());
    }
    // Runs last because it centres using the final width and height.
    centreOnScreen(window);
}

} // namespace ui

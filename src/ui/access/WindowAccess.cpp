/*
 * Gives a window the access every window shares: it installs the accessible interfaces, the
 * active-window keeper and the focus ring, and adds F10 only on a QMainWindow.
 */
#include "ui/access/WindowAccess.h"

#include "ui/access/AccessibleInterfaces.h"
#include "ui/access/ActiveWindowKeeper.h"
#include "ui/access/FocusRing.h"
#include "ui/access/KeyboardAccess.h"

#include <QMainWindow>

namespace ui {

void finishAccess(QWidget *window)
{
    installAccessibleInterfaces();
    ActiveWindowKeeper::install();
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        openMenuBarWithF10(mainWindow);
    FocusRing::install(window);
}

} // namespace ui

#include "app/modHelp.h"

#include <QApplication>
#include <QWidget>

void modHelp::EndApplication()
{
    // Hidden at once, deleted when control is back in the event loop: the
    // handler that called us may belong to one of these windows.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->parentWidget())
            continue;
        window->hide();
        window->deleteLater();
    }
    QCoreApplication::exit(0);
}

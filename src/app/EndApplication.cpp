#include "app/EndApplication.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace app {

void endApplication()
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
    // Leave the event loop with exit code 0. Before the loop runs (a second
    // copy at start-up) there is nothing to leave: the caller returns.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace app

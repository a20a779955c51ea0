// A bare Qt Widgets window of the main window's size: shown, painted once,
// then the process ends. The yardstick for the program's start-up.

#include "PeakMemory.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(316, 339);
    struct QuitOnPaint : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
    } quitOnPaint;
    window.installEventFilter(&quitOnPaint);
    window.show();
    const int code = QApplication::exec();
    reportPeakMemory("bare window");
    return code;
}

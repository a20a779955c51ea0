// A bare Qt Widgets window of the main window's size: shown, painted once,
// then the process ends. The yardstick for the program's start-up.
//   bare_window [text]

#include "PeakMemory.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(316, 339);
    // With "text", one line of text: what any window with words pays for fonts.
    if (argc > 1 && QByteArrayView(argv[1]) == "text")
        (new QLabel(QStringLiteral("Reflexology and Shiatsu Self Massage"), &window))->move(10, 10);
    struct QuitOnPaint : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                reportPeakMemoryAndEnd("bare window");
            return false;
        }
    } quitOnPaint;
    window.installEventFilter(&quitOnPaint);
    window.show();
    return QApplication::exec();
}

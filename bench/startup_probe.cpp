// The program's own start-up (as main.cpp runs it), ending as soon as the
// main window has been painted for the first time.

#include "PeakMemory.h"

#include "app/Appearance.h"
#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "app/SingleInstanceGuard.h"
#include "links/SettingsStore.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::applyAppearance();

    struct QuitOnFirstPaint : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("frmMain"))
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
    } quitOnFirstPaint;
    application.installEventFilter(&quitOnFirstPaint);

    QtMessageBoxes boxes;
    ClockSeededRandom random;
    SystemClock clock;
    SettingsStore settings(SettingsStore::runningApplicationName());
    Services services{boxes, random, clock, settings};
    SingleInstanceGuard guard(SingleInstanceGuard::defaultLockFilePath());
    const int code = app::runProgram(services, guard);
    reportPeakMemory("program");
    return code;
}

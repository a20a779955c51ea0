// The program's own start-up (as main.cpp runs it), ending as soon as the
// main window has been painted for the first time.

#include "PeakMemory.h"

#include "app/Appearance.h"
#include "app/PlatformCheck.h"
#include "app/Program.h"
#include "app/SingleInstanceGuard.h"
#include "app/SystemServices.h"
#include "app/Translation.h"

#include <QApplication>
#include <QWidget>

static QString lockFilePath;

int main(int argc, char *argv[])
{
    if (!app::platformProblem(argc, argv).isEmpty())
        return 1;
    app::prepareFonts();
    app::PlatformStartWatch watch(argc, argv);
    QApplication application(argc, argv);
    watch.platformRuns();
    app::applyAppearance();
    app::installTranslation();

    struct QuitOnFirstPaint : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("frmMain"))
                reportPeakMemoryAndEnd("program"); // the lock file stays, as the program leaves it
            return false;
        }
    } quitOnFirstPaint;
    application.installEventFilter(&quitOnFirstPaint);

    SystemServices system;
    lockFilePath = SingleInstanceGuard::defaultLockFilePath();
    SingleInstanceGuard guard(lockFilePath);
    return app::runProgram(system.services, guard);
}

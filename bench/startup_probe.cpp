// The program's own start-up (as main.cpp runs it), ending as soon as the
// main window has been painted for the first time.

#include "PeakMemory.h"

#include <unistd.h>

#include "app/Appearance.h"
#include "app/Program.h"
#include "app/SingleInstanceGuard.h"
#include "app/SystemServices.h"
#include "ui/Artwork.h"

#include <QApplication>
#include <QWidget>

// The window is on screen: report and end at once, leaving the tear-down
// out of the measurement.
static void shown(const char *who)
{
    reportPeakMemory(who);
    std::fflush(stderr);
    _exit(0);
}

int main(int argc, char *argv[])
{
    Artwork::warmUp();
    QApplication application(argc, argv);
    app::applyAppearance();

    struct QuitOnFirstPaint : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("frmMain"))
                shown("program");
            return false;
        }
    } quitOnFirstPaint;
    application.installEventFilter(&quitOnFirstPaint);

    SystemServices system;
    SingleInstanceGuard guard(SingleInstanceGuard::defaultLockFilePath());
    return app::runProgram(system.services, guard);
}

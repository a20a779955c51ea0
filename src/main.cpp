#include "app/Appearance.h"
#include "app/Platform.h"
#include "app/PlatformCheck.h"
#include "app/Program.h"
#include "app/SingleInstanceGuard.h"
#include "app/SystemServices.h"
#include "app/Translation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Without a display, or with a platform that cannot start, Qt would
    // abort after a long message; say it in one line.
    if (const QByteArray problem = app::platformProblem(argc, argv); !problem.isEmpty()) {
        std::fputs(problem.constData(), stderr);
        return 1;
    }
    app::choosePlatform();
    app::prepareFonts(); // alongside the start of the application object
    app::PlatformStartWatch watch(argc, argv);
    QApplication application(argc, argv);
    watch.platformRuns();
    app::applyAppearance();

    SystemServices system;
    app::installTranslation(app::languageChoice(system.settings));
    SingleInstanceGuard guard(SingleInstanceGuard::defaultLockFilePath());
    return app::runProgram(system.services, guard);
}

#include "app/Appearance.h"
#include "app/Platform.h"
#include "app/Program.h"
#include "app/SingleInstanceGuard.h"
#include "app/SystemServices.h"
#include "app/Translation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Without a display Qt would abort with a long message; say it in one line.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("zantor-reflexology: no display found; start it from a desktop session, or "
                   "without one as: xvfb-run zantor-reflexology\n",
                   stderr);
        return 1;
    }
    app::choosePlatform();
    app::prepareFonts(); // alongside the start of the application object
    QApplication application(argc, argv);
    app::applyAppearance();

    SystemServices system;
    app::installTranslation(app::languageChoice(system.settings));
    SingleInstanceGuard guard(SingleInstanceGuard::defaultLockFilePath());
    return app::runProgram(system.services, guard);
}

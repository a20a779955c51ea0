#include "app/Appearance.h"
#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Program.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "app/SingleInstanceGuard.h"
#include "links/SettingsStore.h"
#include "ui/Artwork.h"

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
    Artwork::warmUp(); // alongside the start of the application object
    QApplication application(argc, argv);
    app::applyAppearance();
    Artwork::prepareIcon();

    QtMessageBoxes boxes;
    ClockSeededRandom random;
    SystemClock clock;
    SettingsStore settings(SettingsStore::runningApplicationName());
    Services services{boxes, random, clock, settings};

    SingleInstanceGuard guard(SingleInstanceGuard::defaultLockFilePath());
    return app::runProgram(services, guard);
}

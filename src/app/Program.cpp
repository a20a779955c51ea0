#include "app/Program.h"

#include "app/MessageBoxes.h"
#include "app/Navigator.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "app/SingleInstanceGuard.h"
#include "app/modHelp.h"

#include <QApplication>

namespace app {

int runProgram(Services &services, SingleInstanceGuard &guard)
{
    if (!guard.tryAcquire()) {
        services.boxes.information(nullptr, QStringLiteral("Application is already running"));
        modHelp::EndApplication();
        return 0;
    }

    // The program ends through EndApplication only, never because its last
    // window went away: windows come and go while the user navigates.
    QApplication::setQuitOnLastWindowClosed(false);
    services.random.seedFromClock();

    Navigator navigator(services);
    navigator.start();
    const int code = QApplication::exec();
    // Windows discarded by EndApplication are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace app

#include "app/Program.h"

#include "app/EndApplication.h"
#include "app/Navigator.h"
#include "app/SingleInstanceGuard.h"
#include "core/RandomSource.h"
#include "ui/access/AccessibleInterfaces.h"
#include "ui/access/HighContrast.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/Services.h"

#include <QApplication>

namespace app {

int runProgram(Services &services, SingleInstanceGuard &guard)
{
    // Before any window: a screen reader may ask about controls while they
    // are being made.
    ui::installAccessibleInterfaces();
    if (!guard.tryAcquire()) {
        services.boxes.information(
            nullptr, QCoreApplication::translate("Program", "Application is already running"));
        endApplication();
        return 0;
    }

    // The program ends through endApplication() only, never because its last
    // window went away: windows come and go while the user navigates.
    QApplication::setQuitOnLastWindowClosed(false);
    services.random.seedFromClock();
    ui::HighContrast::useStore(services.settings);

    Navigator navigator(services);
    navigator.start();
    const int code = QApplication::exec();
    // Windows discarded by endApplication() are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace app

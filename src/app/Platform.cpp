#include "app/Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace app {

void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // Qt tries the platforms in turn; xcb needs DISPLAY, which a Wayland
    // desktop sets for XWayland.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland;xcb"));
}

} // namespace app

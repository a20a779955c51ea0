#pragma once

namespace app {

// Chooses how the program talks to the desktop, before the QApplication is
// made: on a Wayland desktop as a Wayland client, with X11 (XWayland) as the
// fallback where the Wayland platform cannot start. An explicit
// QT_QPA_PLATFORM is left alone. A Wayland compositor places windows itself,
// so there they open where it puts them rather than centred.
void choosePlatform();

} // namespace app

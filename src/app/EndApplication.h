#pragma once

namespace app {

// Ends the program: discards every window that exists, ignoring any error,
// then ends the event loop with exit code 0. Safe to call from a handler of
// a window it discards: the windows disappear at once and are deleted once
// the handler has returned.
void endApplication();

} // namespace app

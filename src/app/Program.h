#pragma once

struct Services;
class SingleInstanceGuard;

namespace app {

// Runs the program from start-up to its end; returns the exit code. The
// QApplication must exist.
int runProgram(Services &services, SingleInstanceGuard &guard);

} // namespace app

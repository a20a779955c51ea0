#pragma once

#include <QByteArray>

// Qt ends a program with an abort when its windowing platform cannot start
// (no display, a display that does not answer, a platform plugin that is
// missing or fails), after several lines of its own. The program says it in
// one line instead and ends with exit code 1.
namespace app {

// Looks, before the application object exists, at what the platform needs:
// the plugin Qt would load, an X display set, a Wayland compositor to
// connect to. Empty when nothing is seen in the way; otherwise the line to
// print.
QByteArray platformProblem(int argc, char **argv);

// Made just before the application object: while the object is made, a
// platform that fails in a way the look beforehand did not foresee ends the
// program with one line and exit code 1 rather than Qt's abort. Messages
// logged meanwhile are held back, and passed on once the platform runs.
class PlatformStartWatch
{
public:
    PlatformStartWatch(int argc, char **argv);
    ~PlatformStartWatch();

    // Called once the application object exists: ends the watch. When the
    // platform has no screen to show windows on, prints the line and ends
    // the program with exit code 1.
    void platformRuns();

    PlatformStartWatch(const PlatformStartWatch &) = delete;
    PlatformStartWatch &operator=(const PlatformStartWatch &) = delete;
};

} // namespace app

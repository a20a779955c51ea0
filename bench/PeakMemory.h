#pragma once

#include <cstdio>
#include <cstring>

#include <unistd.h>

// Prints the process's peak resident memory (VmHWM) to stderr, in KiB.
inline void reportPeakMemory(const char *who)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::fprintf(stderr, "%s peak memory:%s", who, line + 6);
    }
    std::fclose(status);
}

// The window is on screen: report and end at once, leaving the tear-down
// out of the measurement.
[[noreturn]] inline void reportPeakMemoryAndEnd(const char *who)
{
    reportPeakMemory(who);
    std::fflush(stderr);
    _exit(0);
}

#pragma once

#include "core/Clock.h"
#include "core/RandomSource.h"
#include "links/SettingsStore.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/Services.h"
#include "ui/print/PrintDialogs.h"

// The real outside world of the windows: Qt's message boxes, a generator
// seeded from the clock, the system date and the per-user settings of the
// running program.
struct SystemServices {
    QtMessageBoxes boxes;
    ClockSeededRandom random;
    SystemClock clock;
    SettingsStore settings{SettingsStore::runningApplicationName()};
    QtPrintDialogs dialogs;
    Services services{boxes, random, clock, settings, dialogs};
};

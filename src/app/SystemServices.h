#pragma once

#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "links/SettingsStore.h"

// The real outside world of the windows: Qt's message boxes, a generator
// seeded from the clock, the system date and the per-user settings of the
// running program.
struct SystemServices {
    QtMessageBoxes boxes;
    ClockSeededRandom random;
    SystemClock clock;
    SettingsStore settings{SettingsStore::runningApplicationName()};
    Services services{boxes, random, clock, settings};
};

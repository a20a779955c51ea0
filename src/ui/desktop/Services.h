#pragma once

class Clock;
class MessageBoxes;
class PrintDialogs;
class RandomSource;
class SettingsStore;

// What the windows need from the world outside them. The program passes the
// real ones; tests pass fakes that answer boxes, fix draws and set the day.
struct Services {
    MessageBoxes &boxes;
    RandomSource &random;
    Clock &clock;
    SettingsStore &settings;
    PrintDialogs &dialogs;
};

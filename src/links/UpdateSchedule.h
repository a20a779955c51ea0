#pragma once

// When to remind the user to look for a newer version of the program: at a
// load of the main window, if the last reminder lies more than 14 days away
// from today, in either direction. The date of the last reminder is kept in
// the settings store, encoded (see SettingEncoding.h).

#include <QDate>
#include <QLocale>

class SettingsStore;

namespace links {

enum class ReminderStep {
    StartSchedule, // no date kept (or none that reads as a date): keep today, ask nothing
    StayQuiet,     // the last reminder is at most 14 days away
    Ask,           // ask, then keep today whatever the answer
};

ReminderStep reminderStep(QDate lastReminder, QDate today);

// The kept date; invalid when there is none or it does not read as a date.
// Two-digit years are taken in the century nearest to `today`.
QDate lastReminderDate(const SettingsStore &store, QDate today, const QLocale &locale = QLocale());
void setLastReminderDate(SettingsStore &store, QDate date, const QLocale &locale = QLocale());

} // namespace links

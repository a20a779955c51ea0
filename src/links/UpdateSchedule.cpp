/*
 * Decides, from the kept date of the last update reminder and today, whether to start the
 * schedule, stay quiet or ask. It reads and writes that date in the Settings section of the store.
 */
#include "links/UpdateSchedule.h"

#include "links/ReminderDate.h"
#include "links/SettingEncoding.h"
#include "links/SettingsStore.h"

namespace links {

namespace {

const QString kSection = QStringLiteral("Settings");

// A reminder comes when the last one is more than this many days away.
constexpr qint64 kQuietDays = 14;

// The key name is stored encoded, just like its value.
QString key()
{
    return encodeSetting(QStringLiteral("Duration"));
}

} // namespace

ReminderStep reminderStep(QDate lastReminder, QDate today)
{
    if (!lastReminder.isValid())
        return ReminderStep::StartSchedule;
    const qint64 days = today.daysTo(lastReminder);
    // days counts from today to the last reminder. A reminder 14 days earlier gives -14 and stays
    // quiet, while 15 days earlier gives -15 and asks; dates ahead count the same way.
    return days >= -kQuietDays && days <= kQuietDays ? ReminderStep::StayQuiet : ReminderStep::Ask;
}

QDate lastReminderDate(const SettingsStore &store, QDate today, const QLocale &locale)
{
    const QString stored = decodeSetting(store.value(kSection, key()));
    return dateFromSettingText(stored, locale, today);
}

void setLastReminderDate(SettingsStore &store, QDate date, const QLocale &locale)
{
    store.setValue(kSection, key(), encodeSetting(dateToSettingText(date, locale)));
}

} // namespace links

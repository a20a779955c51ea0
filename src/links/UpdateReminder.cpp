#include "app/modHelp.h"

#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Services.h"
#include "links/ReminderDate.h"
#include "links/SettingsStore.h"

namespace modHelp {

namespace {

const QString kSection = QStringLiteral("Settings");

// The two sentences are separated by a lone carriage return.
const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// A reminder comes when the last one is more than this many days away.
constexpr qint64 kQuietDays = 14;

void storeToday(Services &services, const QString &key)
{
    const QString today = links::dateToSettingText(services.clock.today(), QLocale());
    services.settings.setValue(kSection, key, EncodeSetting(today));
}

} // namespace

void CheckForUpdateReminder(Services &services)
{
    const QString key = EncodeSetting(QStringLiteral("Duration"));
    const QString stored = DecodeSetting(services.settings.value(kSection, key));
    const QDate today = services.clock.today();
    const QDate last = links::dateFromSettingText(stored, QLocale(), today);

    // First run, or a value that is not a date: start the schedule today.
    if (!last.isValid()) {
        storeToday(services, key);
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;

    const bool check = services.boxes.askYesNo(nullptr, kQuestion);
    storeToday(services, key);
    if (check)
        OpenDownloadWebPage();
}

} // namespace modHelp

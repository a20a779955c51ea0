/*
 * Decides from the clock's date and the stored date of the last reminder whether to stay quiet,
 * only start the schedule, or ask the user. When it asks, today's date is stored before the answer
 * is acted on, and Yes opens the download page.
 */
#include "ui/windows/UpdateReminder.h"

#include "core/Clock.h"
#include "links/UpdateSchedule.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/Services.h"
#include "ui/desktop/WebBrowser.h"

#include <QCoreApplication>

namespace ui {

void remindOfUpdate(Services &services)
{
    const QDate today = services.clock.today();
    const links::ReminderStep step =
        links::reminderStep(links::lastReminderDate(services.settings, today), today);
    if (step == links::ReminderStep::StayQuiet)
        return;
    if (step == links::ReminderStep::StartSchedule) {
        links::setLastReminderDate(services.settings, today);
        return;
    }
    // The two sentences are separated by a lone carriage return.
    const bool check = services.boxes.askYesNo(
        nullptr, QCoreApplication::translate("UpdateReminder",
                                             "There maybe an update to this software available\r"
                                             "Do you want to check for an update?"));
    // Stored whatever the answer, so a No restarts the wait just as a Yes does.
    links::setLastReminderDate(services.settings, today);
    if (check)
        openPage(links::WebPage::Download);
}

} // namespace ui

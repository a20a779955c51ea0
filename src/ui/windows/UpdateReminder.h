#pragma once

struct Services;

namespace ui {

// Asks, at most every 15 days, whether to look for a newer version, and on
// Yes opens the download page (see links/UpdateSchedule.h). The first step
// of every load of the main window, so the question comes before the window.
void remindOfUpdate(Services &services);

} // namespace ui

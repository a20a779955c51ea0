#pragma once

// Procedures shared by the windows.

#include <QString>
#include <QUrl>

struct Services;

namespace modHelp {

// Ends the program: discards every window that exists, ignoring any error,
// then ends the process with exit code 0. Safe to call from a handler of a
// window it discards: the windows disappear at once and are deleted once the
// handler has returned.
void EndApplication();

// Web page launchers. Each hands its page's fixed address to the desktop,
// which opens it in the user's browser; none waits or reports a failure.
void OpenHomePage();
void OpenHelpWebPage();
void OpenDownloadWebPage();
void OpenDonatePage();
void OpenFullyBrandedPage();
void OpenCoBrandPage();
void OpenSoftwaresPage();

// The address of a page of the project's web site, by its page key.
QUrl pageAddress(const QString &pageKey);
// The host of the project's web site.
QString webHost();

// The character shift applied to every key and value of the settings store.
QString EncodeSetting(const QString &text);
QString DecodeSetting(const QString &text);

// Asks, at most every 15 days, whether to look for a newer version.
void CheckForUpdateReminder(Services &services);

} // namespace modHelp

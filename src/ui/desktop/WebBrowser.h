#pragma once

#include "links/WebPages.h"

class QUrl;

namespace ui {

// Hands an address to the desktop, which opens it in the user's browser.
// Every web page the program opens goes through here. Nothing waits for the
// browser. An address longer than the launcher takes
// (links::kLongestWebAddress) is not handed over. The address never reaches
// standard error or a log, even where the desktop would report a failure
// with it: a referral carries names and e-mail addresses. False when the
// browser could not be started.
bool openWebAddress(const QUrl &address);

// Opens one of the site's fixed pages; a failure goes unreported.
void openPage(links::WebPage page);

} // namespace ui

#pragma once

#include "links/WebPages.h"

class QUrl;

namespace ui {

// Hands an address to the desktop, which opens it in the user's browser.
// Every web page the program opens goes through here. Nothing waits for the
// browser, and a failure to start one is not reported.
void openWebAddress(const QUrl &address);

void openPage(links::WebPage page);

} // namespace ui

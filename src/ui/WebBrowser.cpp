/*
 * Both functions hand addresses to QDesktopServices; openPage looks up the page's address first.
 */
#include "ui/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void openWebAddress(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void openPage(links::WebPage page)
{
    openWebAddress(links::pageAddress(page));
}

} // namespace ui

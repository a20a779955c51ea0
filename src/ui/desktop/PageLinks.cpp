/*
 * Ties a link label's click or a command's trigger to opening one fixed page; the page is captured
 * by value.
 */
#include "ui/desktop/PageLinks.h"

#include "ui/desktop/WebBrowser.h"
#include "ui/widgets/LinkLabel.h"

#include <QAction>

namespace ui {

void linkToPage(LinkLabel *link, links::WebPage page)
{
    QObject::connect(link, &LinkLabel::clicked, link, [page] { openPage(page); });
}

void linkToPage(QAction *command, links::WebPage page)
{
    QObject::connect(command, &QAction::triggered, command, [page] { openPage(page); });
}

} // namespace ui

#pragma once

#include "links/WebPages.h"

class LinkLabel;
class QAction;

namespace ui {

// Makes a link label or a menu command open a page of the project's web
// site, one click one page. Each window links its own controls.
void linkToPage(LinkLabel *link, links::WebPage page);
void linkToPage(QAction *command, links::WebPage page);

} // namespace ui

#pragma once

class QWidget;

namespace ui {

// Connects every link label and menu command of `window` to the web page it
// opens, one click one page. Which control opens which page is one table,
// in PageLinks.cpp.
void connectPageLinks(QWidget *window);

} // namespace ui

/*
 * Wires the named link labels and menu actions of a window to the routines that open the web
 * site's pages. connectPageLinks walks a fixed table and skips rows tied to another window by
 * object name. For each remaining row it connects the control found by that name, trying a
 * LinkLabel before a QAction.
 */
#include "links/PageLinks.h"

#include "app/modHelp.h"
#include "ui/LinkLabel.h"

#include <QAction>
#include <QWidget>

namespace links {

namespace {

struct PageLink {
    const char *window;  // the window's object name; nullptr for every window
    const char *control; // a LinkLabel or a QAction
    void (*open)();
};

// Rows with a null window apply to any window passed in. lblCobrand has rows for both frmMain and
// frmAbout, so it opens the co-brand page in either window.
constexpr PageLink kPageLinks[] = {
    {nullptr, "Label61", modHelp::OpenHomePage},
    {nullptr, "mnuVisit", modHelp::OpenHomePage},
    {"frmAbout", "lblHomePage", modHelp::OpenHomePage},
    {nullptr, "mnuOnline", modHelp::OpenHelpWebPage},
    {nullptr, "mnuUpdate", modHelp::OpenDownloadWebPage},
    {nullptr, "mnuDonate", modHelp::OpenDonatePage},
    {nullptr, "lblFullBrand", modHelp::OpenFullyBrandedPage},
    {nullptr, "mm", modHelp::OpenFullyBrandedPage},
    {"frmAbout", "Label3", modHelp::OpenFullyBrandedPage},
    {"frmMain", "lblCobrand", modHelp::OpenCoBrandPage},
    {"frmAbout", "lblCobrand", modHelp::OpenCoBrandPage},
    {"frmFarewell", "lblGoToHome", modHelp::OpenSoftwaresPage},
};

} // namespace

void connectPageLinks(QWidget *window)
{
    for (const PageLink &link : kPageLinks) {
        // A row tied to a window is used only when the window's object name matches it exactly.
        if (link.window && window->objectName() != QLatin1String(link.window))
            continue;
        const QString name = QString::fromLatin1(link.control);
        // findChild searches all descendants and takes the first match, and a name matching
        // neither kind connects nothing. Because the control is the context, Qt drops the
        // connection when the control is destroyed.
        if (auto *label = window->findChild<LinkLabel *>(name))
            QObject::connect(label, &LinkLabel::clicked, label, link.open);
        else if (auto *action = window->findChild<QAction *>(name))
            QObject::connect(action, &QAction::triggered, action, link.open);
    }
}

} // namespace links

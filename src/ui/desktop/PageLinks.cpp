#include "ui/desktop/PageLinks.h"

#include "ui/widgets/LinkLabel.h"
#include "ui/desktop/WebBrowser.h"

#include <QAction>
#include <QWidget>

namespace ui {

namespace {

using links::WebPage;

struct PageLink {
    const char *window;  // the window's object name; nullptr for every window
    const char *control; // a LinkLabel or a QAction
    WebPage page;
};

constexpr PageLink kPageLinks[] = {
    {nullptr, "Label61", WebPage::Home},
    {nullptr, "mnuVisit", WebPage::Home},
    {"frmAbout", "lblHomePage", WebPage::Home},
    {nullptr, "mnuOnline", WebPage::OnlineHelp},
    {nullptr, "mnuUpdate", WebPage::Download},
    {nullptr, "mnuDonate", WebPage::Donate},
    {nullptr, "lblFullBrand", WebPage::FullyBranded},
    {nullptr, "mm", WebPage::FullyBranded},
    {"frmAbout", "Label3", WebPage::FullyBranded},
    {"frmMain", "lblCobrand", WebPage::CoBrand},
    {"frmAbout", "lblCobrand", WebPage::CoBrand},
    {"frmFarewell", "lblGoToHome", WebPage::OtherSoftware},
};

} // namespace

void connectPageLinks(QWidget *window)
{
    for (const PageLink &link : kPageLinks) {
        if (link.window && window->objectName() != QLatin1String(link.window))
            continue;
        const QString name = QString::fromLatin1(link.control);
        const WebPage page = link.page;
        const auto open = [page] { openPage(page); };
        if (auto *label = window->findChild<LinkLabel *>(name))
            QObject::connect(label, &LinkLabel::clicked, label, open);
        else if (auto *action = window->findChild<QAction *>(name))
            QObject::connect(action, &QAction::triggered, action, open);
    }
}

} // namespace ui

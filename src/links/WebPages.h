#pragma once

// The pages of the project's web site the program opens, and their addresses.

#include <QString>
#include <QUrl>

namespace links {

enum class WebPage {
    Home,
    OnlineHelp,
    Download,
    Donate,
    FullyBranded,
    CoBrand,
    OtherSoftware,
    ReferAFriend,
};

// The host of the project's web site, set at build time.
QString webHost();

// http://<host>/zantor-free-reflexology-chart/ssd.php?page=<the page's key>
QUrl pageAddress(WebPage page);

// The folder of the program on the web site.
QString programFolderAddress();

} // namespace links

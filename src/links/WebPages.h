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

// The longest address, in characters of its encoded form, the program hands
// to the browser launcher. The launcher passes it on as one command-line
// argument, which the system bounds at 128 KiB; browsers take less.
constexpr qsizetype kLongestWebAddress = 65536;

} // namespace links

/*
 * Builds the addresses of the web site's pages. Each is an http address on the build-time host,
 * with the fixed folder and script plus a page parameter whose value keyOf picks for each WebPage.
 */
#include "links/WebPages.h"

#include <QUrlQuery>

namespace links {

namespace {

constexpr auto kFolder = "/zantor-free-reflexology-chart/";
constexpr auto kScript = "ssd.php";

// ReferAFriend breaks out to the final return, which also serves any value outside the listed
// enumerators.
QString keyOf(WebPage page)
{
    switch (page) {
    case WebPage::Home:
        return QStringLiteral("home-page");
    case WebPage::OnlineHelp:
        return QStringLiteral("help-web-page");
    case WebPage::Download:
        return QStringLiteral("download-web-page");
    case WebPage::Donate:
        return QStringLiteral("donate");
    case WebPage::FullyBranded:
        return QStringLiteral("fully-branded");
    case WebPage::CoBrand:
        return QStringLiteral("co-brand");
    case WebPage::OtherSoftware:
        return QStringLiteral("vozezideridovider");
    case WebPage::ReferAFriend:
        break;
    }
    return QStringLiteral("kovra-refer-a-friend");
}

} // namespace

QString webHost()
{
    return QStringLiteral(ZANTOR_WEB_HOST);
}

QUrl pageAddress(WebPage page)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(webHost());
    url.setPath(QLatin1String(kFolder) + QLatin1String(kScript));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), keyOf(page));
    url.setQuery(query);
    return url;
}

QString programFolderAddress()
{
    // This uses the same host and folder as pageAddress, without the script or query, and ends
    // with a slash.
    return QStringLiteral("http://") + webHost() + QLatin1String(kFolder);
}

} // namespace links

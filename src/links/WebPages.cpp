#include "app/modHelp.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace modHelp {

namespace {

constexpr auto kScriptPath = "/zantor-free-reflexology-chart/ssd.php";

void openPage(const char *pageKey)
{
    // The desktop's handler for http addresses opens it; its answer is not
    // examined and nothing is reported.
    QDesktopServices::openUrl(pageAddress(QString::fromLatin1(pageKey)));
}

} // namespace

QString webHost()
{
    return QStringLiteral(ZANTOR_WEB_HOST);
}

QUrl pageAddress(const QString &pageKey)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(webHost());
    url.setPath(QLatin1String(kScriptPath));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), pageKey);
    url.setQuery(query);
    return url;
}

void OpenHomePage() { openPage("home-page"); }
void OpenHelpWebPage() { openPage("help-web-page"); }
void OpenDownloadWebPage() { openPage("download-web-page"); }
void OpenDonatePage() { openPage("donate"); }
void OpenFullyBrandedPage() { openPage("fully-branded"); }
void OpenCoBrandPage() { openPage("co-brand"); }
void OpenSoftwaresPage() { openPage("vozezideridovider"); }

} // namespace modHelp

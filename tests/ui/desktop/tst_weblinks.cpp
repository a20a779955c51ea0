// Which control opens which page of the project's web site, in every window
// that has it: the exact address handed to the desktop, one click one page.

#define QTEST_QPA_MOUSE_HANDLING // clicks land on whatever lies in front

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/desktop/WebBrowser.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QPushButton>

using links::WebPage;

Q_DECLARE_METATYPE(WebPage)

namespace {

// Builds the address expected for a page key by appending the key to the fixed script address, so
// the key "donate" gives an address ending in "?page=donate". ZANTOR_WEB_HOST is pasted between
// two string literals, so the macro has to expand to a string literal itself.
QString pageAddress(const QString &key)
{
    return QStringLiteral("http://" ZANTOR_WEB_HOST "/zantor-free-reflexology-chart/ssd.php?page=") + key;
}

} // namespace

// Each row opens one window, activates one control and then reads what m_browser recorded. The
// opened list is emptied in init, so a row counts only the pages it opened itself.
class TestWebLinks : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlOpensItsPage_data();
    void controlOpensItsPage();
    void everyClickOpensThePageAgain();
    void pagesHaveTheirAddresses_data();
    void pagesHaveTheirAddresses();

private:
    // Shows the window with the given designed name and returns it once it is exposed, or null if
    // it never is. "frmMain" and "frmDisplay" come through the program's own start, "frmAbout" is
    // built here, and any other name falls through to the farewell window, which is also built
    // here and owned by m_window.
    QWidget *windowNamed(const QString &name, double promotionDraw);

    // Every address handed to the desktop during a row lands in opened, in order; the tests count
    // its entries and compare them.
    Browser m_browser;
    // Keeps the About or Farewell window alive until cleanup. The main and display windows are
    // reached through mainWindow() and resultWindow() and are not held here.
    std::unique_ptr<QWidget> m_window;
};

void TestWebLinks::init()
{
    // Cleared before the base init, so nothing opened by an earlier row is counted in this one.
    m_browser.opened.clear();
    ProgramTest::init();
}

void TestWebLinks::cleanup()
{
    m_window.reset();
    ProgramTest::cleanup();
}

QWidget *TestWebLinks::windowNamed(const QString &name, double promotionDraw)
{
    QWidget *window = nullptr;
    if (name == QLatin1String("frmMain") || name == QLatin1String("frmDisplay")) {
        // The draw is queued before start so the program finds it when it sets up the main window.
        // The rows use 0.5 for the usual layout and 0.0 to bring the co-brand label to the front.
        fakes().random.draws = {promotionDraw};
        start();
        window = mainWindow();
        if (name == QLatin1String("frmDisplay")) {
            // The display window is reached the way a user reaches it: pressing the technique
            // button on the main window and letting events settle before asking for the result
            // window.
            control<QPushButton>(mainWindow(), "cmdGetMessageTechnique")->click();
            settle();
            window = resultWindow();
        }
    } else if (name == QLatin1String("frmAbout")) {
        m_window = std::make_unique<AboutDialog>();
        window = m_window.get();
    } else {
        m_window = std::make_unique<FarewellWindow>(fakes().services);
        window = m_window.get();
    }
    window->show();
    // Returns null instead of an unexposed window, so the caller's QVERIFY fails before anything
    // is clicked off screen.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void TestWebLinks::controlOpensItsPage_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::addColumn<double>("promotionDraw"); // r = 0 puts the co-brand label in front

    // The main and display windows carry the same six controls, so each is listed once per window,
    // which makes twelve rows.
    for (const char *window : {"frmMain", "frmDisplay"}) {
        QTest::addRow("%s banner", window) << window << "Label61" << "home-page" << 0.5;
        QTest::addRow("%s Visit Us Online", window) << window << "mnuVisit" << "home-page" << 0.5;
        QTest::addRow("%s Online Help", window) << window << "mnuOnline" << "help-web-page" << 0.5;
        QTest::addRow("%s Check for Software Update", window) << window << "mnuUpdate" << "download-web-page" << 0.5;
        QTest::addRow("%s Donate", window) << window << "mnuDonate" << "donate" << 0.5;
        QTest::addRow("%s full brand label", window) << window << "lblFullBrand" << "fully-branded" << 0.5;
    }
    QTest::newRow("frmMain co-brand label in front") << "frmMain" << "lblCobrand" << "co-brand" << 0.0;
    QTest::newRow("frmAbout home page link") << "frmAbout" << "lblHomePage" << "home-page" << 0.0;
    QTest::newRow("frmAbout promotional paragraph") << "frmAbout" << "Label3" << "fully-branded" << 0.0;
    QTest::newRow("frmAbout co-brand link") << "frmAbout" << "lblCobrand" << "co-brand" << 0.0;
    QTest::newRow("frmFarewell discussion board box") << "frmFarewell" << "Check1" << "home-page" << 0.0;
    QTest::newRow("frmFarewell other software") << "frmFarewell" << "lblGoToHome" << "vozezideridovider" << 0.0;
}

void TestWebLinks::controlOpensItsPage()
{
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(double, promotionDraw);

    QWidget *window = windowNamed(windowName, promotionDraw);
    QVERIFY(window);
    // Menu entries are QActions rather than widgets and have no place to click, so they are
    // triggered directly; every other control is clicked.
    if (auto *action = window->findChild<QAction *>(control)) {
        action->trigger();
    } else {
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        // Clicked where the user sees it: the control must be the one in front.
        const QPoint centre = widget->mapTo(window, widget->rect().center());
        // If another widget covers the control's centre, the click would land on that widget. The
        // row fails here instead of later, on a wrong page.
        QCOMPARE(window->childAt(centre), widget);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    }
    // Exactly one address: a control that opens no page or two pages fails before its address is
    // compared.
    QCOMPARE(m_browser.opened.size(), 1);
    QCOMPARE(m_browser.opened.first().toString(QUrl::FullyEncoded), pageAddress(page));
    // The program stays where it was.
    QVERIFY(window->isVisible());
    // The lookup is repeated because only the farewell box "Check1" is a QCheckBox. For every
    // other row the cast yields null and nothing more is checked.
    if (auto *box = qobject_cast<QCheckBox *>(window->findChild<QWidget *>(control)))
        QVERIFY(!box->isChecked()); // the check mark is cleared again
}

void TestWebLinks::everyClickOpensThePageAgain()
{
    QWidget *window = windowNamed(QStringLiteral("frmMain"), 0.5);
    QVERIFY(window);
    auto *banner = window->findChild<LinkLabel *>(QStringLiteral("Label61"));
    // Both clicks must open the page. A banner that opened only on its first click would leave a
    // single entry.
    QTest::mouseClick(banner, Qt::LeftButton);
    QTest::mouseClick(banner, Qt::LeftButton);
    QCOMPARE(m_browser.opened.size(), 2);
    QCOMPARE(m_browser.opened[0], m_browser.opened[1]);
}

void TestWebLinks::pagesHaveTheirAddresses_data()
{
    QTest::addColumn<WebPage>("page");
    QTest::addColumn<QString>("key");

    // Each page is paired with the key its query must carry. ReferAFriend has no control in the
    // rows above, so it is checked only here.
    QTest::newRow("home page") << WebPage::Home << "home-page";
    QTest::newRow("online help") << WebPage::OnlineHelp << "help-web-page";
    QTest::newRow("download") << WebPage::Download << "download-web-page";
    QTest::newRow("donate") << WebPage::Donate << "donate";
    QTest::newRow("fully branded edition") << WebPage::FullyBranded << "fully-branded";
    QTest::newRow("co-brand") << WebPage::CoBrand << "co-brand";
    QTest::newRow("other software") << WebPage::OtherSoftware << "vozezideridovider";
    QTest::newRow("refer a friend") << WebPage::ReferAFriend << "kovra-refer-a-friend";
}

void TestWebLinks::pagesHaveTheirAddresses()
{
    QFETCH(WebPage, page);
    QFETCH(QString, key);

    // openPage is called with no window at all. The address is then compared part by part, so a
    // failing row names the wrong part (scheme, host, path or query) rather than the whole string.
    ui::openPage(page);
    QCOMPARE(m_browser.opened.size(), 1);
    const QUrl url = m_browser.opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), QStringLiteral(ZANTOR_WEB_HOST));
    QCOMPARE(url.path(), QStringLiteral("/zantor-free-reflexology-chart/ssd.php"));
    QCOMPARE(url.query(), QStringLiteral("page=") + key);
}

ZANTOR_TEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"

// The exit window: its load, the refer-a-friend form (placeholders, the
// refused blank, the checks in order, the address it opens) and how it ends
// the program.

#include "TestMain.h"
#include "Browser.h"
#include "TestServices.h"

#include "links/FarewellAppeals.h"
#include "links/Referral.h"
#include "ui/frmFarewell.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrlQuery>


namespace {

// The five typed values and taf6, read back from the address.
QStringList parameters(const QUrl &url)
{
    // Reads taf1 to taf6 fully decoded, so each value can be compared with the raw typed text
    // however the address escaped it. A missing key yields an empty string in its place, so the
    // list always has six entries.
    const QUrlQuery query(url);
    QStringList values;
    for (int i = 1; i <= 6; ++i)
        values << query.queryItemValue(QStringLiteral("taf%1").arg(i), QUrl::FullyDecoded);
    return values;
}

} // namespace

// Each test builds a new window through show() on a new set of fakes. The window is destroyed in
// cleanup, so every row starts from a window exactly as it loads.
class TestFarewell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void checks_data();
    void checks();
    void addressCarriesExactlyWhatWasTyped_data();
    void addressCarriesExactlyWhatWasTyped();
    void placeholders();
    void blankRefusedInEmailBoxes_data();
    void blankRefusedInEmailBoxes();
    void messageBoxStaysOutOfReach();
    void closeBoxEndsTheProgram();

private:
    // Returns null if the window is never exposed; callers turn that into a failure with QVERIFY.
    frmFarewell *show(double draw = 0.0);

    Browser m_browser;
    std::unique_ptr<TestServices> m_fakes;
    // Owned here so that cleanup deletes it; closeBoxEndsTheProgram gives up ownership because the
    // program deletes the window itself.
    std::unique_ptr<frmFarewell> m_window;
};

void TestFarewell::init()
{
    // The browser is a member that outlives each test, so its record of opened addresses has to be
    // emptied by hand.
    m_browser.opened.clear();
    m_fakes = std::make_unique<TestServices>();
}

void TestFarewell::cleanup()
{
    m_window.reset();
}

frmFarewell *TestFarewell::show(double draw)
{
    // The draw is set before the window is built, because load reads the appeal as soon as the
    // window is shown.
    m_fakes->random.draws = {draw};
    m_window = std::make_unique<frmFarewell>(m_fakes->services);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window.get() : nullptr;
}

void TestFarewell::load_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("appeal");

    // The appeal index is the draw times four, rounded down: 0.2499 * 4 = 0.9996 gives 0, 0.25
    // gives 1, and 0.9999999 * 4 = 3.9999996 gives 3. The four appeals therefore split [0, 1) into
    // equal quarters.
    QTest::newRow("r = 0: appeal 0") << 0.0 << 0;
    QTest::newRow("just under 1/4: appeal 0") << 0.2499 << 0;
    QTest::newRow("1/4: appeal 1") << 0.25 << 1;
    QTest::newRow("1/2: appeal 2") << 0.5 << 2;
    QTest::newRow("3/4: appeal 3") << 0.75 << 3;
    QTest::newRow("largest draw: appeal 3") << 0.9999999 << 3;
}

void TestFarewell::load()
{
    QFETCH(double, draw);
    QFETCH(int, appeal);

    frmFarewell *window = show(draw);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));
    QCOMPARE(window->lblFarewellCaption->text(), QStringLiteral("Zantor Reflexology v1.95"));
    QCOMPARE(m_fakes->random.seeds, 1); // seeded from the clock at load
    // The appeal entry is taken as a pointer and a length, so the comparison uses exactly its size
    // in characters.
    const auto text = links::kFarewellAppeals[size_t(appeal)];
    QCOMPARE(window->Label2->text(), QString::fromLatin1(text.data(), qsizetype(text.size())));
    QVERIFY(!window->picFarewellIcon->picture().isNull());
    // The window must stay above other windows and must appear without taking focus.
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
}

void TestFarewell::checks_data()
{
    QTest::addColumn<QStringList>("typed"); // name, e-mail, friend's name, friend's e-mail; "-" leaves the placeholder
    QTest::addColumn<QString>("message");   // "" when the referral is sent

    const QString sent;
    // With every placeholder left in place, the address-form message comes rather than the
    // distinct one. The two e-mail placeholders therefore differ from each other and fail the
    // address-form check, which runs before the name checks.
    QTest::newRow("every box still showing its placeholder")
        << QStringList{"-", "-", "-", "-"} << "Please Enter Proper Email Address";
    QTest::newRow("the same address twice comes first")
        << QStringList{"-", "ann@example.org", "-", "ann@example.org"} << "Please Enter Distinct Email Addresses";
    // Two empty addresses count as equal, so the distinct check fires before the missing @ is
    // noticed.
    QTest::newRow("both addresses empty are the same")
        << QStringList{"Ann", "", "Bob", ""} << "Please Enter Distinct Email Addresses";
    QTest::newRow("no @ in the friend's address")
        << QStringList{"Ann", "ann@example.org", "Bob", "bob.example.org"} << "Please Enter Proper Email Address";
    QTest::newRow("no dot in the user's address")
        << QStringList{"Ann", "ann@example", "Bob", "bob@example.org"} << "Please Enter Proper Email Address";
    // A name that is the placeholder, is empty or holds only blanks gets the same message in all
    // three cases.
    QTest::newRow("name left as placeholder")
        << QStringList{"-", "ann@example.org", "Bob", "bob@example.org"} << "Please Enter Your Name";
    QTest::newRow("name emptied")
        << QStringList{"", "ann@example.org", "Bob", "bob@example.org"} << "Please Enter Your Name";
    QTest::newRow("name of blanks only")
        << QStringList{"   ", "ann@example.org", "Bob", "bob@example.org"} << "Please Enter Your Name";
    QTest::newRow("friend's name left as placeholder")
        << QStringList{"Ann", "ann@example.org", "-", "bob@example.org"} << "Please Enter Your Friend's Name";
    QTest::newRow("complete") << QStringList{"Ann", "ann@example.org", "Bob", "bob@example.org"} << sent;
}

void TestFarewell::checks()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);

    frmFarewell *window = show();
    QVERIFY(window);
    // The boxes follow the order of the typed column. A "-" skips setText, so that box keeps what
    // the window put there at load.
    QLineEdit *boxes[] = {window->txtName, window->txtEmail, window->txtFriendName, window->txtFriendEmail};
    for (int i = 0; i < 4; ++i) {
        if (typed[i] != QLatin1String("-"))
            boxes[i]->setText(typed[i]);
    }
    // The snapshot is taken after typing, so the end check proves that a submit, whether passed or
    // refused, changes no box.
    QStringList before;
    for (QLineEdit *box : boxes)
        before << box->text();

    QTest::mouseClick(window->cmdSubmit, Qt::LeftButton);
    // An empty expected message means the referral is sent: no message box appears and exactly one
    // address is opened.
    if (message.isEmpty()) {
        QCOMPARE(m_fakes->boxes.shown.size(), 0);
        QCOMPARE(m_browser.opened.size(), 1);
        // The message typed nowhere: the hidden box's own text goes.
        QCOMPARE(parameters(m_browser.opened.first()).value(2), QStringLiteral("Your Message\r\n"));
    } else {
        // A refused submit shows exactly one critical box with the expected text and opens no
        // address.
        QCOMPARE(m_fakes->boxes.shown.size(), 1);
        QCOMPARE(m_fakes->boxes.shown.first().kind, QStringLiteral("critical"));
        QCOMPARE(m_fakes->boxes.shown.first().text, message);
        QCOMPARE(m_browser.opened.size(), 0);
    }
    // The window stays, and so does everything typed.
    QVERIFY(window->isVisible());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(boxes[i]->text(), before[i]);
}

void TestFarewell::addressCarriesExactlyWhatWasTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");

    QTest::newRow("plain") << "Ann" << "ann@example.org" << "Try it" << "Bob" << "bob@example.org";
    // Each value holds characters that act as delimiters in a query (&, =, #, + and ?).
    // "x&taf1=forged" must stay inside taf3 and must not add a second taf1.
    QTest::newRow("query delimiters")
        << "Ann & Co=1#top+2" << "a+b@example.org" << "x&taf1=forged" << "Bob?" << "b#c@example.org";
    QTest::newRow("line breaks and tabs")
        << "Ann\tSmith" << "ann@example.org" << "line one\r\nline two\r\n" << "Bob" << "bob@example.org";
    // Percent signs must arrive as typed, so "%20%26" must not be treated as already escaped and
    // decoded.
    QTest::newRow("percent signs") << "100%" << "a%40b@example.org" << "%20%26" << "%" << "bob@example.org";
    // Non-ASCII text, including an emoji outside the Basic Multilingual Plane, must survive the
    // trip through the address unchanged.
    QTest::newRow("beyond ASCII")
        << QStringLiteral("Zoë Ångström") << QStringLiteral("zoë@exämple.org")
        << QStringLiteral("日本語のメッセージ 😊") << QStringLiteral("Мария") << "maria@example.org";
    QTest::newRow("slashes and quotes") << "a/b\\c" << "x@y.z" << "\"quoted\" 'single'" << "<b>" << "p@q.r";
}

void TestFarewell::addressCarriesExactlyWhatWasTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);

    frmFarewell *window = show();
    QVERIFY(window);
    window->txtName->setText(name);
    window->txtEmail->setText(email);
    // The message box is set directly because a user cannot reach it by Tab or by sight.
    window->txtMessage->setText(message);
    window->txtFriendName->setText(friendName);
    window->txtFriendEmail->setText(friendEmail);
    QTest::mouseClick(window->cmdSubmit, Qt::LeftButton);

    QCOMPARE(m_fakes->boxes.shown.size(), 0);
    QCOMPARE(m_browser.opened.size(), 1);
    const QUrl url = m_browser.opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), QStringLiteral(ZANTOR_WEB_HOST));
    QCOMPARE(url.path(), QStringLiteral("/zantor-free-reflexology-chart/ssd.php"));
    // The parameters in their order, each value exactly as typed.
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys << item.first;
    // The key order is fixed, with page first and then taf1 to taf6. A value escaped badly enough
    // to split would show up here as an extra key.
    QCOMPARE(keys, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("page")), QStringLiteral("kovra-refer-a-friend"));
    // taf6 is always the fixed site address and never anything typed.
    QCOMPARE(parameters(url), (QStringList{name, email, message, friendName, friendEmail,
                                           QStringLiteral("http://" ZANTOR_WEB_HOST "/zantor-free-reflexology-chart/")}));
    // What the browser is handed parses back the same way.
    QCOMPARE(parameters(QUrl::fromEncoded(url.toEncoded())), parameters(url));
}

void TestFarewell::placeholders()
{
    frmFarewell *window = show();
    QVERIFY(window);
    // The window is shown without activation, so it has to be activated by hand before key clicks
    // can move focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Starting at Check1, two Tabs must reach txtName through cmdClose, which pins that part of
    // the Tab order.
    window->Check1->setFocus(Qt::TabFocusReason);

    // Tab into a box that shows its placeholder: it empties.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // cmdClose
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // txtName
    QCOMPARE(QApplication::focusWidget(), window->txtName);
    QCOMPARE(window->txtName->text(), QString());
    // Left empty (or blank), the placeholder comes back.
    QTest::keyClicks(window->txtName, QStringLiteral("  "));
    QTest::keyClick(window->txtName, Qt::Key_Tab);
    QCOMPARE(window->txtName->text(), QStringLiteral("Your Name"));
    QCOMPARE(QApplication::focusWidget(), window->txtEmail);
    QCOMPARE(window->txtEmail->text(), QString());
    // Typed text stays.
    QTest::keyClicks(window->txtEmail, QStringLiteral("ann@example.org"));
    QTest::keyClick(window->txtEmail, Qt::Key_Tab);
    QCOMPARE(window->txtEmail->text(), QStringLiteral("ann@example.org"));
    // And a box whose text is not its placeholder is not emptied.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(window->txtEmail->text(), QStringLiteral("ann@example.org"));
}

void TestFarewell::blankRefusedInEmailBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("user's e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

// A space typed into either e-mail box is refused as it is typed. The key is dropped and one
// critical message is shown, while the keys typed after it still go in.
void TestFarewell::blankRefusedInEmailBoxes()
{
    QFETCH(QString, box);
    frmFarewell *window = show();
    QVERIFY(window);
    auto *edit = window->findChild<QLineEdit *>(box);
    // The box is cleared first so that no placeholder sits in front of the typed text, which keeps
    // the whole-text comparison exact.
    edit->setText(QString());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ann"));
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClicks(edit, QStringLiteral("@example.org"));
    QCOMPARE(edit->text(), QStringLiteral("ann@example.org"));
    // One refused space gives exactly one message.
    QCOMPARE(m_fakes->boxes.shown.size(), 1);
    QCOMPARE(m_fakes->boxes.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(m_fakes->boxes.shown.first().text, QStringLiteral("Email Address Cannot Contain Space"));
    // Blanks elsewhere are welcome.
    window->txtName->setFocus();
    // endsWith is used because the name box may still hold earlier text. Its spaces are kept and
    // raise no second message.
    QTest::keyClicks(window->txtName, QStringLiteral(" a b"));
    QVERIFY(window->txtName->text().endsWith(QLatin1String(" a b")));
    QCOMPARE(m_fakes->boxes.shown.size(), 1);
}

void TestFarewell::messageBoxStaysOutOfReach()
{
    frmFarewell *window = show();
    QVERIFY(window);
    // Below the panel's visible area and out of the Tab order.
    QVERIFY(window->txtMessage->y() >= window->Frame2->height());
    QCOMPARE(window->txtMessage->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->txtMessage->text(), QStringLiteral("Your Message\r\n"));
}

void TestFarewell::closeBoxEndsTheProgram()
{
    frmFarewell *window = show();
    QVERIFY(window);
    // The QPointer turns null once the window is deleted, which is how the last check sees the
    // deletion.
    QPointer<frmFarewell> watched = window;
    (void)m_window.release(); // the program deletes it
    // The close is queued, so it runs only once exec has started the event loop.
    QTimer::singleShot(0, window, [window] { window->close(); }); // as the close box does
    // If closing never ends the loop, this exits with 99 after five seconds, so the comparison
    // with 0 fails instead of the test hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // Runs any deleteLater posted while the window was closing, so the window's deletion can be
    // checked right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched);
}

ZANTOR_TEST_MAIN(TestFarewell)
#include "tst_farewell.moc"

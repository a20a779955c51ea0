// The exit window: its load, the refer-a-friend form (placeholders, the
// refused blank, the checks in order, the address it opens) and how it ends
// the program.

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "links/FarewellAppeals.h"
#include "links/Referral.h"
#include "ui/desktop/WebBrowser.h"
#include "ui/widgets/CrLfTextEdit.h"
#include "ui/widgets/PictureFrame.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QUrlQuery>


namespace {

// The five typed values and taf6, read back from the address.
QStringList parameters(const QUrl &url)
{
    // Builds the query once and reads taf1 to taf6 in turn, fully decoded so percent escapes come
    // back as the characters typed; a key that is absent reads as an empty string, so the list
    // always has six entries and index 2 is taf3.
    const QUrlQuery query(url);
    QStringList values;
    for (int i = 1; i <= 6; ++i)
        values << query.queryItemValue(QStringLiteral("taf%1").arg(i), QUrl::FullyDecoded);
    return values;
}

// Every message logged while one lives.
class LogCapture
{
public:
    // Installs record as the handler and keeps the one it replaced, which the destructor puts
    // back; only messages logged between the two reach the list, and the constructor does not
    // empty it, so callers clear it first.
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::record); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    // Static, because record is a plain function pointer with no object through which it could
    // reach a member.
    static inline QStringList messages;

private:
    // Keeps only the text, dropping type and context, and does not pass the message on to the
    // previous handler.
    static void record(QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; }
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Each test builds its own window through show(); m_browser records the addresses handed to it,
// init empties that record and cleanup destroys the window.
class TestFarewell : public ProgramTest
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
    void inputBeyondALimitIsCutWithANotice_data();
    void inputBeyondALimitIsCutWithANotice();
    void referralAtTheLimitsOpens();
    void browserThatCannotStartIsReportedWithoutPersonalData();
    void addressLongerThanTheLauncherTakesIsNotHandedOver();

private:
    // The draw is the one random value queued for the window's load; null comes back when the
    // window is never exposed, so every caller checks it with QVERIFY before use.
    FarewellWindow *show(double draw = 0.0);

    // Registered as the handler for http addresses (see the re-registration in the browser test),
    // so opened lists every address handed over.
    Browser m_browser;
    std::unique_ptr<FarewellWindow> m_window;
};

void TestFarewell::init()
{
    // Emptied before the base init so each row starts with nothing opened; otherwise counts such
    // as size() == 1 would carry over from earlier rows.
    m_browser.opened.clear();
    ProgramTest::init();
}

void TestFarewell::cleanup()
{
    // The window is destroyed first, so it is gone before the base class's cleanup runs.
    m_window.reset();
    ProgramTest::cleanup();
}

FarewellWindow *TestFarewell::show(double draw)
{
    // Exactly one draw is queued; tests that pass nothing load with 0.0, which picks appeal 0.
    fakes().random.draws = {draw};
    m_window = std::make_unique<FarewellWindow>(fakes().services);
    m_window->show();
    // qWaitForWindowExposed returns false when it times out, which turns into the null result.
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window.get() : nullptr;
}

void TestFarewell::load_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("appeal");

    // The rows agree with taking the whole part of four times the draw: 0.2499 gives 0.9996, so 0;
    // 0.25 gives 1; 0.9999999 gives 3.9999996, so still 3 and never 4.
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

    FarewellWindow *window = show(draw);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));
    QCOMPARE(control<QLabel>(window, "lblFarewellCaption")->text(), QStringLiteral("Zantor Reflexology v1.95"));
    // Exactly one seeding per load; a second would show up as 2.
    QCOMPARE(fakes().random.seeds, 1); // seeded from the clock at load
    const auto text = links::kFarewellAppeals[size_t(appeal)];
    QCOMPARE(control<QLabel>(window, "Label2")->text(), toQString(text));
    QVERIFY(!control<PictureFrame>(window, "picFarewellIcon")->picture().isNull());
    // The flag is checked as a bit, so other window flags may be set alongside it.
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // It comes up active, so that the keyboard reaches it at once.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(control(window, "txtName")->hasFocus());
}

void TestFarewell::checks_data()
{
    // The four columns fill txtName, txtEmail, txtFriendName and txtFriendEmail in that order.
    QTest::addColumn<QStringList>("typed"); // name, e-mail, friend's name, friend's e-mail; "-" leaves the placeholder
    QTest::addColumn<QString>("message");   // "" when the referral is sent

    // An empty QString, so an empty message column means the referral goes through.
    const QString sent;
    QTest::newRow("every box still showing its placeholder")
        << QStringList{"-", "-", "-", "-"} << "Please Enter Proper Email Address";
    // The rows pin the order of the checks: matching addresses are reported even with the name
    // still a placeholder, and two empty addresses count as matching before either is judged
    // improper.
    QTest::newRow("the same address twice comes first")
        << QStringList{"-", "ann@example.org", "-", "ann@example.org"} << "Please Enter Distinct Email Addresses";
    QTest::newRow("both addresses empty are the same")
        << QStringList{"Ann", "", "Bob", ""} << "Please Enter Distinct Email Addresses";
    // An improper address is reported ahead of the names, which are complete here but would fail
    // later only if the addresses passed.
    QTest::newRow("no @ in the friend's address")
        << QStringList{"Ann", "ann@example.org", "Bob", "bob.example.org"} << "Please Enter Proper Email Address";
    QTest::newRow("no dot in the user's address")
        << QStringList{"Ann", "ann@example", "Bob", "bob@example.org"} << "Please Enter Proper Email Address";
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

    FarewellWindow *window = show();
    QVERIFY(window);
    QLineEdit *boxes[] = {control<QLineEdit>(window, "txtName"), control<QLineEdit>(window, "txtEmail"),
                          control<QLineEdit>(window, "txtFriendName"), control<QLineEdit>(window, "txtFriendEmail")};
    // The window comes up with the focus in the first box; the texts below
    // are set with the focus on the button, as after typing them and
    // tabbing on.
    control(window, "cmdSubmit")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) {
        // Skipping "-" leaves whatever text the box had at load.
        if (typed[i] != QLatin1String("-"))
            boxes[i]->setText(typed[i]);
    }
    // Taken after the texts are set, so the final comparison proves that submitting, whether
    // refused or sent, changes none of them.
    QStringList before;
    for (QLineEdit *box : boxes)
        before << box->text();

    QTest::mouseClick(control(window, "cmdSubmit"), Qt::LeftButton);
    if (message.isEmpty()) {
        // On success no message box at all, and exactly one address handed to the browser.
        QCOMPARE(fakes().boxes.shown.size(), 0);
        QCOMPARE(m_browser.opened.size(), 1);
        // The message typed nowhere: the hidden box's own text goes.
        QCOMPARE(parameters(m_browser.opened.first()).value(2), QStringLiteral("Your Message\r\n"));
    } else {
        QCOMPARE(fakes().boxes.shown.size(), 1);
        // Each refusal is one critical box and opens nothing.
        QCOMPARE(fakes().boxes.shown.first().kind, QStringLiteral("critical"));
        QCOMPARE(fakes().boxes.shown.first().text, message);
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
    // Every value holds query delimiters; "x&taf1=forged" would add a second taf1 key if & went
    // out unescaped, which the key list comparison would catch, and "+" must read back as a plus,
    // not a space.
    QTest::newRow("query delimiters")
        << "Ann & Co=1#top+2" << "a+b@example.org" << "x&taf1=forged" << "Bob?" << "b#c@example.org";
    QTest::newRow("line breaks and tabs")
        << "Ann\tSmith" << "ann@example.org" << "line one\r\nline two\r\n" << "Bob" << "bob@example.org";
    // "%20%26" must arrive as those six characters, so a value is encoded once and decoded once,
    // never twice.
    QTest::newRow("percent signs") << "100%" << "a%40b@example.org" << "%20%26" << "%" << "bob@example.org";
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

    FarewellWindow *window = show();
    QVERIFY(window);
    control<QLineEdit>(window, "txtName")->setText(name);
    control<QLineEdit>(window, "txtEmail")->setText(email);
    // Set directly, since the message box takes no focus and cannot be typed into.
    control<CrLfTextEdit>(window, "txtMessage")->setText(message);
    control<QLineEdit>(window, "txtFriendName")->setText(friendName);
    control<QLineEdit>(window, "txtFriendEmail")->setText(friendEmail);
    QTest::mouseClick(control(window, "cmdSubmit"), Qt::LeftButton);

    QCOMPARE(fakes().boxes.shown.size(), 0);
    QCOMPARE(m_browser.opened.size(), 1);
    const QUrl url = m_browser.opened.first();
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), QStringLiteral(ZANTOR_WEB_HOST));
    QCOMPARE(url.path(), QStringLiteral("/zantor-free-reflexology-chart/ssd.php"));
    // The parameters in their order, each value exactly as typed.
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys << item.first;
    // The exact key list, so a missing, doubled or reordered parameter fails.
    QCOMPARE(keys, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("page")), QStringLiteral("kovra-refer-a-friend"));
    QCOMPARE(parameters(url), (QStringList{name, email, message, friendName, friendEmail,
                                           QStringLiteral("http://" ZANTOR_WEB_HOST "/zantor-free-reflexology-chart/")}));
    // What the browser is handed parses back the same way.
    QCOMPARE(parameters(QUrl::fromEncoded(url.toEncoded())), parameters(url));
}

void TestFarewell::placeholders()
{
    FarewellWindow *window = show();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *name = control<QLineEdit>(window, "txtName");
    auto *email = control<QLineEdit>(window, "txtEmail");
    // Starting on Check1, two Tabs pass cmdClose and land in txtName, as the comments on the next
    // lines record.
    control(window, "Check1")->setFocus(Qt::TabFocusReason);

    // Tab into a box that shows its placeholder: it empties.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // cmdClose
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // txtName
    QCOMPARE(QApplication::focusWidget(), name);
    // Focusing in empties a box that shows its placeholder.
    QCOMPARE(name->text(), QString());
    // Left empty (or blank), the placeholder comes back.
    QTest::keyClicks(name, QStringLiteral("  "));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(name->text(), QStringLiteral("Your Name"));
    QCOMPARE(QApplication::focusWidget(), email);
    QCOMPARE(email->text(), QString());
    // Typed text stays.
    QTest::keyClicks(email, QStringLiteral("ann@example.org"));
    QTest::keyClick(email, Qt::Key_Tab);
    QCOMPARE(email->text(), QStringLiteral("ann@example.org"));
    // And a box whose text is not its placeholder is not emptied.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(email->text(), QStringLiteral("ann@example.org"));
}

void TestFarewell::blankRefusedInEmailBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("user's e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

void TestFarewell::blankRefusedInEmailBoxes()
{
    QFETCH(QString, box);
    FarewellWindow *window = show();
    QVERIFY(window);
    auto *edit = control<QLineEdit>(window, box);
    // Emptied first so the box holds only what is typed next.
    edit->setText(QString());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ann"));
    // The space is refused at the keypress: the text ends without a blank and one critical box is
    // shown.
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClicks(edit, QStringLiteral("@example.org"));
    QCOMPARE(edit->text(), QStringLiteral("ann@example.org"));
    QCOMPARE(fakes().boxes.shown.size(), 1);
    QCOMPARE(fakes().boxes.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(fakes().boxes.shown.first().text, QStringLiteral("Email Address Cannot Contain Space"));
    // Blanks elsewhere are welcome.
    auto *name = control<QLineEdit>(window, "txtName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(" a b"));
    // endsWith, because the name box may still hold or have dropped its placeholder when the focus
    // arrives; only the typed blanks must survive.
    QVERIFY(name->text().endsWith(QLatin1String(" a b")));
    // Still one box, the one from the address typing, so blanks in the name raise none.
    QCOMPARE(fakes().boxes.shown.size(), 1);
}

void TestFarewell::messageBoxStaysOutOfReach()
{
    FarewellWindow *window = show();
    QVERIFY(window);
    auto *message = control<CrLfTextEdit>(window, "txtMessage");
    // Below the panel's visible area and out of the Tab order.
    QVERIFY(message->y() >= control(window, "Frame2")->height());
    QCOMPARE(message->focusPolicy(), Qt::NoFocus);
    QCOMPARE(message->text(), QStringLiteral("Your Message\r\n"));
}

void TestFarewell::closeBoxEndsTheProgram()
{
    // start() brings the program up; closing the main window yields the farewell window through
    // the navigator.
    start();
    mainWindow()->close(); // as the close box does
    QPointer<FarewellWindow> window = navigator().farewellWindow();
    QVERIFY(window);
    QTimer::singleShot(0, window, [window] { window->close(); }); // its own close box
    // A guard: if closing the farewell window does not end the event loop within five seconds,
    // exit code 99 makes the comparison with 0 fail instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The window must be deleted, not just hidden, for the QPointer to read null after settling.
    settle();
    QVERIFY(!window);
}

void TestFarewell::inputBeyondALimitIsCutWithANotice_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("paste"); // else typed

    QTest::newRow("name, pasted") << "txtName" << links::kLongestName << true;
    QTest::newRow("name, typed") << "txtName" << links::kLongestName << false;
    QTest::newRow("e-mail, pasted") << "txtEmail" << links::kLongestEmailAddress << true;
    QTest::newRow("friend's name, pasted") << "txtFriendName" << links::kLongestName << true;
    QTest::newRow("friend's e-mail, pasted") << "txtFriendEmail" << links::kLongestEmailAddress << true;
    QTest::newRow("message, pasted") << "txtMessage" << links::kLongestMessage << true;
    QTest::newRow("message, typed") << "txtMessage" << links::kLongestMessage << false;
}

void TestFarewell::inputBeyondALimitIsCutWithANotice()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(bool, paste);

    FarewellWindow *window = show();
    QVERIFY(window);
    QWidget *edit = control(window, box);
    // Many lines in the message; never a blank in an e-mail box.
    QString text;
    // One character per step, so the text ends at exactly limit + 40 characters: letters a to z in
    // turn, with every fiftieth character (i = 49, 99, ...) a line break in the message box only.
    for (int i = 0; text.size() < limit + 40; ++i)
        text += (box == QLatin1String("txtMessage") && i % 50 == 49) ? QChar(u'\n') : QChar(u'a' + i % 26);
    // The message box reports line breaks as CRLF, as its load text "Your Message\r\n" shows;
    // mapping them back to LF lets it be compared with text built with LF, so each line break
    // counts as one character against the limit.
    const auto plainText = [edit] {
        return edit->property("text").toString().replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    // Hidden first so the tooltip checked afterwards can only come from this input.
    QToolTip::hideText();

    if (paste) {
        edit->setProperty("text", QString());
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Typed case: one short of the limit, then "yz" after Ctrl+End moves to the end; y takes
        // the last place and z is cut.
        edit->setProperty("text", text.left(limit - 1));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("yz"));
    }

    // Pasted text keeps its first limit characters; typed text keeps the preset text plus y.
    const QString kept = paste ? text.left(limit) : text.left(limit - 1) + QLatin1Char('y');
    QCOMPARE(plainText().size(), limit);
    QCOMPARE(plainText(), kept);
    // The user is told where it happened.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("This box takes at most %1 characters.").arg(limit));
    QToolTip::hideText();
}

void TestFarewell::referralAtTheLimitsOpens()
{
    // Every box full, with the characters that grow most when encoded.
    const QString wide(1, QChar(0x65E5));
    const QString name = wide.repeated(links::kLongestName);
    // "@example.net" is 12 characters, so each address is exactly the e-mail limit long.
    const QString email = wide.repeated(links::kLongestEmailAddress - 12) + QLatin1String("@example.net");
    const QString friendEmail = wide.repeated(links::kLongestEmailAddress - 12) + QLatin1String("@example.org");
    const QString message = wide.repeated(links::kLongestMessage);

    FarewellWindow *window = show();
    QVERIFY(window);
    control<QLineEdit>(window, "txtName")->setText(name);
    control<QLineEdit>(window, "txtEmail")->setText(email);
    control<CrLfTextEdit>(window, "txtMessage")->setText(message);
    control<QLineEdit>(window, "txtFriendName")->setText(name);
    control<QLineEdit>(window, "txtFriendEmail")->setText(friendEmail);
    QTest::mouseClick(control(window, "cmdSubmit"), Qt::LeftButton);

    QCOMPARE(fakes().boxes.shown.size(), 0);
    QCOMPARE(m_browser.opened.size(), 1);
    const QUrl url = m_browser.opened.first();
    // Both limits must hold for a referral with every box full.
    QVERIFY(url.toEncoded().size() <= links::kLongestWebAddress);
    QVERIFY(url.toEncoded().size() <= links::kLongestReferralAddress);
    // Only the first five; taf6 is the fixed page address.
    QCOMPARE(parameters(url).mid(0, 5), (QStringList{name, email, message, name, friendEmail}));
}

void TestFarewell::browserThatCannotStartIsReportedWithoutPersonalData()
{
    FarewellWindow *window = show();
    QVERIFY(window);
    const QString name = QStringLiteral("Annabel Quickstep");
    const QString email = QStringLiteral("annabel.quickstep@example.org");
    const QString friendEmail = QStringLiteral("bob.marsh@example.org");
    control<QLineEdit>(window, "txtName")->setText(name);
    control<QLineEdit>(window, "txtEmail")->setText(email);
    control<QLineEdit>(window, "txtFriendName")->setText(QStringLiteral("Bob Marsh"));
    control<QLineEdit>(window, "txtFriendEmail")->setText(friendEmail);

    // No browser: the offscreen desktop cannot open addresses, and says so
    // with the address.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // The list is static and outlives each capture, so it is emptied before this one.
    LogCapture::messages.clear();
    {
        const LogCapture log;
        QTest::mouseClick(control(window, "cmdSubmit"), Qt::LeftButton);
        // Logged inside the capture's scope, so finding it proves messages were captured at all
        // and the personal-data check below is not passing on an empty list.
        qWarning("still logging");
    }
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");

    QCOMPARE(fakes().boxes.shown.size(), 1);
    QCOMPARE(fakes().boxes.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(fakes().boxes.shown.first().text,
             QStringLiteral("Your web browser could not be started, so the referral was not sent."));
    QVERIFY(LogCapture::messages.contains(QStringLiteral("still logging")));
    for (const QString &message : std::as_const(LogCapture::messages)) {
        // Case-insensitive, so "quickstep" also catches the capitalised name and the address.
        for (const QString &personal : {QStringLiteral("Annabel"), QStringLiteral("quickstep"),
                                        QStringLiteral("bob.marsh"), QStringLiteral("Marsh")})
            QVERIFY2(!message.contains(personal, Qt::CaseInsensitive), qPrintable(message));
    }
    // What was typed is still there.
    QCOMPARE(control<QLineEdit>(window, "txtName")->text(), name);
}

void TestFarewell::addressLongerThanTheLauncherTakesIsNotHandedOver()
{
    // The prefix is 22 characters (7 for the scheme and slashes, 11 for the host, 4 for "/?x="),
    // so this address is exactly kLongestWebAddress long and tooLong one character more.
    const QUrl longest(QStringLiteral("http://example.org/?x=") + QString(links::kLongestWebAddress - 22, u'x'));
    QCOMPARE(longest.toEncoded().size(), links::kLongestWebAddress);
    QVERIFY(ui::openWebAddress(longest));
    const QUrl tooLong(QStringLiteral("http://example.org/?x=") + QString(links::kLongestWebAddress - 21, u'x'));
    QVERIFY(!ui::openWebAddress(tooLong));
    // Only the address within the limit was handed over; the longer one returned false and reached
    // no handler.
    QCOMPARE(m_browser.opened, QList<QUrl>{longest});
}

ZANTOR_TEST_MAIN(TestFarewell)
#include "tst_farewell.moc"

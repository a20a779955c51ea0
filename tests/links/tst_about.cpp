// The about window: opened modally from either window's Help menu, closed by
// its OK button, Enter or Esc; its links leave it open.

#define QTEST_QPA_MOUSE_HANDLING // clicks travel the real route, so modality applies

#include "TestMain.h"
#include "Browser.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QDesktopServices>
#include <QTimer>


// Each case starts from fresh fake services and a newly started navigator made in init; cleanup
// tears them down again, so no window or recorded link carries over from one case to the next.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensModallyWithoutOwner_data();
    void opensModallyWithoutOwner();
    void closes_data();
    void closes();
    void linksLeaveItOpen();
    void windowBehindTakesNoInput();
    void reopenedInItsDesignState();

private:
    QMainWindow *windowNamed(const QString &name);
    // Opens the about window from `window`'s Help menu and runs `whileOpen`
    // on it; returns once it has closed.
    void withAboutOpen(QMainWindow *window, const std::function<void(frmAbout *)> &whileOpen);

    // Its opened list is emptied in init, and the cases read its count and each entry's query to
    // tell which links were followed.
    Browser m_browser;
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
};

void TestAbout::init()
{
    m_browser.opened.clear();
    m_fakes = std::make_unique<TestServices>();
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
    m_navigator->start();
}

void TestAbout::cleanup()
{
    // The navigator goes first, then pending DeferredDelete events are delivered, so windows
    // scheduled with deleteLater are destroyed before the next case builds new ones.
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QMainWindow *TestAbout::windowNamed(const QString &name)
{
    // Any other name reaches the result window by clicking the main window's button, then flushes
    // deferred deletions so whatever that switch let go is destroyed before the result window is
    // returned.
    if (name == QLatin1String("frmMain"))
        return m_navigator->mainWindow();
    m_navigator->mainWindow()->cmdEffectedPart_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_navigator->resultWindow();
}

void TestAbout::withAboutOpen(QMainWindow *window, const std::function<void(frmAbout *)> &whileOpen)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool ran = false;
    // Posted before the menu action fires, so it runs inside the modal about window's own event
    // loop, which trigger does not return from until the window closes; that is why the lambda may
    // capture locals by reference.
    QTimer::singleShot(0, window, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        ran = true;
        // With no about window in front, any other modal widget is closed so that trigger returns
        // instead of hanging the case.
        if (!about) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal)
                modal->close();
            return;
        }
        about->activateWindow();
        if (!QTest::qWaitForWindowActive(about))
            qWarning("the about window did not become active");
        whileOpen(about);
        if (about->isVisible()) // the case left it open: close it
            about->cmdOK->click();
    });
    window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    // False means trigger returned without running an event loop, so no modal window was shown.
    QVERIFY(ran);
}

void TestAbout::opensModallyWithoutOwner_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::newRow("from the main window") << "frmMain";
    QTest::newRow("from the result window") << "frmDisplay";
}

void TestAbout::opensModallyWithoutOwner()
{
    QFETCH(QString, windowName);
    QPointer<frmAbout> seen;
    bool modal = false;
    bool ownerless = false;
    withAboutOpen(windowNamed(windowName), [&](frmAbout *about) {
        seen = about;
        // Both checks are needed: isModal is also true for a window-modal dialog, and only
        // ApplicationModal blocks every window.
        modal = about->isModal() && about->windowModality() == Qt::ApplicationModal;
        ownerless = about->parentWidget() == nullptr;
        QVERIFY(about->isVisible());
        QVERIFY(!about->findChild<QMenuBar *>()); // no menu
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(about->minimumSize(), about->maximumSize());
    });
    QVERIFY(modal);
    QVERIFY(ownerless);
    // seen is a QPointer, so it is null only once the about window object has been deleted.
    QVERIFY(!seen); // closed and gone: the handler has resumed
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Return") << "return";
    QTest::newRow("Esc") << "escape";
    // Alt+O reaches the OK button through its access key rather than through the default button.
    QTest::newRow("Alt+O") << "alt-o";
}

void TestAbout::closes()
{
    QFETCH(QString, how);
    bool closed = false;
    withAboutOpen(m_navigator->mainWindow(), [&](frmAbout *about) {
        if (how == QLatin1String("click"))
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(about, Qt::Key_Enter);
        else if (how == QLatin1String("return"))
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
        // An access key presses its button the way a click does, shown for a moment.
        QTRY_VERIFY(!about->isVisible());
        closed = true;
    });
    QVERIFY(closed);
    // No way of closing it opens a page.
    QCOMPARE(m_browser.opened.size(), 0);
}

void TestAbout::linksLeaveItOpen()
{
    QStringList pages;
    withAboutOpen(m_navigator->mainWindow(), [&](frmAbout *about) {
        // Clicked in the order the expected queries below are listed.
        for (QWidget *link : {static_cast<QWidget *>(about->lblHomePage),
                              static_cast<QWidget *>(about->Label3),
                              static_cast<QWidget *>(about->lblCobrand)}) {
            QTest::mouseClick(link, Qt::LeftButton);
            QVERIFY(about->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), about);
        }
        QVERIFY(about->lblHomePage->text().contains(QStringLiteral(ZANTOR_WEB_HOST)));
    });
    // One opened address per click, in click order, each told apart by its page query.
    QCOMPARE(m_browser.opened.size(), 3);
    QCOMPARE(m_browser.opened[0].query(), QStringLiteral("page=home-page"));
    QCOMPARE(m_browser.opened[1].query(), QStringLiteral("page=fully-branded"));
    QCOMPARE(m_browser.opened[2].query(), QStringLiteral("page=co-brand"));
}

void TestAbout::windowBehindTakesNoInput()
{
    frmMain *main = m_navigator->mainWindow();
    withAboutOpen(main, [&](frmAbout *) {
        // With real mouse routing these clicks meet the modal block; the checks after it show that
        // neither the proceed button nor the label acted.
        QTest::mouseClick(main->cmdProceed, Qt::LeftButton);
        QTest::mouseClick(main->Label61, Qt::LeftButton);
    });
    QCOMPARE(main->panelStack->currentWidget(), main->fraMain);
    QCOMPARE(m_browser.opened.size(), 0);
    // Once it has closed, the main window acts again.
    QTest::mouseClick(main->cmdProceed, Qt::LeftButton);
    // The same click now moves the stack from fraMain to fraShiatsu, so the earlier click was
    // blocked and not merely without effect.
    QCOMPARE(main->panelStack->currentWidget(), main->fraShiatsu);
}

void TestAbout::reopenedInItsDesignState()
{
    withAboutOpen(m_navigator->mainWindow(), [&](frmAbout *about) {
        // Marks this instance and alters a label, so the second opening can show that neither
        // change carried over.
        about->setProperty("seenBefore", true);
        about->Label1->setText(QStringLiteral("changed"));
    });
    withAboutOpen(m_navigator->mainWindow(), [&](frmAbout *about) {
        QVERIFY(!about->property("seenBefore").isValid());
        QVERIFY(about->Label1->text().startsWith(QLatin1String("Zantor Reflexology is an educational tool")));
        // Either way, Enter reaches OK as soon as the window opens.
        QVERIFY(about->cmdOK->hasFocus() || about->cmdOK->isDefault());
    });
}

ZANTOR_TEST_MAIN(TestAbout)
#include "tst_about.moc"

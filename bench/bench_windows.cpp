// Time taken by what users wait for: creating the main window, a lookup's
// hand-over and Back (each with the new window's first paint), and pointer
// moves that light or clear the chart spots. Each figure is the median of
// many runs, reported through Qt Test's benchmark output.

#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "ui/ChartSpot.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int kRuns = 60;
constexpr int kMoves = 2000;

double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Renders the whole window now, as its first expose does.
void paintNow(QWidget *window)
{
    (void)window->grab();
}

// A pointer move over `widget`, delivered as the window system delivers it.
void moveOver(QWidget *widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The result window of NECK PAIN (nine spots), on screen.
frmDisplay *neckPain(Navigator &navigator)
{
    navigator.start();
    frmMain *main = navigator.mainWindow();
    main->optReflexology->setChecked(true);
    main->cmdProceed_Click();
    main->cmbDiseaseName->setCurrentIndex(16);
    main->cmdEffectedPart_Click();
    settle();
    frmDisplay *display = navigator.resultWindow();
    return QTest::qWaitForWindowExposed(display) ? display : nullptr;
}

// Times `handOver` from a main window made ready by `prepare` until the
// result window's first paint, then goes Back; once per run.
template<typename Prepare, typename HandOver>
QList<double> timeHandOvers(Prepare prepare, HandOver handOver)
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        frmMain *main = navigator.mainWindow();
        prepare(main);
        settle();
        QElapsedTimer timer;
        timer.start();
        handOver(main);
        paintNow(navigator.resultWindow());
        samples << timer.nsecsElapsed() / 1e6;
        navigator.backToMainWindow();
        settle();
    }
    return samples;
}

} // namespace

class BenchWindows : public QObject
{
    Q_OBJECT

private slots:
    void createMainWindow();
    void reflexologyHandOver();
    void shiatsuHandOver();
    void backFromResult();
    void pointerMoveLights();
    void pointerMoveClears();

private:
    void report(const QList<double> &milliseconds)
    {
        QTest::setBenchmarkResult(median(milliseconds), QTest::WalltimeMilliseconds);
    }
};

void BenchWindows::createMainWindow()
{
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        TestServices fakes;
        auto navigator = std::make_unique<Navigator>(fakes.services);
        QElapsedTimer timer;
        timer.start();
        navigator->start(); // the load, shown
        paintNow(navigator->mainWindow());
        navigator->resultWindow(); // the hidden result window that follows
        samples << timer.nsecsElapsed() / 1e6;
        navigator.reset();
        settle();
    }
    report(samples);
}

void BenchWindows::reflexologyHandOver()
{
    report(timeHandOvers(
        [](frmMain *main) {
            main->optReflexology->setChecked(true);
            main->cmdProceed_Click();
            main->cmbDiseaseName->setCurrentIndex(11); // ANXIETY, all eight labels
        },
        [](frmMain *main) { main->cmdEffectedPart_Click(); }));
}

void BenchWindows::shiatsuHandOver()
{
    report(timeHandOvers([](frmMain *main) { main->cmdProceed_Click(); },
                         [](frmMain *main) {
                             main->cmdGetMessageTechnique_Click(); // Concentration, two techniques
                         }));
}

void BenchWindows::backFromResult()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        navigator.mainWindow()->cmdGetMessageTechnique_Click();
        settle();
        frmDisplay *display = navigator.resultWindow();
        paintNow(display);
        QElapsedTimer timer;
        timer.start();
        display->CmdBaCk_Click(); // the result window goes, a main window comes
        paintNow(navigator.mainWindow());
        samples << timer.nsecsElapsed() / 1e6;
        settle();
    }
    report(samples);
}

void BenchWindows::pointerMoveLights()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    frmDisplay *display = neckPain(navigator);
    QVERIFY(display);
    QList<double> samples;
    for (int i = 0; i < kMoves; ++i) {
        display->HideAllReflexSpots();
        QElapsedTimer timer;
        timer.start();
        moveOver(display->lblReflexPoints1, QPoint(5 + i % 3, 8));
        samples << timer.nsecsElapsed() / 1e6;
        QVERIFY(display->shpHand(33)->isVisible());
    }
    report(samples);
}

void BenchWindows::pointerMoveClears()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    frmDisplay *display = neckPain(navigator);
    QVERIFY(display);
    QList<double> samples;
    for (int i = 0; i < kMoves; ++i) {
        moveOver(display->lblReflexPoints1, QPoint(5, 8));
        QElapsedTimer timer;
        timer.start();
        moveOver(display->Frame4, QPoint(60, 44 + i % 2));
        samples << timer.nsecsElapsed() / 1e6;
        QVERIFY(display->shpHand(33)->isHidden());
    }
    report(samples);
}

ZANTOR_TEST_MAIN(BenchWindows)
#include "bench_windows.moc"

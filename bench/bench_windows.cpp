// Time taken by what users wait for: creating the main window, a lookup's
// hand-over and Back (each with the new window's first paint), and pointer
// moves that light or clear the chart spots. Each figure is the median of
// many runs, reported through Qt Test's benchmark output.

#include "BenchSupport.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRuns = 60;
constexpr int kMoves = 2000;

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

// The program started, and the result window of NECK PAIN (nine spots) on
// screen.
ResultWindow *neckPain(Navigator &navigator)
{
    navigator.start();
    return lookUpAilment(navigator, kNeckPain);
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
        MainWindow *main = navigator.mainWindow();
        prepare(main);
        settle();
        QElapsedTimer timer;
        timer.start();
        handOver(main);
        paintNow(navigator.resultWindow());
        samples << timer.nsecsElapsed() / 1e6;
        navigator.showMainWindowAgain();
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
    void chartDrawnLarge();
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
    reportMedian(samples);
}

void BenchWindows::reflexologyHandOver()
{
    reportMedian(timeHandOvers([](MainWindow *main) { pickAilment(main, kAnxiety); }, // all eight labels
                               [](MainWindow *main) { click(main, "cmdEffectedPart"); }));
}

void BenchWindows::shiatsuHandOver()
{
    reportMedian(timeHandOvers([](MainWindow *main) { click(main, "cmdProceed"); },
                               [](MainWindow *main) {
                                   click(main, "cmdGetMessageTechnique"); // Concentration, two techniques
                               }));
}

void BenchWindows::backFromResult()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        click(navigator.mainWindow(), "cmdGetMessageTechnique");
        settle();
        ResultWindow *result = navigator.resultWindow();
        paintNow(result);
        QElapsedTimer timer;
        timer.start();
        click(result, "CmdBaCk"); // the result window goes, a main window comes
        paintNow(navigator.mainWindow());
        samples << timer.nsecsElapsed() / 1e6;
        settle();
    }
    reportMedian(samples);
}

void BenchWindows::pointerMoveLights()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    ResultWindow *result = neckPain(navigator);
    QVERIFY(result);
    QWidget *neck = control(result, "lblReflexPoints1");
    ChartSpot *spot = control<ChartView>(result, "Picture6")->spots().at(33);
    QList<double> samples;
    for (int i = 0; i < kMoves; ++i) {
        result->clearReflexSpots();
        QElapsedTimer timer;
        timer.start();
        moveOver(neck, QPoint(5 + i % 3, 8));
        samples << timer.nsecsElapsed() / 1e6;
        QVERIFY(spot->isLit());
    }
    reportMedian(samples);
}

void BenchWindows::pointerMoveClears()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    ResultWindow *result = neckPain(navigator);
    QVERIFY(result);
    QWidget *neck = control(result, "lblReflexPoints1");
    QWidget *panel = control(result, "Frame4");
    ChartSpot *spot = control<ChartView>(result, "Picture6")->spots().at(33);
    QList<double> samples;
    for (int i = 0; i < kMoves; ++i) {
        moveOver(neck, QPoint(5, 8));
        QElapsedTimer timer;
        timer.start();
        moveOver(panel, QPoint(60, 44 + i % 2));
        samples << timer.nsecsElapsed() / 1e6;
        QVERIFY(!spot->isLit());
    }
    reportMedian(samples);
}

// A zoomed or printed chart is drawn from its vector artwork at every paint:
// the hand chart, its callouts and labels, three times the designed size.
void BenchWindows::chartDrawnLarge()
{
    ChartView chart;
    chart.setPicture(reflexology::ChartPicture::Hands);
    const QSize size = chart.sizeHint() * 3;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&image);
        chart.paint(painter, QRectF(QPointF(0, 0), size));
        painter.end();
        samples << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(samples);
}

ZANTOR_TEST_MAIN(BenchWindows)
#include "bench_windows.moc"

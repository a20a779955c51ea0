// Time taken by the zoom window and the sheets: opening the zoom window to
// its first paint, one zoom step and one resize repaint of a 2560 x 1600
// chart canvas (and the sharp drawing that follows once the view rests),
// and exporting a reflexology sheet to PDF (with its size).
// Each figure is the median of many runs, reported through Qt Test's
// benchmark output.

#include "BenchSupport.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "reflexology/AilmentCatalogue.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ChartZoomCanvas.h"
#include "ui/print/TreatmentSheet.h"
#include "ui/windows/ChartZoomWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int kRuns = 40;
constexpr int kFrames = 60;

// One repaint of the whole canvas, as the window system asks for it.
void repaint(ChartZoomCanvas &canvas, QImage &frame)
{
    QPainter painter(&frame);
    canvas.render(&painter);
}

} // namespace

class BenchZoomAndSheets : public QObject
{
    Q_OBJECT

private slots:
    void openZoomWindow();
    void zoomStepAt2560x1600();
    void resizeAt2560x1600();
    void sharpDrawingAt2560x1600();
    void exportReflexologySheet();
};

void BenchZoomAndSheets::openZoomWindow()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        ResultWindow *result = lookUpAilment(navigator, kNeckPain);
        QVERIFY(result);
        QElapsedTimer timer;
        timer.start();
        result->openChartZoom(); // made, shown and
        ChartZoomWindow *zoom = result->findChild<ChartZoomWindow *>();
        (void)zoom->grab();      // painted
        samples << timer.nsecsElapsed() / 1e6;
        navigator.showMainWindowAgain();
        settle();
    }
    reportMedian(samples);
}

void BenchZoomAndSheets::zoomStepAt2560x1600()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    ResultWindow *result = lookUpAilment(navigator, kNeckPain);
    QVERIFY(result);
    result->lightReflexPoint(1);
    // The foot chart: three pictures, the most to draw.
    ChartZoomCanvas canvas;
    canvas.setCharts({control<ChartView>(result, "Picture1"), control<ChartView>(result, "Picture2"),
                      control<ChartView>(result, "Picture3")});
    canvas.resize(2560, 1600);
    QImage frame(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    repaint(canvas, frame); // SVG parsed once, before timing
    QList<double> samples;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (i % 12 < 6)
            canvas.zoomIn();
        else
            canvas.zoomOut();
        repaint(canvas, frame);
        samples << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(samples);
}

void BenchZoomAndSheets::resizeAt2560x1600()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    ResultWindow *result = lookUpAilment(navigator, kNeckPain);
    QVERIFY(result);
    ChartZoomCanvas canvas;
    canvas.setCharts({control<ChartView>(result, "Picture6")});
    canvas.resize(2560, 1600);
    QImage frame(QSize(2560, 1600), QImage::Format_ARGB32_Premultiplied);
    repaint(canvas, frame);
    QList<double> samples;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer timer;
        timer.start();
        canvas.resize(i % 2 ? QSize(2560, 1600) : QSize(2540, 1580));
        repaint(canvas, frame);
        samples << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(samples);
}

void BenchZoomAndSheets::sharpDrawingAt2560x1600()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    ResultWindow *result = lookUpAilment(navigator, kNeckPain);
    QVERIFY(result);
    ChartZoomCanvas canvas;
    canvas.setCharts({control<ChartView>(result, "Picture6")});
    canvas.resize(2560, 1600);
    QImage frame(QSize(2560, 1600), QImage::Format_ARGB32_Premultiplied);
    repaint(canvas, frame);
    QList<double> samples;
    for (int i = 0; i < kFrames / 4; ++i) {
        canvas.setZoom(1 + (i % 4) * 0.5);
        QElapsedTimer timer;
        timer.start();
        canvas.sharpen(); // what follows once the view rests
        samples << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(samples);
}

void BenchZoomAndSheets::exportReflexologySheet()
{
    QTemporaryDir folder;
    // Eight reflex points: the fullest sheet.
    const TreatmentSheet sheet(*reflexology::ailmentAt(kAnxiety), QDate(2026, 12, 12));
    QList<double> samples;
    qint64 size = 0;
    for (int i = 0; i < kRuns / 2; ++i) {
        const QString path = folder.filePath(QStringLiteral("sheet-%1.pdf").arg(i));
        QString error;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(sheet.exportPdf(path, &error));
        samples << timer.nsecsElapsed() / 1e6;
        size = QFileInfo(path).size();
    }
    qInfo("PDF file size: %lld KiB", size / 1024);
    reportMedian(samples);
}

ZANTOR_TEST_MAIN(BenchZoomAndSheets)
#include "bench_zoom_and_sheets.moc"

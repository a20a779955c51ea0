// The promotional label in front of the main window's bottom band: chosen
// once per run from one random draw, n = r x 6 + 1 rounded half to even.

#include "ProgramTest.h"
#include "TestMain.h"

#include "links/Promotion.h"
#include "ui/windows/MainWindow.h"

#include <QPushButton>

#include <cmath>

using links::Promotion;

// Lets Promotion values be stored in QTest data columns and read back by QFETCH.
Q_DECLARE_METATYPE(Promotion)

namespace {

// The label a user sees (and clicks) in the band.
QWidget *labelInFront(QWidget *main)
{
    // childAt on Frame5 at the centre of lblFullBrand returns the topmost child at that point, so
    // whichever label is stacked in front is found.
    return control(main, "Frame5")->childAt(control(main, "lblFullBrand")->geometry().center());
}

} // namespace

class TestPromotion : public ProgramTest
{
    Q_OBJECT

private slots:
    void numberAndLabel_data();
    void numberAndLabel();
    void labelInFrontAtStart_data();
    void labelInFrontAtStart();
    void drawnOncePerRun();
};

void TestPromotion::numberAndLabel_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<Promotion>("promotion");

    QTest::newRow("r = 0 gives 1") << 0.0 << 1 << Promotion::CoBrand;
    // With n = r x 6 + 1, 0.0833 gives 1.4998, which rounds to 1, while 0.0834 gives 1.5004, which
    // rounds to 2; 0.25 gives exactly 2.5, which goes to the even 2.
    QTest::newRow("just under 1/12 rounds down to 1") << 0.0833 << 1 << Promotion::CoBrand;
    QTest::newRow("just over 1/12 rounds up to 2") << 0.0834 << 2 << Promotion::FullBrand;
    QTest::newRow("half 2.5 goes to even 2") << 0.25 << 2 << Promotion::FullBrand;
    QTest::newRow("3") << 0.35 << 3 << Promotion::CoBrand;
    QTest::newRow("4") << 0.5 << 4 << Promotion::FullBrand;
    QTest::newRow("5") << 0.65 << 5 << Promotion::CoBrand;
    QTest::newRow("half 5.5 goes to even 6") << 0.75 << 6 << Promotion::FullBrand;
    QTest::newRow("just under 11/12 rounds down to 6") << 0.9166 << 6 << Promotion::FullBrand;
    // In these rows 1, 3 and 5 give CoBrand, 2, 4 and 6 give FullBrand, and only 7 gives
    // DesignOrder.
    QTest::newRow("just over 11/12 rounds up to 7") << 0.9167 << 7 << Promotion::DesignOrder;
    QTest::newRow("largest draw gives 7") << std::nextafter(1.0, 0.0) << 7 << Promotion::DesignOrder;
}

void TestPromotion::numberAndLabel()
{
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(Promotion, promotion);
    QCOMPARE(links::promotionNumber(r), n);
    QCOMPARE(links::promotionFor(r), promotion);
}

void TestPromotion::labelInFrontAtStart_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("front");

    QTest::newRow("co-brand brought forward") << 0.0 << "lblCobrand";
    QTest::newRow("full brand brought forward") << 0.5 << "lblFullBrand";
    // 0.99 gives n = 6.94, rounded to 7, whose design order leaves lblFullBrand in front.
    QTest::newRow("7 keeps the design order") << 0.99 << "lblFullBrand";
}

void TestPromotion::labelInFrontAtStart()
{
    QFETCH(double, r);
    QFETCH(QString, front);

    // The fake random source hands out the queued draws, one per call.
    fakes().random.draws = {r};
    start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    QCOMPARE(labelInFront(mainWindow())->objectName(), front);
}

void TestPromotion::drawnOncePerRun()
{
    // Two draws of 0.0 are queued, so a second draw would bring the co-brand label forward again;
    // drawCount of 1 shows the later main window drew nothing.
    fakes().random.draws = {0.0, 0.0};
    start();
    QCOMPARE(labelInFront(mainWindow())->objectName(), QStringLiteral("lblCobrand"));

    // A main window created later, after Back, shows the design order.
    QVERIFY(lookUpGoal(0));
    QTest::mouseClick(control<QPushButton>(resultWindow(), "CmdBaCk"), Qt::LeftButton);
    settle();
    QCOMPARE(labelInFront(mainWindow())->objectName(), QStringLiteral("lblFullBrand"));
    QCOMPARE(fakes().random.drawCount, 1);
}

ZANTOR_TEST_MAIN(TestPromotion)
#include "tst_promotion.moc"

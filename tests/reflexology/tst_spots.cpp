// The spot catalogue: which spots each reflex-point caption lights on which
// label, checked by resting the pointer on the label; and the facts of the
// catalogue and the chart layout.

#define QTEST_QPA_MOUSE_HANDLING // pointer moves travel the real route, window first

#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "ui/ChartSpot.h"
#include "ui/frmDisplay.h"

#include <QSet>

using namespace reflexology;

namespace {

QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The spots that are lit: foot spots by name, hand spots as "shpHand(i)".
QStringList litSpots(const frmDisplay *display)
{
    QStringList lit;
    for (ChartSpot *spot : display->allSpots()) {
        if (spot->isHidden())
            continue;
        lit << (spot->objectName() == QLatin1String("shpHand")
                    ? QStringLiteral("shpHand(%1)").arg(spot->property("index").toInt())
                    : spot->objectName());
    }
    lit.sort();
    return lit;
}

} // namespace

class TestSpots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionLightsItsSpots_data();
    void captionLightsItsSpots();
    void captionOnAnotherLabelLightsNothing_data();
    void captionOnAnotherLabelLightsNothing();
    void captionsCompareExactly_data();
    void captionsCompareExactly();
    void emptyLabelGetsTheArrowAndLightsNothing();
    void handChartLabelRule_data();
    void handChartLabelRule();
    void everyFootSpotBelongsToACaption();
    void handSpots37And55NeverLight();
    void captionsOfTheLookupAreTheCatalogue();
    void everySpotInsideItsPicture();
    void spotSizes();
    void spotIsAnOpaqueRedCircle();

private:
    // A fresh result window on screen with `caption` on label `number`.
    frmDisplay *showCaption(int number, const QString &caption);
    void restOn(QWidget *widget);

    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
};

void TestSpots::init()
{
    m_fakes = std::make_unique<TestServices>();
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
}

void TestSpots::cleanup()
{
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmDisplay *TestSpots::showCaption(int number, const QString &caption)
{
    frmDisplay *display = m_navigator->resultWindow();
    display->reflexPointLabels()[size_t(number - 1)]->setText(caption);
    display->showResultPanel(display->fraReflexologyResult);
    display->show();
    if (!QTest::qWaitForWindowExposed(display))
        return nullptr;
    return display;
}

void TestSpots::restOn(QWidget *widget)
{
    // Arrive from the window's top-left corner, then move within the widget.
    QTest::mouseMove(widget->window(), QPoint(1, 1));
    QTest::mouseMove(widget, QPoint(4, widget->height() / 2));
    QTest::mouseMove(widget, QPoint(6, widget->height() / 2));
}

void TestSpots::captionLightsItsSpots_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("spots");

    QTest::newRow("(1) Head on label 1") << 1 << QStringLiteral("(1) Head")
        << QStringList{"shpHand(5)", "shpHand(6)", "shpHand(7)", "shpHand(8)", "shpHand(44)", "shpHand(45)", "shpHead1Of2", "shpHead2Of2"};
    QTest::newRow("(1) Head - frontal on label 1") << 1 << QStringLiteral("(1) Head - frontal")
        << QStringList{"shpHand(5)", "shpHand(6)", "shpHand(7)", "shpHand(8)", "shpHand(44)", "shpHand(45)", "shpHead1Of2", "shpHead2Of2"};
    QTest::newRow("(3) Pituitary glands on label 2") << 2 << QStringLiteral("(3) Pituitary glands")
        << QStringList{"shpHand(3)", "shpHand(46)", "shpPituitaryGlands1Of2", "shpPituitaryGlands2Of2"};
    QTest::newRow("(4) Nose - front and temporal areas on label 1") << 1 << QStringLiteral("(4) Nose - front and temporal areas")
        << QStringList{"shpNosefrontTemporalArea1Of2", "shpNosefrontTemporalArea2Of2"};
    QTest::newRow("(4) Temporal areas on label 2") << 2 << QStringLiteral("(4) Temporal areas")
        << QStringList{"shpNosefrontTemporalArea1Of2", "shpNosefrontTemporalArea2Of2"};
    QTest::newRow("(5) Neck on label 1") << 1 << QStringLiteral("(5) Neck")
        << QStringList{"shpHand(33)", "shpHand(34)", "shpHand(42)", "shpHand(43)", "shpNeck1Of5", "shpNeck2Of5", "shpNeck3Of5", "shpNeck4Of5", "shpNeck5Of5"};
    QTest::newRow("(5) Neck on label 3") << 3 << QStringLiteral("(5) Neck")
        << QStringList{"shpHand(33)", "shpHand(34)", "shpHand(42)", "shpHand(43)", "shpNeck1Of5", "shpNeck2Of5", "shpNeck3Of5", "shpNeck4Of5", "shpNeck5Of5"};
    QTest::newRow("(6) Lymph areas on label 1") << 1 << QStringLiteral("(6) Lymph areas")
        << QStringList{"shpHand(38)", "shpHand(58)", "shpLymphArea1Of2", "shpLymphArea2Of2"};
    QTest::newRow("(6) Lymph areas on label 2") << 2 << QStringLiteral("(6) Lymph areas")
        << QStringList{"shpHand(38)", "shpHand(58)", "shpLymphArea1Of2", "shpLymphArea2Of2"};
    QTest::newRow("(6) Lymph areas on label 4") << 4 << QStringLiteral("(6) Lymph areas")
        << QStringList{"shpHand(38)", "shpHand(58)", "shpLymphArea1Of2", "shpLymphArea2Of2"};
    QTest::newRow("(7) Parathyroid glands on label 1") << 1 << QStringLiteral("(7) Parathyroid glands")
        << QStringList{"shpHand(15)", "shpHand(40)", "shpHand(41)", "shpHand(50)", "shpParathyroidGlands1Of2", "shpParathyroidGlands2Of2"};
    QTest::newRow("(7) Parathyroid glands on label 3") << 3 << QStringLiteral("(7) Parathyroid glands")
        << QStringList{"shpHand(15)", "shpHand(40)", "shpHand(41)", "shpHand(50)", "shpParathyroidGlands1Of2", "shpParathyroidGlands2Of2"};
    QTest::newRow("(8) Ear on label 3") << 3 << QStringLiteral("(8) Ear")
        << QStringList{"shpHand(4)", "shpHand(18)", "shpHand(19)", "shpHand(31)", "shpEar1Of2", "shpEar2Of2"};
    QTest::newRow("(8) Ears on label 2") << 2 << QStringLiteral("(8) Ears")
        << QStringList{"shpHand(4)", "shpHand(18)", "shpHand(19)", "shpHand(31)", "shpEar1Of2", "shpEar2Of2"};
    QTest::newRow("(9) Eyes on label 1") << 1 << QStringLiteral("(9) Eyes")
        << QStringList{"shpHand(4)", "shpHand(18)", "shpHand(19)", "shpHand(35)", "shpEye1Of2", "shpEye2Of2"};
    QTest::newRow("(10) Thyroid glands on label 1") << 1 << QStringLiteral("(10) Thyroid glands")
        << QStringList{"shpHand(40)", "shpHand(41)", "shpThyroidGlands1Of2", "shpThyroidGlands2Of2"};
    QTest::newRow("(11) Shoulder on label 6") << 6 << QStringLiteral("(11) Shoulder")
        << QStringList{"shpHand(16)", "shpHand(47)", "shpShoulder1Of5", "shpShoulder2Of5", "shpShoulder3Of5", "shpShoulder4Of5", "shpShoulder5Of5"};
    QTest::newRow("(12) Lungs and Bronchi on label 2") << 2 << QStringLiteral("(12) Lungs and Bronchi")
        << QStringList{"shpHand(17)", "shpHand(32)", "shpLungsAndBronchi1Of4", "shpLungsAndBronchi2Of4", "shpLungsAndBronchi3Of4", "shpLungsAndBronchi4Of4"};
    QTest::newRow("(14) Heart on label 1") << 1 << QStringLiteral("(14) Heart")
        << QStringList{"shpHand(17)", "shpHeart"};
    QTest::newRow("(14) Heart on label 5") << 5 << QStringLiteral("(14) Heart")
        << QStringList{"shpHand(17)", "shpHeart"};
    QTest::newRow("(15) Spine on label 2") << 2 << QStringLiteral("(15) Spine")
        << QStringList{"shpSpine1Of3", "shpSpine2Of3", "shpSpine3Of3"};
    QTest::newRow("(15) Spine on label 3") << 3 << QStringLiteral("(15) Spine")
        << QStringList{"shpSpine1Of3", "shpSpine2Of3", "shpSpine3Of3"};
    QTest::newRow("(16) Pancreas on label 2") << 2 << QStringLiteral("(16) Pancreas")
        << QStringList{"shpHand(0)", "shpHand(2)", "shpPancrease"};
    QTest::newRow("(16) Pancreas on label 4") << 4 << QStringLiteral("(16) Pancreas")
        << QStringList{"shpHand(0)", "shpHand(2)", "shpPancrease"};
    QTest::newRow("(16) Pancreas on label 5") << 5 << QStringLiteral("(16) Pancreas")
        << QStringList{"shpHand(0)", "shpHand(2)", "shpPancrease"};
    QTest::newRow("(17) Solar plexus on label 1") << 1 << QStringLiteral("(17) Solar plexus")
        << QStringList{"shpHand(13)", "shpHand(28)", "shpHand(29)", "shpHand(53)", "shpSolarplexus1Of2", "shpSolarplexus2Of2"};
    QTest::newRow("(18) Duodenum on label 6") << 6 << QStringLiteral("(18) Duodenum")
        << QStringList{"shpHand(1)", "shpStomach1Of2", "shpStomach2Of2"};
    QTest::newRow("(18) Stomach and Duodenum on label 1") << 1 << QStringLiteral("(18) Stomach and Duodenum")
        << QStringList{"shpHand(1)", "shpStomach1Of2", "shpStomach2Of2"};
    QTest::newRow("(18) Stomach and Duodenum on label 2") << 2 << QStringLiteral("(18) Stomach and Duodenum")
        << QStringList{"shpHand(1)", "shpStomach1Of2", "shpStomach2Of2"};
    QTest::newRow("(19) Liver on label 2") << 2 << QStringLiteral("(19) Liver")
        << QStringList{"shpHand(48)", "shpLiver"};
    QTest::newRow("(19) Liver on label 3") << 3 << QStringLiteral("(19) Liver")
        << QStringList{"shpHand(48)", "shpLiver"};
    QTest::newRow("(19) Liver on label 4") << 4 << QStringLiteral("(19) Liver")
        << QStringList{"shpHand(48)", "shpLiver"};
    QTest::newRow("(20) Spleen on label 1") << 1 << QStringLiteral("(20) Spleen")
        << QStringList{"shpHand(30)", "shpSpleen"};
    QTest::newRow("(20) Spleen on label 5") << 5 << QStringLiteral("(20) Spleen")
        << QStringList{"shpHand(30)", "shpSpleen"};
    QTest::newRow("(22) Gall bladder on label 2") << 2 << QStringLiteral("(22) Gall bladder")
        << QStringList{"shpHand(27)", "shpGallbladder"};
    QTest::newRow("(22) Gall bladder on label 3") << 3 << QStringLiteral("(22) Gall bladder")
        << QStringList{"shpHand(27)", "shpGallbladder"};
    QTest::newRow("(22) Gall bladder on label 4") << 4 << QStringLiteral("(22) Gall bladder")
        << QStringList{"shpHand(27)", "shpGallbladder"};
    QTest::newRow("(23) Adrenal glands on label 2") << 2 << QStringLiteral("(23) Adrenal glands")
        << QStringList{"shpHand(14)", "shpHand(49)", "shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
    QTest::newRow("(23) Adrenal glands on label 3") << 3 << QStringLiteral("(23) Adrenal glands")
        << QStringList{"shpHand(14)", "shpHand(49)", "shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
    QTest::newRow("(23) Adrenal glands on label 4") << 4 << QStringLiteral("(23) Adrenal glands")
        << QStringList{"shpHand(14)", "shpHand(49)", "shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
    QTest::newRow("(23) Adrenal glands on label 5") << 5 << QStringLiteral("(23) Adrenal glands")
        << QStringList{"shpHand(14)", "shpHand(49)", "shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
    QTest::newRow("(23) Adrenal glands on label 6") << 6 << QStringLiteral("(23) Adrenal glands")
        << QStringList{"shpHand(14)", "shpHand(49)", "shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
    QTest::newRow("(25) Kidneys on label 1") << 1 << QStringLiteral("(25) Kidneys")
        << QStringList{"shpHand(20)", "shpHand(21)", "shpKidney1Of2", "shpKidney2Of2"};
    QTest::newRow("(25) Kidneys on label 2") << 2 << QStringLiteral("(25) Kidneys")
        << QStringList{"shpHand(20)", "shpHand(21)", "shpKidney1Of2", "shpKidney2Of2"};
    QTest::newRow("(25) Kidneys on label 4") << 4 << QStringLiteral("(25) Kidneys")
        << QStringList{"shpHand(20)", "shpHand(21)", "shpKidney1Of2", "shpKidney2Of2"};
    QTest::newRow("(27) Waist on label 1") << 1 << QStringLiteral("(27) Waist")
        << QStringList{"shpHand(36)", "shpHand(51)", "shpWaist1Of2", "shpWaist2Of2"};
    QTest::newRow("(29),(30) Colon areas on label 3") << 3 << QStringLiteral("(29),(30) Colon areas")
        << QStringList{"shpHand(22)", "shpHand(25)", "shpHand(26)", "shpColonArea1of", "shpColonArea2Of2"};
    QTest::newRow("(32) Small intestine on label 1") << 1 << QStringLiteral("(32) Small intestine")
        << QStringList{"shpHand(23)", "shpHand(24)", "shpSmallIntestine1of2", "shpSmallIntestine2of2"};
    QTest::newRow("(32) Small intestine on label 2") << 2 << QStringLiteral("(32) Small intestine")
        << QStringList{"shpHand(23)", "shpHand(24)", "shpSmallIntestine1of2", "shpSmallIntestine2of2"};
    QTest::newRow("(32) Small intestine on label 3") << 3 << QStringLiteral("(32) Small intestine")
        << QStringList{"shpHand(23)", "shpHand(24)", "shpSmallIntestine1of2", "shpSmallIntestine2of2"};
    QTest::newRow("(32) Small intestine on label 8") << 8 << QStringLiteral("(32) Small intestine")
        << QStringList{"shpHand(23)", "shpHand(24)", "shpSmallIntestine1of2", "shpSmallIntestine2of2"};
    QTest::newRow("(33) Sacral on label 2") << 2 << QStringLiteral("(33) Sacral")
        << QStringList{"shpSacrl1Of2", "shpSacrl2Of2"};
    QTest::newRow("(34) Bladder on label 5") << 5 << QStringLiteral("(34) Bladder")
        << QStringList{"shpHand(52)", "shpBladder1Of3", "shpBladder2Of3", "shpBladder3Of3"};
    QTest::newRow("(36) Appendix on label 1") << 1 << QStringLiteral("(36) Appendix")
        << QStringList{"shpAppendix"};
    QTest::newRow("(36) Appendix on label 2") << 2 << QStringLiteral("(36) Appendix")
        << QStringList{"shpAppendix"};
    QTest::newRow("(38) Hip and lower back on label 1") << 1 << QStringLiteral("(38) Hip and lower back")
        << QStringList{"shpHand(11)", "shpHand(12)", "shpHand(54)", "shpHand(56)", "shpHeapAndLowerBack1Of4", "shpHeapAndLowerBack2Of4", "shpHeapAndLowerBack3Of4", "shpHeapAndLowerBack4Of4"};
    QTest::newRow("(41) Rectum on label 3") << 3 << QStringLiteral("(41) Rectum")
        << QStringList{"shpRectum1Of2", "shpRectum2Of2"};
    QTest::newRow("(41) Rectum on label 4") << 4 << QStringLiteral("(41) Rectum")
        << QStringList{"shpRectum1Of2", "shpRectum2Of2"};
    QTest::newRow("(41) Rectum on label 6") << 6 << QStringLiteral("(41) Rectum")
        << QStringList{"shpRectum1Of2", "shpRectum2Of2"};
    QTest::newRow("(41) Rectum on label 7") << 7 << QStringLiteral("(41) Rectum")
        << QStringList{"shpRectum1Of2", "shpRectum2Of2"};
    QTest::newRow("(42) Uterus on label 2") << 2 << QStringLiteral("(42) Uterus")
        << QStringList{"shpHand(9)", "shpHand(39)", "shpUterus1Of3", "shpUterus2Of3", "shpUterus3Of3"};
    QTest::newRow("(42) Uterus on label 3") << 3 << QStringLiteral("(42) Uterus")
        << QStringList{"shpHand(9)", "shpHand(39)", "shpUterus1Of3", "shpUterus2Of3", "shpUterus3Of3"};
    QTest::newRow("(42) Uterus on label 4") << 4 << QStringLiteral("(42) Uterus")
        << QStringList{"shpHand(9)", "shpHand(39)", "shpUterus1Of3", "shpUterus2Of3", "shpUterus3Of3"};
    QTest::newRow("(42) Uterus on label 5") << 5 << QStringLiteral("(42) Uterus")
        << QStringList{"shpHand(9)", "shpHand(39)", "shpUterus1Of3", "shpUterus2Of3", "shpUterus3Of3"};
    QTest::newRow("(43) Prostrate glands on label 5") << 5 << QStringLiteral("(43) Prostrate glands")
        << QStringList{"shpHand(9)", "shpHand(58)", "shpProstrateGlands1Of3", "shpProstrateGlands2Of3", "shpProstrateGlands3Of3"};
    QTest::newRow("(49) Ovaries on label 2") << 2 << QStringLiteral("(49) Ovaries")
        << QStringList{"shpHand(10)", "shpHand(57)", "shpOvaries"};
    QTest::newRow("(49) Testes on label 4") << 4 << QStringLiteral("(49) Testes")
        << QStringList{"shpHand(10)", "shpHand(57)", "shpOvaries"};
    QTest::newRow("(52) Tonsil on label 3") << 3 << QStringLiteral("(52) Tonsil")
        << QStringList{"shpTonsil1Of2", "shpTonsil2Of2"};
}

void TestSpots::captionLightsItsSpots()
{
    QFETCH(int, label);
    QFETCH(QString, caption);
    QFETCH(QStringList, spots);

    frmDisplay *display = showCaption(label, caption);
    QVERIFY(display);
    QVERIFY(litSpots(display).isEmpty());
    restOn(display->reflexPointLabels()[size_t(label - 1)]);
    spots.sort();
    QCOMPARE(litSpots(display), spots);
}

void TestSpots::captionOnAnotherLabelLightsNothing_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("(1) Head on label 2") << 2 << QStringLiteral("(1) Head");
    QTest::newRow("(1) Head - frontal on label 2") << 2 << QStringLiteral("(1) Head - frontal");
    QTest::newRow("(3) Pituitary glands on label 1") << 1 << QStringLiteral("(3) Pituitary glands");
    QTest::newRow("(4) Nose - front and temporal areas on label 2") << 2 << QStringLiteral("(4) Nose - front and temporal areas");
    QTest::newRow("(4) Temporal areas on label 1") << 1 << QStringLiteral("(4) Temporal areas");
    QTest::newRow("(5) Neck on label 2") << 2 << QStringLiteral("(5) Neck");
    QTest::newRow("(6) Lymph areas on label 3") << 3 << QStringLiteral("(6) Lymph areas");
    QTest::newRow("(7) Parathyroid glands on label 2") << 2 << QStringLiteral("(7) Parathyroid glands");
    QTest::newRow("(8) Ear on label 1") << 1 << QStringLiteral("(8) Ear");
    QTest::newRow("(8) Ears on label 1") << 1 << QStringLiteral("(8) Ears");
    QTest::newRow("(9) Eyes on label 2") << 2 << QStringLiteral("(9) Eyes");
    QTest::newRow("(10) Thyroid glands on label 2") << 2 << QStringLiteral("(10) Thyroid glands");
    QTest::newRow("(11) Shoulder on label 1") << 1 << QStringLiteral("(11) Shoulder");
    QTest::newRow("(12) Lungs and Bronchi on label 1") << 1 << QStringLiteral("(12) Lungs and Bronchi");
    QTest::newRow("(14) Heart on label 2") << 2 << QStringLiteral("(14) Heart");
    QTest::newRow("(15) Spine on label 1") << 1 << QStringLiteral("(15) Spine");
    QTest::newRow("(16) Pancreas on label 1") << 1 << QStringLiteral("(16) Pancreas");
    QTest::newRow("(17) Solar plexus on label 2") << 2 << QStringLiteral("(17) Solar plexus");
    QTest::newRow("(18) Duodenum on label 1") << 1 << QStringLiteral("(18) Duodenum");
    QTest::newRow("(18) Stomach and Duodenum on label 3") << 3 << QStringLiteral("(18) Stomach and Duodenum");
    QTest::newRow("(19) Liver on label 1") << 1 << QStringLiteral("(19) Liver");
    QTest::newRow("(20) Spleen on label 2") << 2 << QStringLiteral("(20) Spleen");
    QTest::newRow("(22) Gall bladder on label 1") << 1 << QStringLiteral("(22) Gall bladder");
    QTest::newRow("(23) Adrenal glands on label 1") << 1 << QStringLiteral("(23) Adrenal glands");
    QTest::newRow("(25) Kidneys on label 3") << 3 << QStringLiteral("(25) Kidneys");
    QTest::newRow("(27) Waist on label 2") << 2 << QStringLiteral("(27) Waist");
    QTest::newRow("(29),(30) Colon areas on label 1") << 1 << QStringLiteral("(29),(30) Colon areas");
    QTest::newRow("(32) Small intestine on label 4") << 4 << QStringLiteral("(32) Small intestine");
    QTest::newRow("(33) Sacral on label 1") << 1 << QStringLiteral("(33) Sacral");
    QTest::newRow("(34) Bladder on label 1") << 1 << QStringLiteral("(34) Bladder");
    QTest::newRow("(36) Appendix on label 3") << 3 << QStringLiteral("(36) Appendix");
    QTest::newRow("(38) Hip and lower back on label 2") << 2 << QStringLiteral("(38) Hip and lower back");
    QTest::newRow("(41) Rectum on label 1") << 1 << QStringLiteral("(41) Rectum");
    QTest::newRow("(42) Uterus on label 1") << 1 << QStringLiteral("(42) Uterus");
    QTest::newRow("(43) Prostrate glands on label 1") << 1 << QStringLiteral("(43) Prostrate glands");
    QTest::newRow("(49) Ovaries on label 1") << 1 << QStringLiteral("(49) Ovaries");
    QTest::newRow("(49) Testes on label 1") << 1 << QStringLiteral("(49) Testes");
    QTest::newRow("(52) Tonsil on label 1") << 1 << QStringLiteral("(52) Tonsil");
}

void TestSpots::captionOnAnotherLabelLightsNothing()
{
    QFETCH(int, label);
    QFETCH(QString, caption);

    frmDisplay *display = showCaption(label, caption);
    QVERIFY(display);
    restOn(display->reflexPointLabels()[size_t(label - 1)]);
    QCOMPARE(litSpots(display), QStringList());
}

void TestSpots::captionsCompareExactly_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("trailing blank") << "(36) Appendix ";
    QTest::newRow("leading blank") << " (36) Appendix";
    QTest::newRow("lower case") << "(36) appendix";
    QTest::newRow("upper case") << "(36) APPENDIX";
    QTest::newRow("another number") << "(35) Appendix";
    QTest::newRow("part of a caption") << "(36) Append";
}

void TestSpots::captionsCompareExactly()
{
    QFETCH(QString, caption);

    frmDisplay *display = showCaption(1, caption);
    QVERIFY(display);
    restOn(display->lblReflexPoints1);
    QCOMPARE(litSpots(display), QStringList());
}

void TestSpots::emptyLabelGetsTheArrowAndLightsNothing()
{
    frmDisplay *display = showCaption(1, QStringLiteral("(5) Neck"));
    QVERIFY(display);
    QCOMPARE(display->lblReflexPoints2->cursor().shape(), Qt::BitmapCursor); // the hand, as designed
    restOn(display->lblReflexPoints2);
    QCOMPARE(display->lblReflexPoints2->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(litSpots(display), QStringList());
    // A label with a caption keeps its hand pointer.
    restOn(display->lblReflexPoints1);
    QCOMPARE(display->lblReflexPoints1->cursor().shape(), Qt::BitmapCursor);
}

void TestSpots::handChartLabelRule_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QStringList>("hiddenCaptions");

    QTest::newRow("label 1") << 1 << QStringList{"(4) Nose - front and temporal areas", "(36) Appendix"};
    QTest::newRow("label 2") << 2 << QStringList{"(33) Sacral", "(15) Spine", "(4) Temporal areas", "(36) Appendix"};
    QTest::newRow("label 3") << 3 << QStringList{"(15) Spine", "(52) Tonsil", "(41) Rectum"};
    QTest::newRow("label 4") << 4 << QStringList{"(41) Rectum"};
    QTest::newRow("label 5") << 5 << QStringList{};
    QTest::newRow("label 6") << 6 << QStringList{"(41) Rectum"};
    QTest::newRow("label 7") << 7 << QStringList{"(41) Rectum"};
    QTest::newRow("label 8") << 8 << QStringList{};
}

void TestSpots::handChartLabelRule()
{
    QFETCH(int, label);
    QFETCH(QStringList, hiddenCaptions);

    // The rule hides exactly the listed captions on this label, and nothing else.
    for (const SpotEntry &entry : kSpotEntries) {
        const QString caption = toQString(entry.caption);
        const std::u16string text(reinterpret_cast<const char16_t *>(caption.utf16()), size_t(caption.size()));
        QCOMPARE(hiddenOnHandChart(label, text), hiddenCaptions.contains(caption));
    }
    frmDisplay *display = m_navigator->resultWindow();
    QLabel *target = display->reflexPointLabels()[size_t(label - 1)];
    for (const QString &caption : hiddenCaptions) {
        target->setText(caption);
        display->ApplyHandChartLabelRule(false);
        QVERIFY(target->isHidden());
        display->ApplyHandChartLabelRule(true);
        QVERIFY(!target->isHidden());
    }
}

void TestSpots::everyFootSpotBelongsToACaption()
{
    QSet<QString> used;
    for (const SpotEntry &entry : kSpotEntries) {
        for (std::string_view name : entry.footSpots) {
            QVERIFY2(footSpotIndex(name) >= 0, name.data());
            used.insert(toQString(name));
        }
        QVERIFY(!entry.footSpots.empty());
    }
    QCOMPARE(used.size(), kFootSpotCount);
}

void TestSpots::handSpots37And55NeverLight()
{
    QSet<int> used;
    for (const SpotEntry &entry : kSpotEntries) {
        for (int index : entry.handSpots) {
            QVERIFY(index >= 0 && index < kHandSpotCount);
            used.insert(index);
        }
    }
    QSet<int> unused;
    for (int i = 0; i < kHandSpotCount; ++i) {
        if (!used.contains(i))
            unused.insert(i);
    }
    QCOMPARE(unused, (QSet<int>{37, 55}));
}

void TestSpots::captionsOfTheLookupAreTheCatalogue()
{
    // Every caption the ailment lookup writes, on the label it writes it to,
    // is recognised there: the lookup never offers a point that lights nothing.
    QSet<QString> written;
    for (const Ailment &ailment : kAilments) {
        for (size_t i = 0; i < ailment.reflexPoints.size(); ++i) {
            const QString caption = toQString(ailment.reflexPoints[i]);
            const std::u16string text(reinterpret_cast<const char16_t *>(caption.utf16()), size_t(caption.size()));
            QVERIFY2(findSpotEntry(int(i) + 1, text), qPrintable(caption));
            written.insert(caption);
        }
    }
    QCOMPARE(written.size(), kSpotEntryCount);
}

void TestSpots::everySpotInsideItsPicture()
{
    const TwipsRect boxes[] = {kPicture1Box, kPicture2Box, kPicture3Box};
    for (const FootSpotPlace &spot : kFootSpots) {
        const TwipsRect &box = boxes[int(spot.picture)];
        QVERIFY2(spot.rect.left >= 0 && spot.rect.top >= 0
                     && spot.rect.left + spot.rect.width <= box.width
                     && spot.rect.top + spot.rect.height <= box.height,
                 spot.name.data());
    }
    for (int i = 0; i < kHandSpotCount; ++i) {
        const TwipsRect &r = kHandSpots[size_t(i)];
        QVERIFY2(r.left >= 0 && r.top >= 0 && r.left + r.width <= kPicture6Box.width
                     && r.top + r.height <= kPicture6Box.height,
                 qPrintable(QString::number(i)));
    }
}

void TestSpots::spotSizes()
{
    int smallFoot = 0;
    for (const FootSpotPlace &spot : kFootSpots)
        smallFoot += spot.rect.width == 135 && spot.rect.height == 135;
    QCOMPARE(smallFoot, 58);
    int smallHand = 0;
    for (const TwipsRect &r : kHandSpots)
        smallHand += r.width == 135 && r.height == 255;
    QCOMPARE(smallHand, 57);

    // The places the layout was made for.
    const auto place = [](std::string_view name) { return kFootSpots[size_t(footSpotIndex(name))]; };
    const auto same = [](const TwipsRect &a, const TwipsRect &b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    };
    QVERIFY(same(place("shpStomach1Of2").rect, {2160, 2160, 255, 255}));
    QVERIFY(same(place("shpLiver").rect, {840, 1920, 615, 735}));
    QVERIFY(same(place("shpSmallIntestine1of2").rect, {1320, 3120, 735, 855}));
    QVERIFY(same(place("shpSpleen").rect, {2160, 2520, 255, 135}));
    QVERIFY(same(place("shpLungsAndBronchi4Of4").rect, {720, 3960, 615, 615}));
    QCOMPARE(int(place("shpSpleen").picture), int(FootPicture::Picture2));
    QVERIFY(same(kHandSpots[0], {6880, 2400, 135, 255}));
    QVERIFY(same(kHandSpots[1], {2160, 1680, 375, 255}));
    QVERIFY(same(kHandSpots[17], {2160, 1200, 255, 135}));
}

void TestSpots::spotIsAnOpaqueRedCircle()
{
    // shpHand(1) is 25 x 17 pixels: a circle of 17 centred in it.
    frmDisplay *display = showCaption(1, QStringLiteral("(18) Stomach and Duodenum"));
    QVERIFY(display);
    ChartSpot *spot = display->shpHand(1);
    QCOMPARE(spot->size(), QSize(25, 17));
    spot->show();
    const QImage image = display->Picture6->grab().toImage();
    const QRect r = spot->geometry();
    const auto colourAt = [&](QPoint p) { return QColor(image.pixel(p * image.devicePixelRatio())); };
    QCOMPARE(colourAt(r.center()), QColor(255, 0, 0));
    QCOMPARE(colourAt(r.center() + QPoint(-7, 0)), QColor(255, 0, 0));
    QVERIFY(colourAt(QPoint(r.left() + 1, r.center().y())) != QColor(255, 0, 0)); // outside the circle
    QVERIFY(colourAt(r.topLeft() + QPoint(3, 1)) != QColor(255, 0, 0));
}

ZANTOR_TEST_MAIN(TestSpots)
#include "tst_spots.moc"

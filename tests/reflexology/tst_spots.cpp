// The spot catalogue in the result window: which spots each reflex-point
// caption lights on which label, checked by resting the pointer on the
// label; which labels the hand chart hides; what a lit spot looks like.

#define QTEST_QPA_MOUSE_HANDLING // pointer moves travel the real route, window first

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/AilmentCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/windows/ResultWindow.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace {

// An ailment with one caption, on label `number`, and empty labels above it.
struct OneCaption {
    // Builds captions with `number` entries, all empty except the last, which views this object's
    // text. For number 3 the list is {"", "", caption}, so the caption sits at index 2 and appears
    // on label 3. number must be at least 1, because back() needs an element to exist.
    explicit OneCaption(int number, const QString &caption)
        : text(caption.toStdString())
    {
        captions.assign(size_t(number), std::string_view());
        // text is set in the initializer list before the body runs, so the view taken here points
        // at a fully built string.
        captions.back() = text;
    }
    // Returns an Ailment whose last member is the caption list. The views in that list point into
    // this object's text, so they are valid only while this object lives.
    reflexology::Ailment ailment() const { return {"TEST", "Test System", {}, captions}; }

    // Holds the caption's characters; captions keeps only views onto them, never copies.
    std::string text;
    std::vector<std::string_view> captions;
};

} // namespace

// Each slot with a matching _data slot runs once per row that QtTest builds there. Every run works
// on a result window obtained through resultWindow().
class TestSpots : public ProgramTest
{
    Q_OBJECT

private slots:
    void captionLightsItsSpots_data();
    void captionLightsItsSpots();
    void captionOnAnotherLabelLightsNothing_data();
    void captionOnAnotherLabelLightsNothing();
    void captionsCompareExactly_data();
    void captionsCompareExactly();
    void emptyLabelGetsTheArrowAndLightsNothing();
    void handChartHidesLabelsOfFootOnlyPoints_data();
    void handChartHidesLabelsOfFootOnlyPoints();
    void spotIsAnOpaqueRedCircle();

private:
    // A fresh result window on screen showing `caption` on label `number`,
    // the foot chart in front so that every label can be reached.
    ResultWindow *showCaption(int number, const QString &caption);
    // Moves the pointer onto widget the way a user would: it comes in from outside and then moves
    // within the widget.
    void restOn(QWidget *widget);
};

// Clicks the chart button only after the window is exposed. If the wait times out it returns
// nullptr, so the caller's QVERIFY fails the row instead of clicking into a window that is not on
// screen.
ResultWindow *TestSpots::showCaption(int number, const QString &caption)
{
    const OneCaption fixture(number, caption);
    ResultWindow *result = resultWindow();
    result->showAilment(fixture.ailment());
    result->show();
    if (!QTest::qWaitForWindowExposed(result))
        return nullptr;
    // With the hand chart in front some labels are hidden, as handChartHidesLabelsOfFootOnlyPoints
    // checks, and a hidden label could not be rested on; the foot chart shows them all.
    QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);
    return result;
}

// The corner move puts the pointer outside the label first, so the next move is an entry into it.
// The two moves inside, at x 4 and then x 6 and both at half the height (10 for a 20-pixel label),
// give a change of position within the widget after that entry.
void TestSpots::restOn(QWidget *widget)
{
    // Arrive from the window's top-left corner, then move within the widget.
    QTest::mouseMove(widget->window(), QPoint(1, 1));
    QTest::mouseMove(widget, QPoint(4, widget->height() / 2));
    QTest::mouseMove(widget, QPoint(6, widget->height() / 2));
}

void TestSpots::captionLightsItsSpots_data()
{
    // label is the 1-based number passed to both OneCaption and reflexPointLabel. spots holds the
    // object names of the shapes expected to be lit, in any order, since the test sorts them.
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("spots");

    // A caption can light the same spots from several labels, as Neck does on 1 and 3. Differently
    // worded captions with the same number can share one spot set, as Ear and Ears do, and so do
    // Duodenum and Stomach and Duodenum.
    QTest::newRow("(1) Head on label 1") << 1 << QStringLiteral("(1) Head")
        << QStringList{"shpHand(5)", "shpHand(6)", "shpHand(7)", "shpHand(8)", "shpHand(44)", "shpHand(45)", "shpHead1Of2", "shpHead2Of2"};
    QTest::newRow("(1) Head - frontal on label 1") << 1 << QStringLiteral("(1) Head - frontal")
        << QStringList{"shpHand(5)", "shpHand(6)", "shpHand(7)", "shpHand(8)", "shpHand(44)", "shpHand(45)", "shpHead1Of2", "shpHead2Of2"};
    QTest::newRow("(3) Pituitary glands on label 2") << 2 << QStringLiteral("(3) Pituitary glands")
        << QStringList{"shpHand(3)", "shpHand(46)", "shpPituitaryGlands1Of2", "shpPituitaryGlands2Of2"};
    // The rows whose spots include no shpHand entry, like this one, are exactly the caption and
    // label pairs that handChartHidesLabelsOfFootOnlyPoints_data lists as hidden under the hand
    // chart.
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
    // The spot names are compared as exact strings, including their mixed "of" and "Of" spellings,
    // so they must match the chart's object names character for character.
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

// Shows one caption on one label, rests the pointer on that label, and requires the lit set to be
// exactly the row's spots: no missing spot and no extra one.
void TestSpots::captionLightsItsSpots()
{
    QFETCH(int, label);
    QFETCH(QString, caption);
    QFETCH(QStringList, spots);

    ResultWindow *result = showCaption(label, caption);
    QVERIFY(result);
    // Nothing may be lit before the pointer arrives, so the lit set checked below can only come
    // from resting on the label.
    QVERIFY(litSpots(result).isEmpty());
    restOn(reflexPointLabel(result, label));
    // QCOMPARE on string lists is order-sensitive. Because the expected names are sorted, the row
    // passes only if litSpots lists the same names in sorted order.
    spots.sort();
    QCOMPARE(litSpots(result), spots);
}

void TestSpots::captionOnAnotherLabelLightsNothing_data()
{
    // Each row pairs a caption with a label that captionLightsItsSpots_data does not list for it.
    // Head, for example, lights spots from label 1 but must light nothing from label 2, so
    // matching depends on the label number as well as the text.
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

    // Uses the same setup and pointer route as captionLightsItsSpots, so the only difference is
    // which label the caption sits on.
    ResultWindow *result = showCaption(label, caption);
    QVERIFY(result);
    restOn(reflexPointLabel(result, label));
    QCOMPARE(litSpots(result), QStringList());
}

void TestSpots::captionsCompareExactly_data()
{
    // Each row is a near miss of "(36) Appendix", which lights shpAppendix from label 1. Since
    // every variant here lights nothing from label 1, the caption must match character for
    // character: no trimming, no case folding, no prefix match, and the number counts.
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

    // Label 1 is used because it is a label from which the exact caption does light a spot, so a
    // silent result here comes from the text alone.
    ResultWindow *result = showCaption(1, caption);
    QVERIFY(result);
    restOn(reflexPointLabel(result, 1));
    QCOMPARE(litSpots(result), QStringList());
}

void TestSpots::emptyLabelGetsTheArrowAndLightsNothing()
{
    // With the caption on label 1 the caption list has a single entry, so label 2 has no caption
    // at all.
    ResultWindow *result = showCaption(1, QStringLiteral("(5) Neck"));
    QVERIFY(result);
    QLabel *empty = reflexPointLabel(result, 2);
    QCOMPARE(empty->cursor().shape(), Qt::BitmapCursor); // the hand, as designed
    restOn(empty);
    // Resting on the uncaptioned label swaps its cursor to the arrow, and the check after it shows
    // nothing is lit.
    QCOMPARE(empty->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(litSpots(result), QStringList());
    // A label with a caption keeps its hand pointer.
    restOn(reflexPointLabel(result, 1));
    QCOMPARE(reflexPointLabel(result, 1)->cursor().shape(), Qt::BitmapCursor);
}

void TestSpots::handChartHidesLabelsOfFootOnlyPoints_data()
{
    // Rows name the label and caption together, because hiding is checked on the label that holds
    // that caption.
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");

    // Every caption a label hides while the hand chart is in front.
    QTest::newRow("(4) Nose - front and temporal areas on label 1") << 1 << "(4) Nose - front and temporal areas";
    QTest::newRow("(36) Appendix on label 1") << 1 << "(36) Appendix";
    QTest::newRow("(33) Sacral on label 2") << 2 << "(33) Sacral";
    QTest::newRow("(15) Spine on label 2") << 2 << "(15) Spine";
    QTest::newRow("(4) Temporal areas on label 2") << 2 << "(4) Temporal areas";
    QTest::newRow("(36) Appendix on label 2") << 2 << "(36) Appendix";
    QTest::newRow("(15) Spine on label 3") << 3 << "(15) Spine";
    QTest::newRow("(52) Tonsil on label 3") << 3 << "(52) Tonsil";
    QTest::newRow("(41) Rectum on label 3") << 3 << "(41) Rectum";
    QTest::newRow("(41) Rectum on label 4") << 4 << "(41) Rectum";
    QTest::newRow("(41) Rectum on label 6") << 6 << "(41) Rectum";
    QTest::newRow("(41) Rectum on label 7") << 7 << "(41) Rectum";
}

void TestSpots::handChartHidesLabelsOfFootOnlyPoints()
{
    QFETCH(int, label);
    QFETCH(QString, caption);

    // Built by hand rather than through showCaption, which would click the foot chart and lose the
    // starting state where the hand chart is in front.
    const OneCaption fixture(label, caption);
    ResultWindow *result = resultWindow();
    result->showAilment(fixture.ailment());
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QLabel *target = reflexPointLabel(result, label);
    QVERIFY(target->isHidden()); // the hand chart is in front
    // Toggles to the foot chart and back to the hand chart, so hiding is shown to follow the chart
    // in front in both directions, not only at first display.
    QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);
    QVERIFY(!target->isHidden());
    QTest::mouseClick(control(result, "cmdHandChart"), Qt::LeftButton);
    QVERIFY(target->isHidden());
    QCOMPARE(target->text(), caption); // hidden, not emptied
}

void TestSpots::spotIsAnOpaqueRedCircle()
{
    // shpHand(1) is 25 x 17 pixels: a circle of 17 centred in it.
    ResultWindow *result = showCaption(1, QStringLiteral("(18) Stomach and Duodenum"));
    QVERIFY(result);
    // showCaption left the foot chart in front; the spot measured below is read from the chart
    // after the hand chart is brought back and label 1 is rested on, and the row for this caption
    // lists shpHand(1) among its lit spots.
    QTest::mouseClick(control(result, "cmdHandChart"), Qt::LeftButton);
    restOn(reflexPointLabel(result, 1));
    // The chart is looked up by its object name Picture6 and typed as ChartView, so spots() and
    // grab() can be used on it.
    auto *chart = control<ChartView>(result, "Picture6");
    ChartSpot *spot = chart->spots().at(1);
    // The spot at position 1 of the chart's list must report index 1, so the list position and the
    // index agree for the spot measured below.
    QCOMPARE(spot->index(), 1);
    QVERIFY(spot->isLit());
    // The rectangle is used in the grabbed image's coordinates. For a 25 x 17 rectangle at left L
    // and top T, right is L + 24 and bottom is T + 16, so QRect::center() is (L + 12, T + 8).
    const QRect r = toPixels(spot->place());
    QCOMPARE(r.size(), QSize(25, 17));
    const QImage image = chart->grab().toImage();
    // grab() yields an image at the device pixel ratio, so logical points are scaled before
    // indexing: with a ratio of 2, the point (12, 8) reads pixel (24, 16). A QColor built from a
    // QRgb drops alpha, so only the red, green and blue of the composited pixel are compared.
    const auto colourAt = [&](QPoint p) { return QColor(image.pixel(p * image.devicePixelRatio())); };
    QCOMPARE(colourAt(r.center()), QColor(255, 0, 0));
    // The circle of diameter 17 has radius 8.5. A point 7 left of centre (L + 5) is inside it; L +
    // 1 is 11 away and outside; (L + 3, T + 1) is 9 across and 7 down, about 11.4 away, also
    // outside. So the red area is round and does not fill the whole rectangle.
    QCOMPARE(colourAt(r.center() + QPoint(-7, 0)), QColor(255, 0, 0));
    QVERIFY(colourAt(QPoint(r.left() + 1, r.center().y())) != QColor(255, 0, 0)); // outside the circle
    QVERIFY(colourAt(r.topLeft() + QPoint(3, 1)) != QColor(255, 0, 0));
}

ZANTOR_TEST_MAIN(TestSpots)
#include "tst_spots.moc"

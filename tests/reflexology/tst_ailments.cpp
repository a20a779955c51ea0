// The ailment lookup: for every ailment of the picker, what the result
// window shows when it opens, reached as a user reaches it.

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/AilmentCatalogue.h"
#include "ui/widgets/CrLfTextEdit.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Collects the eight reflex-point labels in number order, so index i holds label i + 1.
QList<QLabel *> reflexPointLabels(const QWidget *result)
{
    QList<QLabel *> labels;
    for (int i = 1; i <= 8; ++i)
        labels << reflexPointLabel(result, i);
    return labels;
}

} // namespace

// Each test calls ProgramTest::init and then start before it runs, so every lookup begins from a
// freshly started program.
class TestAilments : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void chartButtonsApplyTheLabelRule_data();
    void chartButtonsApplyTheLabelRule();
    void textBoxesAreReadOnly();
    void nothingPickedShowsNothing();
    void earlierLookupNeverShows();
};

void TestAilments::init()
{
    ProgramTest::init();
    start();
}

// Each row gives the picker position and its entry text, the body system, the affected areas as
// displayed lines, and the captions of labels 1 onward. It also lists the label numbers hidden
// while the hand chart is in front; labels past the caption list must be empty.
void TestAilments::lookup_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("0 ULCER") << 0 << "ULCER" << "Digestive System"
        << QStringList{"* Stomach and Duodenum"}
        << QStringList{"(18) Stomach and Duodenum"}
        << QList<int>{};
    QTest::newRow("1 FLATULANCE") << 1 << "FLATULANCE" << "Digestive System"
        << QStringList{"* Stomach and Duodenum", "* Appendix"}
        << QStringList{"(18) Stomach and Duodenum", "(36) Appendix"}
        << QList<int>{2};
    QTest::newRow("2 DIABETES") << 2 << "DIABETES" << "Digestive System"
        << QStringList{"* Stomach and Duodenum", "* Pancreas"}
        << QStringList{"(18) Stomach and Duodenum", "(16) Pancreas"}
        << QList<int>{};
    QTest::newRow("3 APENDICITIS") << 3 << "APENDICITIS" << "Digestive System"
        << QStringList{"* Appendix", "* Lymph areas"}
        << QStringList{"(36) Appendix", "(6) Lymph areas"}
        << QList<int>{1};
    QTest::newRow("4 CONSTIPATION") << 4 << "CONSTIPATION" << "Digestive System"
        << QStringList{"* Stomach and Duodenum", "* Small intestine", "* Colon areas", "* Rectum"}
        << QStringList{"(18) Stomach and Duodenum", "(32) Small intestine", "(29),(30) Colon areas", "(41) Rectum"}
        << QList<int>{4};
    QTest::newRow("5 HEMORRHOIDS") << 5 << "HEMORRHOIDS" << "Digestive System"
        << QStringList{"* Kidneys", "*Gall bladder", "* Uterus", "* Adrenal glands"}
        << QStringList{"(25) Kidneys", "(22) Gall bladder", "(42) Uterus", "(23) Adrenal glands"}
        << QList<int>{};
    QTest::newRow("6 DIARRHEA") << 6 << "DIARRHEA" << "Digestive System"
        << QStringList{"* Stomach and Duodenum", "* Small intestine", "* Rectum", "* Lymph areas"}
        << QStringList{"(18) Stomach and Duodenum", "(32) Small intestine", "(41) Rectum", "(6) Lymph areas"}
        << QList<int>{3};
    // The hidden column counts labels by position, not by point number: HERNIA shows (41) Rectum
    // as both label 3 and label 6, and both are hidden.
    QTest::newRow("7 HERNIA") << 7 << "HERNIA" << "Digestive System"
        << QStringList{"* Stomach and Duodenum", "* Small intestine", "* Rectum", "* Liver", "* Pancreas", "* Rectum"}
        << QStringList{"(18) Stomach and Duodenum", "(32) Small intestine", "(41) Rectum", "(19) Liver", "(16) Pancreas", "(41) Rectum"}
        << QList<int>{3, 6};
    QTest::newRow("8 HAY FEVER") << 8 << "HAY FEVER" << "Immune System"
        << QStringList{"* Nose - front and temporal areas", "* Lungs and Bronchi", "* Parathyroid glands", "* Gall bladder", "* Uterus", "* Adrenal glands"}
        << QStringList{"(4) Nose - front and temporal areas", "(12) Lungs and Bronchi", "(7) Parathyroid glands", "(22) Gall bladder", "(42) Uterus", "(23) Adrenal glands"}
        << QList<int>{1};
    QTest::newRow("9 TUMOR/ CANCER") << 9 << "TUMOR/ CANCER" << "Immune System"
        << QStringList{"* Spleen", "* Lymph areas", "* Tonsil"}
        << QStringList{"(20) Spleen", "(6) Lymph areas", "(52) Tonsil"}
        << QList<int>{3};
    QTest::newRow("10 INFLAMATION") << 10 << "INFLAMATION" << "Immune System"
        << QStringList{"* Parathyroid glands", "* Lymph areas"}
        << QStringList{"(7) Parathyroid glands", "(6) Lymph areas"}
        << QList<int>{};
    // ANXIETY fills all eight labels, the most any row uses, and only the last of them is hidden.
    QTest::newRow("11 ANXIETY") << 11 << "ANXIETY" << "Nervous System"
        << QStringList{"* Head", "* Kidneys", "* Gall bladder", "* Uterus", "* Adrenal glands", "* Duodenum", "* Rectum", "* Small intestine"}
        << QStringList{"(1) Head", "(25) Kidneys", "(22) Gall bladder", "(42) Uterus", "(23) Adrenal glands", "(18) Duodenum", "(41) Rectum", "(32) Small intestine"}
        << QList<int>{7};
    QTest::newRow("12 EPILEPSY") << 12 << "EPILEPSY" << "Nervous System"
        << QStringList{"* Head", "* Lymph areas"}
        << QStringList{"(1) Head", "(6) Lymph areas"}
        << QList<int>{};
    QTest::newRow("13 MIGRAINE") << 13 << "MIGRAINE" << "Nervous System"
        << QStringList{"* Head - frontal", "* Temporal areas"}
        << QStringList{"(1) Head - frontal", "(4) Temporal areas"}
        << QList<int>{2};
    QTest::newRow("14 INSOMNIA") << 14 << "INSOMNIA" << "Nervous System"
        << QStringList{"* Head", "* Liver"}
        << QStringList{"(1) Head", "(19) Liver"}
        << QList<int>{};
    QTest::newRow("15 BACKACHE") << 15 << "BACKACHE" << "Nervous System"
        << QStringList{"* Hip and lower back", "* Spine"}
        << QStringList{"(38) Hip and lower back", "(15) Spine"}
        << QList<int>{2};
    QTest::newRow("16 NECK PAIN") << 16 << "NECK PAIN" << "Nervous System"
        << QStringList{"* Neck", "* Sacral", "* Spine"}
        << QStringList{"(5) Neck", "(33) Sacral", "(15) Spine"}
        << QList<int>{2, 3};
    QTest::newRow("17 ANEMIA") << 17 << "ANEMIA" << "Circulatory System"
        << QStringList{"* Small intestine", "* Stomach and Duodenum", "* Liver", "* Pancreas", "* Spleen"}
        << QStringList{"(32) Small intestine", "(18) Stomach and Duodenum", "(19) Liver", "(16) Pancreas", "(20) Spleen"}
        << QList<int>{};
    QTest::newRow("18 HYPERTENSION") << 18 << "HYPERTENSION" << "Circulatory System"
        << QStringList{"* Head", "* Kidneys", "* Ear", "* Uterus", "* Bladder"}
        << QStringList{"(1) Head", "(25) Kidneys", "(8) Ear", "(42) Uterus", "(34) Bladder"}
        << QList<int>{};
    QTest::newRow("19 SWOLLEN LYMPH GLANDS") << 19 << "SWOLLEN LYMPH GLANDS" << "Circulatory System"
        << QStringList{"* Lymph areas"}
        << QStringList{"(6) Lymph areas"}
        << QList<int>{};
    QTest::newRow("20 HEART PROBLEMS") << 20 << "HEART PROBLEMS" << "Circulatory System"
        << QStringList{"* Heart", "* Stomach and Duodenum", "* Small intestine"}
        << QStringList{"(14) Heart", "(18) Stomach and Duodenum", "(32) Small intestine"}
        << QList<int>{};
    QTest::newRow("21 IRON DEFFICIENCY") << 21 << "IRON DEFFICIENCY" << "Circulatory System"
        << QStringList{"* Spleen"}
        << QStringList{"(20) Spleen"}
        << QList<int>{};
    QTest::newRow("22 BLOOD CIRCULATION PROBLEMS") << 22 << "BLOOD CIRCULATION PROBLEMS" << "Circulatory System"
        << QStringList{"* Parathyroid glands", "* Uterus", "* Adrenal glands", "* Kidneys", "* Heart"}
        << QStringList{"(7) Parathyroid glands", "(42) Uterus", "(23) Adrenal glands", "(25) Kidneys", "(14) Heart"}
        << QList<int>{};
    QTest::newRow("23 EARACHE") << 23 << "EARACHE" << "Miscellaneous"
        << QStringList{"* Eyes", "* Ears", "* Neck", "* Kidneys", "* Bladder"}
        << QStringList{"(9) Eyes", "(8) Ears", "(5) Neck", "(25) Kidneys", "(34) Bladder"}
        << QList<int>{};
    QTest::newRow("24 FEMALE DISORDERS") << 24 << "FEMALE DISORDERS" << "Miscellaneous"
        << QStringList{"* Waist", "* Ovaries", "* Uterus"}
        << QStringList{"(27) Waist", "(49) Ovaries", "(42) Uterus"}
        << QList<int>{};
    QTest::newRow("25 FROZEN SHOULDER") << 25 << "FROZEN SHOULDER" << "Miscellaneous"
        << QStringList{"* Waist", "* Ovaries", "* Uterus", "* Testes", "* Prostrate glands", "* Shoulder"}
        << QStringList{"(27) Waist", "(49) Ovaries", "(42) Uterus", "(49) Testes", "(43) Prostrate glands", "(11) Shoulder"}
        << QList<int>{};
    QTest::newRow("26 HICCOUGH") << 26 << "HICCOUGH" << "Miscellaneous"
        << QStringList{"* Solar plexus"}
        << QStringList{"(17) Solar plexus"}
        << QList<int>{};
    QTest::newRow("27 HIGH BP") << 27 << "HIGH BP" << "Miscellaneous"
        << QStringList{"* Waist", "* Adrenal glands"}
        << QStringList{"(27) Waist", "(23) Adrenal glands"}
        << QList<int>{};
    QTest::newRow("28 GROWTH") << 28 << "GROWTH" << "Miscellaneous"
        << QStringList{"* Thyroid glands", "* Pituitary glands"}
        << QStringList{"(10) Thyroid glands", "(3) Pituitary glands"}
        << QList<int>{};
}

void TestAilments::lookup()
{
    QFETCH(int, position);
    QFETCH(QString, entry);
    QFETCH(QString, system);
    QFETCH(QStringList, areas);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, hidden);

    // The entry text is checked first, so a reordered picker fails here with a clear mismatch
    // rather than at the result checks.
    QCOMPARE(control<QComboBox>(mainWindow(), "cmbDiseaseName")->itemText(position), entry);
    ResultWindow *result = lookUpAilment(position);
    QVERIFY(result);
    // The lookup must show the reflexology page with the hand chart in front, the state for which
    // the hidden column is defined.
    QCOMPARE(control<QStackedWidget>(result, "resultStack")->currentWidget(), control(result, "fraReflexologyResult"));
    QCOMPARE(chartInFront(result), control(result, "frmHandChart"));

    QCOMPARE(control<QLineEdit>(result, "txtDiseaseRelatedTo")->text(), system);
    // One area a line, CR LF between lines and none after the last.
    QCOMPARE(control<CrLfTextEdit>(result, "txtEffectedArea")->text(), areas.join(QStringLiteral("\r\n")));

    const auto labels = reflexPointLabels(result);
    for (int i = 0; i < 8; ++i) {
        const int number = i + 1;
        // captions.value(i) yields an empty string past the end of the list, so unused labels must
        // be empty; for ULCER, labels 2 to 8 are empty.
        QCOMPARE(labels[i]->text(), captions.value(i));
        // Labels of points without a hand spot are hidden while the hand
        // chart is in front; a hidden label keeps its caption and its place.
        QCOMPARE(labels[i]->isVisible(), !hidden.contains(number));
    }
}

// Each row names the labels that hide on the hand chart. The row names point to neighbouring
// labels that must stay visible, so the rule is checked label by label and not for whole groups.
void TestAilments::chartButtonsApplyTheLabelRule_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("hiddenOnHandChart");

    QTest::newRow("NECK PAIN") << 16 << QList<int>{2, 3};
    QTest::newRow("ANXIETY: label 7, not label 5 or 8") << 11 << QList<int>{7};
    QTest::newRow("HERNIA: Rectum twice") << 7 << QList<int>{3, 6};
    QTest::newRow("HAY FEVER: label 1, label 5 stays") << 8 << QList<int>{1};
    QTest::newRow("APENDICITIS: the first label") << 3 << QList<int>{1};
}

void TestAilments::chartButtonsApplyTheLabelRule()
{
    QFETCH(int, position);
    QFETCH(QList<int>, hiddenOnHandChart);

    ResultWindow *result = lookUpAilment(position);
    QVERIFY(result);
    const auto labels = reflexPointLabels(result);
    // With the foot chart in front, every label shows; with the hand chart in front, only the
    // listed labels hide.
    const auto check = [&](bool handChartInFront) {
        for (int i = 0; i < 8; ++i) {
            const bool hide = handChartInFront && hiddenOnHandChart.contains(i + 1);
            QCOMPARE(labels[i]->isVisible(), !hide);
        }
    };
    auto *footChart = control<QPushButton>(result, "cmdFootChart");
    auto *handChart = control<QPushButton>(result, "cmdHandChart");
    check(true);
    QTest::mouseClick(footChart, Qt::LeftButton);
    QCOMPARE(chartInFront(result), control(result, "frmFootChart"));
    check(false);
    // Clicking the chart that is already in front changes nothing.
    QTest::mouseClick(footChart, Qt::LeftButton); // again: no change
    check(false);
    // Switching back must hide the same labels again, so the rule is applied on each switch and
    // not only at lookup.
    QTest::mouseClick(handChart, Qt::LeftButton);
    QCOMPARE(chartInFront(result), control(result, "frmHandChart"));
    check(true);
    // Hidden labels keep their captions.
    for (int number : hiddenOnHandChart)
        QVERIFY(!labels[number - 1]->text().isEmpty());
}

void TestAilments::textBoxesAreReadOnly()
{
    // Typing, Delete and Backspace must leave both read-only boxes as they were.
    ResultWindow *result = lookUpAilment(23); // EARACHE
    QVERIFY(result);
    auto *areasBox = control<CrLfTextEdit>(result, "txtEffectedArea");
    auto *systemBox = control<QLineEdit>(result, "txtDiseaseRelatedTo");
    const QString areas = areasBox->text();
    areasBox->setFocus();
    QTest::keyClicks(areasBox, QStringLiteral("typed"));
    QTest::keyClick(areasBox, Qt::Key_Delete);
    QCOMPARE(areasBox->text(), areas);
    systemBox->setFocus();
    QTest::keyClicks(systemBox, QStringLiteral("typed"));
    QTest::keyClick(systemBox, Qt::Key_Backspace);
    // The system box is compared with EARACHE's known system rather than with a snapshot.
    QCOMPARE(systemBox->text(), QStringLiteral("Miscellaneous"));
}

void TestAilments::nothingPickedShowsNothing()
{
    // A picker with no entry picked names no ailment: the button stays on
    // the main window and the result window waits as it was made.
    MainWindow *main = mainWindow();
    // The picker is reached the way a user reaches it: choose reflexology, then proceed.
    QTest::mouseClick(control(main, "optReflexology"), Qt::LeftButton);
    QTest::mouseClick(control(main, "cmdProceed"), Qt::LeftButton);
    // Index -1 leaves the picker with no entry selected before the lookup button is pressed.
    control<QComboBox>(main, "cmbDiseaseName")->setCurrentIndex(-1);
    QTest::mouseClick(control(main, "cmdEffectedPart"), Qt::LeftButton);
    // settle lets queued events run before the test checks which window is showing.
    settle();
    QCOMPARE(mainWindow(), main);
    QVERIFY(main->isVisible());
    // The result window already exists while hidden, and it holds no system text and no captions.
    ResultWindow *result = resultWindow();
    QVERIFY(result->isHidden());
    QVERIFY(control<QLineEdit>(result, "txtDiseaseRelatedTo")->text().isEmpty());
    for (QLabel *label : reflexPointLabels(result))
        QVERIFY(label->text().isEmpty());
}

void TestAilments::earlierLookupNeverShows()
{
    // ANXIETY fills all eight labels, so any caption the next lookup fails to clear would show in
    // labels 2 to 8.
    ResultWindow *result = lookUpAilment(kAnxiety); // eight labels
    QVERIFY(result);
    // CmdBaCk returns to the main window, and settle lets that finish before the next lookup.
    QTest::mouseClick(control(result, "CmdBaCk"), Qt::LeftButton);
    settle();
    result = lookUpAilment(kUlcer); // one label
    QVERIFY(result);
    const auto labels = reflexPointLabels(result);
    QCOMPARE(labels[0]->text(), QStringLiteral("(18) Stomach and Duodenum"));
    // Labels 2 to 8 must be empty, which proves the second lookup clears every label instead of
    // overwriting only the ones it uses.
    for (int i = 1; i < 8; ++i)
        QVERIFY(labels[i]->text().isEmpty());
    QCOMPARE(control<CrLfTextEdit>(result, "txtEffectedArea")->text(), QStringLiteral("* Stomach and Duodenum"));
}

ZANTOR_TEST_MAIN(TestAilments)
#include "tst_ailments.moc"

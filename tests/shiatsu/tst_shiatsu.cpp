// The shiatsu lookup and the technique tabs: for every goal what the result
// window shows, reached as a user reaches it; and how the picture and the
// meridians follow the technique and effects tabs, clicked with the mouse.

#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/artwork/TechniquePictures.h"
#include "ui/widgets/Disc.h"
#include "ui/widgets/PictureFrame.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Checks one technique or effects text: `lines` lettered lines with an empty
// line between them, or (lines == 0) one unlettered paragraph.
void checkText(const QString &text, int lines)
{
    QVERIFY(!text.isEmpty());
    QVERIFY2(!text.endsWith(u'\n') && !text.endsWith(u'\r'), "ends with a line break");
    // Splitting on a blank line, "a. x\r\n\r\nb. y" gives two parts; lines parted by a single
    // break stay in one part and fail the count check below.
    const QStringList parts = text.split(QStringLiteral("\r\n\r\n"));
    // With lines == 0 one paragraph is expected, so exactly one part; otherwise the part count
    // must equal the number of lettered lines.
    QCOMPARE(parts.size(), lines == 0 ? 1 : lines);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Each part must be one line: a CR or LF left inside means two lines were parted by a
        // single break instead of a blank line.
        QVERIFY(!parts[i].contains(u'\r') && !parts[i].contains(u'\n'));
        QVERIFY(!parts[i].trimmed().isEmpty());
        // The prefix for part i is the i-th lowercase letter and ". ": part 0 must start with "a.
        // ", part 2 with "c. ".
        const QString prefix = QStringLiteral("%1. ").arg(QChar(char16_t(u'a' + i)));
        // A paragraph fails if its second character is a dot, which catches a leading "a."
        // lettering; parts of two characters or fewer escape this check.
        if (lines == 0)
            QVERIFY2(!(parts[i].size() > 2 && parts[i][1] == u'.'), "a paragraph is not lettered");
        else
            QVERIFY2(parts[i].startsWith(prefix), qPrintable(parts[i]));
    }
}

// The label's text can be read whole, in the fonts of this machine.
void checkFits(const QLabel *label)
{
    // Subtracting one descent gives that much slack: text whose wrapped height exceeds the label's
    // height by no more than the font's descent still passes.
    const int descent = QFontMetrics(label->font()).descent();
    // heightForWidth at the label's current width is the height its word-wrapped text needs; on
    // failure the message names the label.
    QVERIFY2(label->heightForWidth(label->width()) - descent <= label->height(),
             qPrintable(label->objectName() + QStringLiteral(" is clipped")));
}

// Rows one and two as "name #RRGGBB", the hidden ones left out.
QStringList shownMeridians(const QWidget *result)
{
    QStringList rows;
    // Each meridian label is paired with its colour disc so that both rows are read the same way.
    const struct {
        QLabel *label;
        Disc *circle;
    } all[] = {{control<QLabel>(result, "lblMeridianOne"), control<Disc>(result, "shpColorOne")},
               {control<QLabel>(result, "lblMeridianTwo"), control<Disc>(result, "shpColorTwo")}};
    // A single message string is returned instead of rows, so the caller's QCOMPARE fails and
    // prints the disagreement.
    for (const auto &row : all) {
        // Label and circle are shown or hidden together.
        if (row.label->isHidden() != row.circle->isHidden())
            return {QStringLiteral("label and circle disagree")};
        // A shown row reads like "Bladder Meridian #FFD700": the label text, a space, then the
        // disc colour from QColor::name(), upper-cased.
        if (!row.label->isHidden())
            rows << row.label->text() + u' ' + row.circle->fillColor().name().toUpper();
    }
    // An empty list means both rows are hidden, as expected for Creativity.
    return rows;
}

// The technique picture on screen is the one at this position of the image list.
bool showsPicture(const QWidget *result, int position)
{
    const QPixmap shown = control<PictureFrame>(result, "picMassageTechnique")->picture();
    // Pixel contents decide, not pixmap identity; a null picture on screen never counts as a
    // match.
    return !shown.isNull() && shown.toImage() == TechniquePictures::picture(position).toImage();
}

QLabel *label(const QWidget *result, const char *name)
{
    return control<QLabel>(result, name);
}

QTabWidget *tabWidget(const QWidget *result, const char *name)
{
    return control<QTabWidget>(result, name);
}

// Clicks the centre of the tab's rectangle on the tab bar, so the change arrives as a mouse event,
// as a user makes it, rather than through setCurrentIndex.
void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

} // namespace

class TestShiatsu : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void lookup_data();
    void lookup();
    void tabs_data();
    void tabs();
    void tabsAreIndependent();
    void clickOnTheSelectedTabShowsItsTechnique();
    void keyboardSelectsATab();
    void outerTabsChangeNothing();
    void freshWindowShowsTheDesign();
    void oneTechniqueGoalAfterATwoTechniqueGoal();
    void nothingPickedShowsNothing();
};

void TestShiatsu::init()
{
    ProgramTest::init();
    // The base init builds a Navigator that has not started; start runs start-up, so each test
    // begins from the main window.
    start();
}

void TestShiatsu::lookup_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("goal");
    // Technique 1 and (for three goals) technique 2: step lines, effect
    // lines (0: one paragraph), picture position, meridian rows.
    QTest::addColumn<int>("steps1");
    QTest::addColumn<int>("effects1");
    QTest::addColumn<int>("picture1");
    QTest::addColumn<QStringList>("meridians1");
    // The technique-2 columns hold -1 for one-technique goals; lookup tells them apart by steps2 >
    // 0.
    QTest::addColumn<int>("steps2");
    QTest::addColumn<int>("effects2");
    QTest::addColumn<int>("picture2");
    QTest::addColumn<QStringList>("meridians2");

    // Concentration: technique 1 has five lettered steps, four lettered effects, picture 1 and one
    // meridian; technique 2 has three steps, one effects paragraph (0), picture 2 and two
    // meridians.
    QTest::newRow("0 Concentration") << 0 << "Concentration"
        << 5 << 4 << 1 << QStringList{"Bladder Meridian #FFD700"}
        << 3 << 0 << 2 << QStringList{"Lung Meridian #000000", "Spleen Meridian #191970"};
    // Picture positions do not follow goal positions: Memory uses 11 and 12, and later goals are
    // shifted, such as Metabolism 13 and Circulation 16.
    QTest::newRow("1 Memory") << 1 << "Memory"
        << 4 << 3 << 11 << QStringList{"Gall Bladder Meridian #87CEFA"}
        << 3 << 0 << 12 << QStringList{"Spleen Meridian #191970"};
    QTest::newRow("2 Vitality") << 2 << "Vitality"
        << 3 << 0 << 14 << QStringList{"Bladder Meridian #FFD700", "Lung Meridian #000000"}
        << 3 << 0 << 15 << QStringList{"Triple Heater #FF69B4"};
    QTest::newRow("3 Decision Making") << 3 << "Decision Making"
        << 3 << 4 << 3 << QStringList{"Gall Bladder Meridian #87CEFA"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("4 Clear Thinking") << 4 << "Clear Thinking"
        << 4 << 4 << 4 << QStringList{"Stomach Meridian #CD5C5C"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("5 Discrimination") << 5 << "Discrimination"
        << 4 << 4 << 5 << QStringList{"S. Intestine Meridian #CDBE70", "Stomach Meridian #CD5C5C"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("6 Creative Thinking") << 6 << "Creative Thinking"
        << 4 << 4 << 6 << QStringList{"Stomach Meridian #CD5C5C", "S. Intestine Meridian #CDBE70"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("7 Tolerance") << 7 << "Tolerance"
        << 4 << 3 << 7 << QStringList{"Gall Bladder Meridian #87CEFA"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("8 Fresh Energy") << 8 << "Fresh Energy"
        << 4 << 4 << 8 << QStringList{"Bladder Meridian #FFD700"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("9 Headaches") << 9 << "Headaches"
        << 4 << 3 << 9 << QStringList{"Bladder Meridian #FFD700"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("10 Friendship") << 10 << "Friendship"
        << 5 << 3 << 10 << QStringList{"Triple Heater #FF69B4"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("11 Metabolism") << 11 << "Metabolism"
        << 3 << 3 << 13 << QStringList{"Triple Heater #FF69B4", "S. Intestine Meridian #CDBE70"}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("12 Circulation") << 12 << "Circulation"
        << 5 << 3 << 16 << QStringList{"Triple Heater #FF69B4", "Heart Meridian #F8F8FF"}
        << -1 << -1 << -1 << QStringList{};
    // Creativity expects an empty list: both meridian rows hidden.
    QTest::newRow("13 Creativity") << 13 << "Creativity"
        << 3 << 3 << 17 << QStringList{}
        << -1 << -1 << -1 << QStringList{};
    QTest::newRow("14 Energy Flow") << 14 << "Energy Flow"
        << 2 << 0 << 18 << QStringList{"Stomach Meridian #CD5C5C"}
        << -1 << -1 << -1 << QStringList{};
}

void TestShiatsu::lookup()
{
    QFETCH(int, position);
    QFETCH(QString, goal);
    QFETCH(int, steps1);
    QFETCH(int, effects1);
    QFETCH(int, picture1);
    QFETCH(QStringList, meridians1);
    QFETCH(int, steps2);
    QFETCH(int, effects2);

    // The picker entry at this position must be the expected goal, so a reordered list fails here
    // instead of checking the wrong window.
    QCOMPARE(control<QComboBox>(mainWindow(), "cmbShiatsuList")->itemText(position), goal);
    ResultWindow *result = lookUpGoal(position);
    QVERIFY(result);
    // The result window's stack must show the shiatsu frame, not another result frame.
    QCOMPARE(control<QStackedWidget>(result, "resultStack")->currentWidget(), control(result, "fraShiatsuResult"));
    // steps2 is -1 for one-technique rows, so only Concentration, Memory and Vitality take the tab
    // branch.
    const bool twoTechniques = steps2 > 0;

    if (twoTechniques) {
        // Two-technique goals show both inner tab widgets, each opening on tab 0 (technique 1).
        QVERIFY(!tabWidget(result, "sstabTech")->isHidden());
        QVERIFY(!tabWidget(result, "sstabEffects")->isHidden());
        QCOMPARE(tabWidget(result, "sstabTech")->currentIndex(), 0);
        QCOMPARE(tabWidget(result, "sstabEffects")->currentIndex(), 0);
        // All four labels of both techniques are checked for format and fit, whichever tab is
        // current.
        for (auto [text, lines] : {std::pair{label(result, "lblMssageTechnique1"), steps1},
                                   std::pair{label(result, "lblEffectsOfTechnique1"), effects1},
                                   std::pair{label(result, "lblmassageTechnique2"), steps2},
                                   std::pair{label(result, "lblEffectsOfTechnique2"), effects2}}) {
            checkText(text->text(), lines);
            checkFits(text);
        }
    } else {
        // One-technique goals hide both tab widgets and use the single technique and effects
        // labels instead.
        QVERIFY(tabWidget(result, "sstabTech")->isHidden());
        QVERIFY(tabWidget(result, "sstabEffects")->isHidden());
        checkText(label(result, "lblMassageTechnique")->text(), steps1);
        checkText(label(result, "lblEffects")->text(), effects1);
        checkFits(label(result, "lblMassageTechnique"));
        checkFits(label(result, "lblEffects"));
    }
    // For one-technique goals the single technique label must be visible; for two-technique goals
    // either state passes.
    QVERIFY(label(result, "lblMassageTechnique")->isVisible() || twoTechniques);

    // The first display is always technique 1's picture and meridians; technique 2's are reached
    // only through the tabs (see tabs()).
    QVERIFY(showsPicture(result, picture1));
    // The picture box takes the size of its picture and its border.
    QCOMPARE(control(result, "picMassageTechnique")->size(), QSize(110 + 2, 120 + 2));
    QCOMPARE(shownMeridians(result), meridians1);
    // No placeholder is ever shown as a result.
    for (QLabel *row : {label(result, "lblMeridianOne"), label(result, "lblMeridianTwo")}) {
        if (!row->isHidden())
            QVERIFY(row->text() != QLatin1String("S.intestine Meridian"));
    }
}

void TestShiatsu::tabs_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tabControl");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QStringList>("meridians");

    // For each two-technique goal: tab 1 (technique 2), and tab 0 reached back from tab 1, with
    // the picture and meridians each must show.
    const struct {
        int position;
        const char *goal;
        int tab;
        int picture;
        QStringList meridians;
    } outcomes[] = {
        {0, "Concentration", 1, 2, {"Lung Meridian #000000", "Spleen Meridian #191970"}},
        {0, "Concentration", 0, 1, {"Bladder Meridian #FFD700"}},
        {1, "Memory", 1, 12, {"Spleen Meridian #191970"}},
        {1, "Memory", 0, 11, {"Gall Bladder Meridian #87CEFA"}},
        {2, "Vitality", 1, 15, {"Triple Heater #FF69B4"}},
        {2, "Vitality", 0, 14, {"Bladder Meridian #FFD700", "Lung Meridian #000000"}},
    };
    // Each outcome yields one row per inner tab widget, since either one selects the technique.
    // Row names count tabs from 1, e.g. "Memory, sstabEffects tab 2".
    for (const auto &o : outcomes) {
        for (const char *control : {"sstabTech", "sstabEffects"}) {
            QTest::addRow("%s, %s tab %d", o.goal, control, o.tab + 1)
                << o.position << control << o.tab << o.picture << o.meridians;
        }
    }
}

void TestShiatsu::tabs()
{
    QFETCH(int, position);
    QFETCH(QString, tabControl);
    QFETCH(int, tab);
    QFETCH(int, picture);
    QFETCH(QStringList, meridians);

    ResultWindow *result = lookUpGoal(position);
    QVERIFY(result);
    // control() takes a const char *; the Latin-1 temporary lives until the end of this statement.
    QTabWidget *clicked = tabWidget(result, tabControl.toLatin1().constData());
    // sstabEffects sits on page 1 of sstabMain, so that page comes forward first to make its tab
    // bar clickable.
    if (tabControl == QLatin1String("sstabEffects"))
        clickTab(tabWidget(result, "sstabMain"), 1); // its page first
    // Technique 2, then (for tab 0) back to technique 1.
    clickTab(clicked, 1);
    // Tab 0 is already current after the lookup, so going to tab 1 and back makes the return to
    // technique 1 a real change.
    if (tab == 0)
        clickTab(clicked, 0);
    QCOMPARE(clicked->currentIndex(), tab);
    QVERIFY(showsPicture(result, picture));
    QCOMPARE(shownMeridians(result), meridians);
}

void TestShiatsu::tabsAreIndependent()
{
    ResultWindow *result = lookUpGoal(0); // Concentration
    QVERIFY(result);
    const QString steps1 = label(result, "lblMssageTechnique1")->text();
    clickTab(tabWidget(result, "sstabMain"), 1);
    clickTab(tabWidget(result, "sstabEffects"), 1);
    // Clicking an effects tab leaves sstabTech at 0, yet picture 2 shows: the display follows the
    // tab last picked.
    QCOMPARE(tabWidget(result, "sstabTech")->currentIndex(), 0); // left alone
    QVERIFY(showsPicture(result, 2));
    QCOMPARE(label(result, "lblMssageTechnique1")->text(), steps1);
    clickTab(tabWidget(result, "sstabMain"), 0);
    // With page 0 back in front and sstabTech still on tab 0, the display stays on technique 2 and
    // the effects tab stays on 1.
    QVERIFY(showsPicture(result, 2)); // the outer tabs change nothing
    QCOMPARE(tabWidget(result, "sstabEffects")->currentIndex(), 1);
}

void TestShiatsu::clickOnTheSelectedTabShowsItsTechnique()
{
    // The display follows the last tab the user picked, even one that was
    // already selected in its own control.
    ResultWindow *result = lookUpGoal(2); // Vitality
    QVERIFY(result);
    clickTab(tabWidget(result, "sstabMain"), 1);
    clickTab(tabWidget(result, "sstabEffects"), 1);
    QVERIFY(showsPicture(result, 15));
    clickTab(tabWidget(result, "sstabMain"), 0);
    // sstabTech is already at 0, so QTabWidget emits no currentChanged here, yet the display must
    // return to technique 1 (picture 14).
    clickTab(tabWidget(result, "sstabTech"), 0); // already selected
    QVERIFY(showsPicture(result, 14));
    QCOMPARE(shownMeridians(result), (QStringList{"Bladder Meridian #FFD700", "Lung Meridian #000000"}));
    // A second click on the same tab must leave the display as it is, not toggle it.
    clickTab(tabWidget(result, "sstabTech"), 0); // the same technique twice: the same display
    QVERIFY(showsPicture(result, 14));
}

void TestShiatsu::keyboardSelectsATab()
{
    ResultWindow *result = lookUpGoal(1); // Memory
    QVERIFY(result);
    QTabBar *bar = tabWidget(result, "sstabTech")->tabBar();
    // The tab bar needs focus to receive the key; Right moves sstabTech from tab 0 to tab 1.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(tabWidget(result, "sstabTech")->currentIndex(), 1);
    QVERIFY(showsPicture(result, 12));
    QCOMPARE(shownMeridians(result), QStringList{"Spleen Meridian #191970"});
}

void TestShiatsu::outerTabsChangeNothing()
{
    ResultWindow *result = lookUpGoal(11); // Metabolism, one technique, two meridians
    QVERIFY(result);
    const QStringList before = shownMeridians(result);
    clickTab(tabWidget(result, "sstabMain"), 1);
    // Page 1 of sstabMain shows the effects label and hides the technique label.
    QVERIFY(label(result, "lblEffects")->isVisible());
    QVERIFY(!label(result, "lblMassageTechnique")->isVisible());
    clickTab(tabWidget(result, "sstabMain"), 0);
    // Back on page 0, the picture and meridians are exactly as before the switch: picture 13 for
    // Metabolism.
    QVERIFY(showsPicture(result, 13));
    QCOMPARE(shownMeridians(result), before);
}

void TestShiatsu::freshWindowShowsTheDesign()
{
    // A result window fresh from its load, after a two-technique goal was
    // shown in an earlier one: nothing has touched its picture or meridians.
    // Watched: once deleted, its address may be the new window's.
    const QPointer<ResultWindow> earlier = lookUpGoal(2); // Vitality
    QVERIFY(earlier);
    // The back button discards this window; settle deletes it, so the next window can be told
    // apart only through the QPointer.
    QTest::mouseClick(control(earlier, "CmdBaCk"), Qt::LeftButton);
    settle();
    ResultWindow *result = resultWindow();
    QVERIFY(result && result != earlier.data());
    // A null picture and the placeholder text on both meridian rows show that nothing carried over
    // from Vitality's window.
    QVERIFY(control<PictureFrame>(result, "picMassageTechnique")->picture().isNull());
    QCOMPARE(label(result, "lblMeridianOne")->text(), QStringLiteral("S.intestine Meridian"));
    QCOMPARE(label(result, "lblMeridianTwo")->text(), QStringLiteral("S.intestine Meridian"));
}

void TestShiatsu::oneTechniqueGoalAfterATwoTechniqueGoal()
{
    ResultWindow *result = lookUpGoal(2); // Vitality
    QVERIFY(result);
    QTest::mouseClick(control(result, "CmdBaCk"), Qt::LeftButton);
    settle();

    result = lookUpGoal(14); // Energy Flow
    QVERIFY(result);
    QVERIFY(tabWidget(result, "sstabTech")->isHidden());
    QVERIFY(tabWidget(result, "sstabEffects")->isHidden());
    QVERIFY(label(result, "lblMassageTechnique")->isVisible());
    // "tech" is the label's designed text; a one-technique lookup leaves it alone, so finding it
    // shows this is a new window, not Vitality's reused.
    QCOMPARE(label(result, "lblmassageTechnique2")->text(), QStringLiteral("tech")); // a fresh window
    QVERIFY(showsPicture(result, 18));
    QCOMPARE(shownMeridians(result), QStringList{"Stomach Meridian #CD5C5C"});
}

void TestShiatsu::nothingPickedShowsNothing()
{
    // A picker with no entry picked names no goal: the button stays on the
    // main window and the result window waits as it was made.
    MainWindow *main = mainWindow();
    // cmdProceed opens the panel with the goal picker; index -1 then leaves no entry picked.
    QTest::mouseClick(control(main, "cmdProceed"), Qt::LeftButton);
    control<QComboBox>(main, "cmbShiatsuList")->setCurrentIndex(-1);
    QTest::mouseClick(control(main, "cmdGetMessageTechnique"), Qt::LeftButton);
    settle();
    // The same main window means the button caused no navigation.
    QCOMPARE(mainWindow(), main);
    ResultWindow *result = resultWindow();
    // The result window exists but stays hidden, with its designed texts and no picture.
    QVERIFY(result->isHidden());
    QCOMPARE(label(result, "lblMassageTechnique")->text(), QStringLiteral("tech"));
    QCOMPARE(label(result, "lblEffects")->text(), QStringLiteral("effects"));
    QVERIFY(control<PictureFrame>(result, "picMassageTechnique")->picture().isNull());
}

// The test object runs inside a QApplication set up with the program's appearance and English
// translation.
ZANTOR_TEST_MAIN(TestShiatsu)
#include "tst_shiatsu.moc"

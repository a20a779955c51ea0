// The shiatsu lookup and the technique tabs: for every goal what the result
// window shows, reached as a user reaches it; and how the picture and the
// meridians follow the technique and effects tabs, clicked with the mouse.

#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "shiatsu/ShiatsuLookup.h"
#include "ui/ImageList.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QTabBar>

namespace {

// Checks one technique or effects text: `lines` lettered lines with an empty
// line between them, or (lines == 0) one unlettered paragraph.
void checkText(const QString &text, int lines)
{
    QVERIFY(!text.isEmpty());
    QVERIFY2(!text.endsWith(u'\n') && !text.endsWith(u'\r'), "ends with a line break");
    const QStringList parts = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(parts.size(), lines == 0 ? 1 : lines);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QVERIFY(!parts[i].contains(u'\r') && !parts[i].contains(u'\n'));
        QVERIFY(!parts[i].trimmed().isEmpty());
        const QString prefix = QStringLiteral("%1. ").arg(QChar(char16_t(u'a' + i)));
        if (lines == 0)
            QVERIFY2(!(parts[i].size() > 2 && parts[i][1] == u'.'), "a paragraph is not lettered");
        else
            QVERIFY2(parts[i].startsWith(prefix), qPrintable(parts[i]));
    }
}

// The label's text can be read whole, in the fonts of this machine.
void checkFits(const QLabel *label)
{
    const int descent = QFontMetrics(label->font()).descent();
    QVERIFY2(label->heightForWidth(label->width()) - descent <= label->height(),
             qPrintable(label->objectName() + QStringLiteral(" is clipped")));
}

// Rows one and two as "name #RRGGBB", the hidden ones left out.
QStringList shownMeridians(const frmDisplay *display)
{
    QStringList rows;
    const struct {
        QLabel *label;
        Shape *circle;
    } all[] = {{display->lblMeridianOne, display->shpColorOne}, {display->lblMeridianTwo, display->shpColorTwo}};
    for (const auto &row : all) {
        // Label and circle are shown or hidden together.
        if (row.label->isHidden() != row.circle->isHidden())
            return {QStringLiteral("label and circle disagree")};
        if (!row.label->isHidden())
            rows << row.label->text() + u' ' + row.circle->fillColor().name().toUpper();
    }
    return rows;
}

bool showsPicture(const frmDisplay *display, int position)
{
    return display->picMassageTechnique->picture().cacheKey() == ImageList::picture(position).cacheKey();
}

void clickTab(QTabWidget *tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

} // namespace

class TestShiatsu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookup_data();
    void lookup();
    void tabs_data();
    void tabs();
    void tabsAreIndependent();
    void clickOnTheSelectedTabShowsItsTechnique();
    void keyboardSelectsATab();
    void outerTabsChangeNothing();
    void loadRunsNoTabHandler();
    void oneTechniqueGoalAfterATwoTechniqueGoal();
    void positionOutsideTheCatalogueWritesNothing();

private:
    frmDisplay *lookUp(int position);

    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
};

void TestShiatsu::init()
{
    shiatsu::intTwoTechniqueGoal = 0;
    m_fakes = std::make_unique<TestServices>();
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
    m_navigator->start();
}

void TestShiatsu::cleanup()
{
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmDisplay *TestShiatsu::lookUp(int position)
{
    frmMain *main = m_navigator->mainWindow();
    QTest::mouseClick(main->cmdProceed, Qt::LeftButton); // shiatsu is preselected
    main->cmbShiatsuList->setCurrentIndex(position);
    QTest::mouseClick(main->cmdGetMessageTechnique, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmDisplay *display = m_navigator->resultWindow();
    return QTest::qWaitForWindowExposed(display) ? display : nullptr;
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
    QTest::addColumn<int>("steps2");
    QTest::addColumn<int>("effects2");
    QTest::addColumn<int>("picture2");
    QTest::addColumn<QStringList>("meridians2");

    QTest::newRow("0 Concentration") << 0 << "Concentration"
        << 5 << 4 << 1 << QStringList{"Bladder Meridian #FFD700"}
        << 3 << 0 << 2 << QStringList{"Lung Meridian #000000", "Spleen Meridian #191970"};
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

    QCOMPARE(m_navigator->mainWindow()->cmbShiatsuList->itemText(position), goal);
    shiatsu::intTwoTechniqueGoal = 1;
    frmDisplay *display = lookUp(position);
    QVERIFY(display);
    QCOMPARE(display->resultStack->currentWidget(), display->fraShiatsuResult);
    const bool twoTechniques = steps2 > 0;

    if (twoTechniques) {
        QVERIFY(!display->sstabTech->isHidden());
        QVERIFY(!display->sstabEffects->isHidden());
        QCOMPARE(display->sstabTech->currentIndex(), 0);
        QCOMPARE(display->sstabEffects->currentIndex(), 0);
        for (auto [label, lines] : {std::pair{display->lblMssageTechnique1, steps1},
                                    std::pair{display->lblEffectsOfTechnique1, effects1},
                                    std::pair{display->lblmassageTechnique2, steps2},
                                    std::pair{display->lblEffectsOfTechnique2, effects2}}) {
            checkText(label->text(), lines);
            checkFits(label);
        }
        QCOMPARE(shiatsu::intTwoTechniqueGoal, short(position));
    } else {
        QVERIFY(display->sstabTech->isHidden());
        QVERIFY(display->sstabEffects->isHidden());
        checkText(display->lblMassageTechnique->text(), steps1);
        checkText(display->lblEffects->text(), effects1);
        checkFits(display->lblMassageTechnique);
        checkFits(display->lblEffects);
        QCOMPARE(shiatsu::intTwoTechniqueGoal, short(1)); // left as it was
    }
    QVERIFY(display->lblMassageTechnique->isVisible() || twoTechniques);

    QVERIFY(showsPicture(display, picture1));
    // The picture box takes the size of its picture and its border.
    QCOMPARE(display->picMassageTechnique->size(), QSize(110 + 2, 120 + 2));
    QCOMPARE(shownMeridians(display), meridians1);
    // No placeholder is ever shown as a result.
    for (QLabel *label : {display->lblMeridianOne, display->lblMeridianTwo}) {
        if (!label->isHidden())
            QVERIFY(label->text() != QLatin1String("S.intestine Meridian"));
    }
}

void TestShiatsu::tabs_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QStringList>("meridians");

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
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(int, picture);
    QFETCH(QStringList, meridians);

    frmDisplay *display = lookUp(position);
    QVERIFY(display);
    auto *tabs = display->findChild<QTabWidget *>(control);
    if (tabs == display->sstabEffects)
        clickTab(display->sstabMain, 1); // its page first
    // Technique 2, then (for tab 0) back to technique 1.
    clickTab(tabs, 1);
    if (tab == 0)
        clickTab(tabs, 0);
    QCOMPARE(tabs->currentIndex(), tab);
    QVERIFY(showsPicture(display, picture));
    QCOMPARE(shownMeridians(display), meridians);
}

void TestShiatsu::tabsAreIndependent()
{
    frmDisplay *display = lookUp(0); // Concentration
    QVERIFY(display);
    const QString steps1 = display->lblMssageTechnique1->text();
    clickTab(display->sstabMain, 1);
    clickTab(display->sstabEffects, 1);
    QCOMPARE(display->sstabTech->currentIndex(), 0); // left alone
    QVERIFY(showsPicture(display, 2));
    QCOMPARE(display->lblMssageTechnique1->text(), steps1);
    clickTab(display->sstabMain, 0);
    QVERIFY(showsPicture(display, 2)); // the outer tabs change nothing
    QCOMPARE(display->sstabEffects->currentIndex(), 1);
}

void TestShiatsu::clickOnTheSelectedTabShowsItsTechnique()
{
    // The display follows the last tab the user picked, even one that was
    // already selected in its own control.
    frmDisplay *display = lookUp(2); // Vitality
    QVERIFY(display);
    clickTab(display->sstabMain, 1);
    clickTab(display->sstabEffects, 1);
    QVERIFY(showsPicture(display, 15));
    clickTab(display->sstabMain, 0);
    clickTab(display->sstabTech, 0); // already selected
    QVERIFY(showsPicture(display, 14));
    QCOMPARE(shownMeridians(display), (QStringList{"Bladder Meridian #FFD700", "Lung Meridian #000000"}));
    clickTab(display->sstabTech, 0); // the same technique twice: the same display
    QVERIFY(showsPicture(display, 14));
}

void TestShiatsu::keyboardSelectsATab()
{
    frmDisplay *display = lookUp(1); // Memory
    QVERIFY(display);
    display->sstabTech->tabBar()->setFocus();
    QTest::keyClick(display->sstabTech->tabBar(), Qt::Key_Right);
    QCOMPARE(display->sstabTech->currentIndex(), 1);
    QVERIFY(showsPicture(display, 12));
    QCOMPARE(shownMeridians(display), QStringList{"Spleen Meridian #191970"});
}

void TestShiatsu::outerTabsChangeNothing()
{
    frmDisplay *display = lookUp(11); // Metabolism, one technique, two meridians
    QVERIFY(display);
    const QStringList before = shownMeridians(display);
    clickTab(display->sstabMain, 1);
    QVERIFY(display->lblEffects->isVisible());
    QVERIFY(!display->lblMassageTechnique->isVisible());
    clickTab(display->sstabMain, 0);
    QVERIFY(showsPicture(display, 13));
    QCOMPARE(shownMeridians(display), before);
}

void TestShiatsu::loadRunsNoTabHandler()
{
    // A result window fresh from its load, with a two-technique goal left
    // over from before: nothing has touched its picture or meridians.
    shiatsu::intTwoTechniqueGoal = 2;
    frmDisplay *display = m_navigator->resultWindow();
    QVERIFY(display->picMassageTechnique->picture().isNull());
    QCOMPARE(display->lblMeridianOne->text(), QStringLiteral("S.intestine Meridian"));
    QCOMPARE(display->lblMeridianTwo->text(), QStringLiteral("S.intestine Meridian"));
}

void TestShiatsu::oneTechniqueGoalAfterATwoTechniqueGoal()
{
    frmDisplay *display = lookUp(2); // Vitality
    QVERIFY(display);
    QCOMPARE(shiatsu::intTwoTechniqueGoal, short(2));
    QTest::mouseClick(display->CmdBaCk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    display = lookUp(14); // Energy Flow
    QVERIFY(display);
    QVERIFY(display->sstabTech->isHidden());
    QVERIFY(display->sstabEffects->isHidden());
    QVERIFY(display->lblMassageTechnique->isVisible());
    QCOMPARE(display->lblmassageTechnique2->text(), QStringLiteral("tech")); // a fresh window
    QCOMPARE(shiatsu::intTwoTechniqueGoal, short(2));
    QCOMPARE(shownMeridians(display), QStringList{"Stomach Meridian #CD5C5C"});
}

void TestShiatsu::positionOutsideTheCatalogueWritesNothing()
{
    shiatsu::intTwoTechniqueGoal = 1;
    frmDisplay *display = m_navigator->resultWindow();
    for (int position : {-1, 15}) {
        shiatsu::showGoal(*display, position);
        QCOMPARE(display->lblMassageTechnique->text(), QStringLiteral("tech"));
        QCOMPARE(display->lblEffects->text(), QStringLiteral("effects"));
        QVERIFY(display->picMassageTechnique->picture().isNull());
        QCOMPARE(shiatsu::intTwoTechniqueGoal, short(1));
    }
}

ZANTOR_TEST_MAIN(TestShiatsu)
#include "tst_shiatsu.moc"

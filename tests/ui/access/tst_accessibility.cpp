// What a screen reader learns of the windows: a name for every control a
// person reads or operates, charts whose reflex points say whether they are
// lit, nothing hidden, empty or covered, and windows told apart by their
// descriptions.

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/windows/AboutDialog.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

bool readOrOperated(const QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::StaticText:
    case QAccessible::Link:
    case QAccessible::Graphic:
    case QAccessible::Chart:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return iface->state().focusable;
    }
}

QString describe(const QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    return QStringLiteral("%1 (role %2)")
        .arg(object ? object->objectName() + QLatin1Char(' ') + QLatin1String(object->metaObject()->className())
                    : QStringLiteral("child"))
        .arg(int(iface->role()));
}

// Every control shown to assistive technology that lacks a name.
void collectUnnamed(QAccessibleInterface *iface, QStringList &unnamed)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        if (readOrOperated(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(child);
        collectUnnamed(child, unnamed);
    }
}

QAccessibleInterface *childNamed(QAccessibleInterface *iface, const QString &name)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        if (iface->child(i)->text(QAccessible::Name) == name)
            return iface->child(i);
    }
    return nullptr;
}

} // namespace

class TestAccessibility : public ProgramTest
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void chartExposesItsPointsAndWhetherTheyAreLit();
    void hiddenEmptyAndCoveredAreLeftOut();
    void namesOfControls();
    void techniquePictureAndCircles();
    void windowsAreToldApart();
    void linksAreLinks();

private:
    // The window of a row: "main", "ailment", "goal", "reflexology",
    // "shiatsu1", "shiatsu2", "about", "exit".
    QWidget *showWindow(const QString &which);
    std::unique_ptr<AboutDialog> m_about;
};

QWidget *TestAccessibility::showWindow(const QString &which)
{
    start();
    MainWindow *main = mainWindow();
    if (which == QLatin1String("main") || which == QLatin1String("ailment") || which == QLatin1String("goal")) {
        if (which != QLatin1String("main")) {
            control<QAbstractButton>(main, which == QLatin1String("ailment") ? "optReflexology"
                                                                                : "OptShiatsuSelfMassage")
                ->setChecked(true);
            QTest::mouseClick(control<QAbstractButton>(main, "cmdProceed"), Qt::LeftButton);
        }
        return QTest::qWaitForWindowExposed(main) ? main : nullptr;
    }
    if (which == QLatin1String("reflexology"))
        return lookUpAilment(kNeckPain);
    if (which == QLatin1String("shiatsu1"))
        return lookUpGoal(kHeadaches);
    if (which == QLatin1String("shiatsu2"))
        return lookUpGoal(kConcentration);
    if (which == QLatin1String("about")) {
        m_about = std::make_unique<AboutDialog>();
        m_about->show();
        return QTest::qWaitForWindowExposed(m_about.get()) ? m_about.get() : nullptr;
    }
    main->close();
    settle();
    QWidget *farewell = navigator().farewellWindow();
    return QTest::qWaitForWindowExposed(farewell) ? farewell : nullptr;
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, method choice") << "main";
    QTest::newRow("main window, ailment choice") << "ailment";
    QTest::newRow("main window, goal choice") << "goal";
    QTest::newRow("reflexology result") << "reflexology";
    QTest::newRow("shiatsu result, one technique") << "shiatsu1";
    QTest::newRow("shiatsu result, two techniques") << "shiatsu2";
    QTest::newRow("about window") << "about";
    QTest::newRow("exit window") << "exit";
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    QWidget *shown = showWindow(window);
    QVERIFY(shown);
    QStringList unnamed;
    collectUnnamed(accessible(shown), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    m_about.reset();
}

void TestAccessibility::chartExposesItsPointsAndWhetherTheyAreLit()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    QAccessibleInterface *hands = accessible(control(result, "Picture6"));
    QCOMPARE(hands->role(), QAccessible::Chart);
    QCOMPARE(hands->text(QAccessible::Name), QStringLiteral("Hand chart"));
    QCOMPARE(hands->text(QAccessible::Description), QStringLiteral("No reflex point is lit"));
    QAccessibleInterface *neck = childNamed(hands, QStringLiteral("Neck, hands"));
    QVERIFY(neck);
    QVERIFY(neck->state().checkable);
    QVERIFY(!neck->state().checked);
    QCOMPARE(neck->parent(), hands);
    QCOMPARE(hands->indexOfChild(neck) >= 0, true);

    QAccessibleInterface *rightSole = accessible(control(result, "Picture1"));
    QCOMPARE(rightSole->text(QAccessible::Name), QStringLiteral("Foot chart, right sole"));
    QAccessibleInterface *neckOnSole = childNamed(rightSole, QStringLiteral("Neck, right sole"));
    QVERIFY(neckOnSole);

    // The name takes the focus by keyboard: the point is lit on both charts.
    QLabel *label = control<QLabel>(result, "lblReflexPoints1");
    for (int i = 0; i < 40 && !label->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(label->hasFocus());
    QVERIFY(neck->state().checked);
    QVERIFY(neckOnSole->state().checked);
    QCOMPARE(neck->text(QAccessible::Description), QStringLiteral("Lit"));
    QCOMPARE(hands->text(QAccessible::Description), QStringLiteral("Lit: Neck, hands"));
    // The point under a lit spot on the screen.
    auto *handChart = control<ChartView>(result, "Picture6");
    for (const ChartSpot *spot : handChart->spots()) {
        if (!spot->isLit())
            continue;
        const QPoint centre = handChart->mapToGlobal(handChart->spotCircle(spot, handChart->rect()).center().toPoint());
        QAccessibleInterface *under = hands->childAt(centre.x(), centre.y());
        QVERIFY(under);
        QVERIFY(under->rect().contains(centre));
    }

    QTest::keyClick(label, Qt::Key_Escape);
    QVERIFY(!neck->state().checked);
}

void TestAccessibility::hiddenEmptyAndCoveredAreLeftOut()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    // "(33) Sacral" has no hand spot: hidden with the hand chart.
    QVERIFY(accessible(control(result, "lblReflexPoints2"))->state().invisible);
    QVERIFY(accessible(control(result, "lblReflexPoints4"))->state().invisible); // empty
    QVERIFY(!accessible(control(result, "lblReflexPoints1"))->state().invisible);
    QVERIFY(accessible(control(result, "lblReflexPoints1"))->state().focusable);
    QTest::keyClick(result, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(!accessible(control(result, "lblReflexPoints2"))->state().invisible);

    // The goal with two techniques: the tabs cover the single-technique label.
    cleanup();
    init();
    ResultWindow *shiatsu = [this] {
        start();
        return lookUpGoal(kConcentration);
    }();
    QVERIFY(shiatsu);
    QVERIFY(accessible(control(shiatsu, "lblMassageTechnique"))->state().invisible);
    QVERIFY(!accessible(control(shiatsu, "lblMssageTechnique1"))->state().invisible);
}

void TestAccessibility::namesOfControls()
{
    start();
    MainWindow *main = mainWindow();
    // A picker is named for what it picks, or labelled so where the
    // desktop reads a picker's entry as its name.
    const std::pair<const char *, const char *> pickers[] = {{"cmbDiseaseName", "Ailment"}, {"cmbShiatsuList", "Goal"}};
    for (const auto &[picker, name] : pickers) {
        QAccessibleInterface *iface = accessible(control(main, picker));
        QStringList labels{iface->text(QAccessible::Name)};
        for (const auto &[label, relation] : iface->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QVERIFY2(labels.contains(QLatin1String(name)), qPrintable(labels.join(QLatin1String(", "))));
    }
    // The promotion behind the other one is not read.
    auto *behind = control<LinkLabel>(main, "lblCobrand");
    QVERIFY(behind->isCovered());
    QVERIFY(accessible(behind)->state().invisible);

    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    QCOMPARE(accessible(control(result, "txtDiseaseRelatedTo"))->text(QAccessible::Name),
             QStringLiteral("Disease Related To"));
    QCOMPARE(accessible(control(result, "txtEffectedArea"))->text(QAccessible::Name),
             QStringLiteral("Affected Areas"));
    QCOMPARE(accessible(control(result, "Frame4"))->text(QAccessible::Name), QStringLiteral("Reflex Points"));

    result->close();
    settle();
    QWidget *farewell = navigator().farewellWindow();
    QVERIFY(QTest::qWaitForWindowExposed(farewell));
    // Named for their field, whatever they hold.
    const std::pair<const char *, const char *> boxes[] = {
        {"txtName", "Your Name"},
        {"txtEmail", "Your Email Address"},
        {"txtFriendName", "Friend's Name"},
        {"txtFriendEmail", "Friend's Email Address"},
    };
    for (const auto &[box, name] : boxes) {
        auto *edit = control<QLineEdit>(farewell, box);
        edit->setText(QStringLiteral("someone@example.org"));
        QCOMPARE(accessible(edit)->text(QAccessible::Name), QLatin1String(name));
    }
}

void TestAccessibility::techniquePictureAndCircles()
{
    start();
    ResultWindow *result = lookUpGoal(kConcentration);
    QVERIFY(result);
    QAccessibleInterface *picture = accessible(control(result, "picMassageTechnique"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Concentration, massage technique 1"));
    QVERIFY(!picture->text(QAccessible::Description).isEmpty());
    const QString firstSteps = picture->text(QAccessible::Description);
    QAccessibleInterface *circle = accessible(control(result, "shpColorOne"));
    QCOMPARE(circle->role(), QAccessible::Graphic);
    const QString meridian = control<QLabel>(result, "lblMeridianOne")->text();
    QVERIFY2(circle->text(QAccessible::Name).startsWith(meridian + QLatin1String(", ")),
             qPrintable(circle->text(QAccessible::Name)));
    QVERIFY(circle->text(QAccessible::Name).endsWith(QLatin1String(" circle")));

    auto *tabs = control<QTabWidget>(result, "sstabTech");
    tabs->setCurrentIndex(1);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Concentration, massage technique 2"));
    QVERIFY(picture->text(QAccessible::Description) != firstSteps);
}

void TestAccessibility::windowsAreToldApart()
{
    start();
    MainWindow *main = mainWindow();
    QStringList descriptions;
    descriptions << accessible(main)->text(QAccessible::Description);
    control<QAbstractButton>(main, "optReflexology")->setChecked(true);
    QTest::mouseClick(control<QAbstractButton>(main, "cmdProceed"), Qt::LeftButton);
    descriptions << accessible(main)->text(QAccessible::Description);

    control<QComboBox>(main, "cmbDiseaseName")->setCurrentIndex(kNeckPain);
    QTest::mouseClick(control<QAbstractButton>(main, "cmdEffectedPart"), Qt::LeftButton);
    settle();
    ResultWindow *result = resultWindow();
    QVERIFY(result);
    QCOMPARE(accessible(result)->text(QAccessible::Description), QStringLiteral("Reflexology points for NECK PAIN"));
    descriptions << accessible(result)->text(QAccessible::Description);
    QCOMPARE(result->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));

    AboutDialog about;
    QCOMPARE(accessible(&about)->text(QAccessible::Description), QStringLiteral("About this program"));
    descriptions << accessible(&about)->text(QAccessible::Description);

    result->close();
    settle();
    FarewellWindow *farewell = navigator().farewellWindow();
    QVERIFY(farewell);
    QAccessibleInterface *exit = accessible(farewell);
    QVERIFY(exit->role() == QAccessible::Window || exit->role() == QAccessible::Dialog);
    descriptions << exit->text(QAccessible::Description);

    for (const QString &description : descriptions)
        QVERIFY(!description.isEmpty());
    QStringList distinct = descriptions;
    distinct.removeDuplicates();
    QCOMPARE(distinct.size(), descriptions.size());
}

void TestAccessibility::linksAreLinks()
{
    Browser browser;
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QAccessibleInterface *banner = accessible(control(main, "Label61"));
    QCOMPARE(banner->role(), QAccessible::Link);
    QVERIFY(banner->state().focusable);
    QVERIFY(!banner->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface *actions = banner->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(browser.opened.size(), 1);
}

ZANTOR_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

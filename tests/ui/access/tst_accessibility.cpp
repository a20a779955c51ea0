// What a screen reader learns of the windows: a name for every control a
// person reads or operates, in the language spoken, charts whose reflex
// points say whether they are lit, nothing hidden, empty or covered, and
// windows told apart by their descriptions.

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "app/Translation.h"
#include "reflexology/AilmentCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/FarewellWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Returns the interface Qt's accessibility framework offers for a widget, so each check reads the
// window the way a screen reader would rather than through the widget's own methods.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Decides whether a node must carry a name. The roles listed count whether or not they take focus.
// Any other role counts only when it is focusable, so a plain grouping frame that takes no focus
// may stay nameless.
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

// Builds the entry a failure message lists for a nameless node: object name, class name and then
// the role as its enum number. A node with no object behind it, such as a point drawn on a chart,
// shows as "child".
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
    // Depth first. A null or invisible child is skipped together with everything under it, since a
    // hidden parent hides its contents. Every visible child is descended into whether or not it
    // has a name, so a nameless button inside a named frame is still reported.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        if (readOrOperated(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(child);
        collectUnnamed(child, unnamed);
    }
}

// Looks only at direct children and needs an exact, case-sensitive match. It returns the first
// match, or null when none matches, which the callers turn into a failed QVERIFY.
QAccessibleInterface *childNamed(QAccessibleInterface *iface, const QString &name)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        if (iface->child(i)->text(QAccessible::Name) == name)
            return iface->child(i);
    }
    return nullptr;
}

// What a row checks of a control: its accessible name, the name of the
// label it is labelled by (a picker, which AT-SPI reads as its entry), the
// description (of a window), the hint of an empty box.
enum class Said { Name, Label, Description, Hint };

// The texts of the designs a screen reader says, in one language: the
// translations as the translation files give them.
struct SpokenTexts {
    // The language code handed to app::installTranslation, which also opens each row's name, as in
    // "de: main window".
    const char *language;
    const char *methodChoice, *ailment, *goal;
    // neckPainPoints is the description the result window is given at run time for the neck-pain
    // ailment, not one fixed in its design.
    const char *neckPainPoints, *diseaseRelatedTo, *affectedAreas;
    const char *techniqueAndEffects, *techniques, *effects;
    // programIcon is checked twice, on the about window's icon and on the exit window's icon, so
    // both must give the same translated name.
    const char *programIcon, *aboutWindow, *exitWindow;
    const char *yourName, *yourEmail, *friendsName, *friendsEmail, *yourMessage;
};

// Each entry yields 24 rows in designedNamesFollowTheLanguage_data. The accented texts are read
// with QString::fromUtf8, so this file must be saved as UTF-8 for the comparisons to hold.
constexpr SpokenTexts kSpoken[] = {
    {"en", "Main window: choose Reflexology or Shiatsu Self Massage", "Ailment", "Goal",
     "Reflexology points for NECK PAIN", "Disease Related To", "Affected Areas",
     "Technique and effects", "Massage techniques", "Effects of the techniques",
     "Program icon", "About this program", "Exit window: refer a friend, visit the discussion board, or exit",
     "Your Name", "Your Email Address", "Friend's Name", "Friend's Email Address", "Your Message"},
    {"de", "Hauptfenster: Reflexologie oder Shiatsu-Selbstmassage wählen", "Leiden", "Ziel",
     "Reflexzonen für NACKENSCHMERZEN", "Gehört zu", "Betroffene Bereiche",
     "Technik und Wirkungen", "Massagetechniken", "Wirkungen der Techniken",
     "Programmsymbol", "Über dieses Programm",
     "Abschiedsfenster: einen Freund empfehlen, das Diskussionsforum besuchen oder beenden",
     "Ihr Name", "Ihre E-Mail-Adresse", "Name des Freundes", "E-Mail-Adresse des Freundes", "Ihre Nachricht"},
    {"fr", "Fenêtre principale : choisir Réflexologie ou Automassage shiatsu", "Trouble", "Objectif",
     "Points réflexes pour DOULEUR AU COU", "Domaine", "Zones concernées",
     "Technique et effets", "Techniques de massage", "Effets des techniques",
     "Icône du programme", "À propos de ce programme",
     "Fenêtre de sortie : recommander à un ami, visiter le forum de discussion ou quitter",
     "Votre nom", "Votre adresse e-mail", "Nom de l'ami", "Adresse e-mail de l'ami", "Votre message"},
    {"es", "Ventana principal: elegir Reflexología o Automasaje shiatsu", "Dolencia", "Objetivo",
     "Puntos reflejos para DOLOR DE CUELLO", "Relacionada con", "Zonas afectadas",
     "Técnica y efectos", "Técnicas de masaje", "Efectos de las técnicas",
     "Icono del programa", "Acerca de este programa",
     "Ventana de salida: recomendar a un amigo, visitar el foro de discusión o salir",
     "Su nombre", "Su correo electrónico", "Nombre del amigo", "Correo del amigo", "Su mensaje"},
};

} // namespace

// Registers Said with Qt's meta-type system so that QTest::addColumn<Said> and QFETCH can carry it
// in a data column.
Q_DECLARE_METATYPE(Said)

class TestAccessibility : public ProgramTest
{
    Q_OBJECT

private slots:
    // Windows are destroyed before ProgramTest::cleanup runs. English is then installed again so
    // that the language of a translation row does not carry into later tests.
    void cleanup();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void chartExposesItsPointsAndWhetherTheyAreLit();
    void hiddenEmptyAndCoveredAreLeftOut();
    void namesOfControls();
    void techniquePictureAndCircles();
    void windowsAreToldApart();
    void linksAreLinks();
    void designedNamesFollowTheLanguage_data();
    void designedNamesFollowTheLanguage();

private:
    // The window of a row: "main", "ailment", "goal", "reflexology",
    // "shiatsu1", "shiatsu2", "about", "exit".
    QWidget *showWindow(const QString &which);
    // Owns the about dialog that showWindow opens, so the dialog outlives that call. It is dropped
    // at the end of each row and in cleanup.
    std::unique_ptr<AboutDialog> m_about;
    // Owns whichever window designedNamesFollowTheLanguage builds, whatever its type; cleanup
    // destroys it.
    std::unique_ptr<QWidget> m_window;
};

void TestAccessibility::cleanup()
{
    m_window.reset();
    m_about.reset();
    ProgramTest::cleanup();
    app::installTranslation(QStringLiteral("en"));
}

// Every branch starts the program first. "ailment" and "goal" tick a method and press cmdProceed,
// which turns the main window to that picker. A null return makes the caller's QVERIFY fail rather
// than check a window that never appeared.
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
    // Any name not matched above, in practice "exit", lands here. Closing the main window and
    // letting events settle is what makes the navigator show the farewell window.
    main->close();
    settle();
    QWidget *farewell = navigator().farewellWindow();
    return QTest::qWaitForWindowExposed(farewell) ? farewell : nullptr;
}

// One row per window state a user can reach, so each of them is walked in full for nameless
// controls.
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
    // The failure message lists every nameless node through describe, so one run shows all of
    // them.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    // Closes the about dialog at the end of its row, before the next row starts the program again.
    m_about.reset();
}

void TestAccessibility::chartExposesItsPointsAndWhetherTheyAreLit()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    // Picture6 is the hand chart. Until something takes focus no point is lit, which is why its
    // description reads "No reflex point is lit".
    QAccessibleInterface *hands = accessible(control(result, "Picture6"));
    QCOMPARE(hands->role(), QAccessible::Chart);
    QCOMPARE(hands->text(QAccessible::Name), QStringLiteral("Hand chart"));
    QCOMPARE(hands->text(QAccessible::Description), QStringLiteral("No reflex point is lit"));
    QAccessibleInterface *neck = childNamed(hands, QStringLiteral("Neck, hands"));
    QVERIFY(neck);
    // A point's lit state is offered as a checkable state, so a screen reader announces it as
    // checked or not checked.
    QVERIFY(neck->state().checkable);
    QVERIFY(!neck->state().checked);
    // Parent and index must agree with the child found from the chart, so a reader walking up and
    // down the tree meets the same node both ways.
    QCOMPARE(neck->parent(), hands);
    QCOMPARE(hands->indexOfChild(neck) >= 0, true);

    QAccessibleInterface *rightSole = accessible(control(result, "Picture1"));
    QCOMPARE(rightSole->text(QAccessible::Name), QStringLiteral("Foot chart, right sole"));
    QAccessibleInterface *neckOnSole = childNamed(rightSole, QStringLiteral("Neck, right sole"));
    QVERIFY(neckOnSole);

    // The name takes the focus by keyboard: the point is lit on both charts.
    QLabel *label = control<QLabel>(result, "lblReflexPoints1");
    // Tabs forward until the label has focus. The limit of 40 presses ends the loop if the focus
    // chain never reaches it, and the QVERIFY after the loop then fails.
    for (int i = 0; i < 40 && !label->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(label->hasFocus());
    // One focused label lights the neck point on both charts at once, the hand chart and the right
    // sole.
    QVERIFY(neck->state().checked);
    QVERIFY(neckOnSole->state().checked);
    QCOMPARE(neck->text(QAccessible::Description), QStringLiteral("Lit"));
    QCOMPARE(hands->text(QAccessible::Description), QStringLiteral("Lit: Neck, hands"));
    // The point under a lit spot on the screen.
    auto *handChart = control<ChartView>(result, "Picture6");
    for (const ChartSpot *spot : handChart->spots()) {
        if (!spot->isLit())
            continue;
        // childAt takes screen coordinates, so the centre of each lit circle is mapped from chart
        // coordinates to global ones. The node found there must cover that same point, which means
        // hit testing agrees with what is drawn.
        const QPoint centre = handChart->mapToGlobal(handChart->spotCircle(spot, handChart->rect()).center().toPoint());
        QAccessibleInterface *under = hands->childAt(centre.x(), centre.y());
        QVERIFY(under);
        QVERIFY(under->rect().contains(centre));
    }

    // Escape on the label puts its points out again, and the interface reports that at once.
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
    // Alt+F is sent to the result window, after which the label must no longer be invisible.
    // QTRY_VERIFY polls because the change is not checked to be immediate.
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
    // Both names are used exactly as the windows define them. With two techniques, the
    // single-technique label is left out while the first tab's label is read.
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
    // Each picker passes if the expected text is either its own name or the name of any node that
    // labels it, so the check holds both on desktops that read the name and on those that read a
    // label.
    for (const auto &[picker, name] : pickers) {
        QAccessibleInterface *iface = accessible(control(main, picker));
        QStringList labels{iface->text(QAccessible::Name)};
        for (const auto &[label, relation] : iface->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QVERIFY2(labels.contains(QLatin1String(name)), qPrintable(labels.join(QLatin1String(", "))));
    }
    // The promotion behind the other one is not read.
    auto *behind = control<LinkLabel>(main, "lblCobrand");
    // lblCobrand lies behind another promotion. Being covered must count as invisible to assistive
    // technology even though the widget is shown.
    QVERIFY(behind->isCovered());
    QVERIFY(accessible(behind)->state().invisible);

    // The result window is reached from the main window that was already started.
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    QCOMPARE(accessible(control(result, "txtDiseaseRelatedTo"))->text(QAccessible::Name),
             QStringLiteral("Disease Related To"));
    QCOMPARE(accessible(control(result, "txtEffectedArea"))->text(QAccessible::Name),
             QStringLiteral("Affected Areas"));
    QCOMPARE(accessible(control(result, "Frame4"))->text(QAccessible::Name), QStringLiteral("Reflex Points"));

    // Closing the result window and settling brings up the farewell window.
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
        // Typing an address first shows that each box's name comes from its field and not from
        // what the box holds.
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
    // The picture's name is made of the goal and the technique number. Its description holds the
    // steps, kept here so they can be compared after the tab changes.
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Concentration, massage technique 1"));
    QVERIFY(!picture->text(QAccessible::Description).isEmpty());
    const QString firstSteps = picture->text(QAccessible::Description);
    QAccessibleInterface *circle = accessible(control(result, "shpColorOne"));
    QCOMPARE(circle->role(), QAccessible::Graphic);
    // The circle's name starts with the meridian label's visible text followed by ", " and ends
    // with " circle", so a reader hears which meridian the colour stands for.
    const QString meridian = control<QLabel>(result, "lblMeridianOne")->text();
    QVERIFY2(circle->text(QAccessible::Name).startsWith(meridian + QLatin1String(", ")),
             qPrintable(circle->text(QAccessible::Name)));
    QVERIFY(circle->text(QAccessible::Name).endsWith(QLatin1String(" circle")));

    auto *tabs = control<QTabWidget>(result, "sstabTech");
    // Switching to the second technique tab renames the same interface and changes its steps; no
    // new interface has to be looked up.
    tabs->setCurrentIndex(1);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Concentration, massage technique 2"));
    QVERIFY(picture->text(QAccessible::Description) != firstSteps);
}

void TestAccessibility::windowsAreToldApart()
{
    start();
    MainWindow *main = mainWindow();
    // Descriptions are gathered from five states: method choice, ailment choice, the result
    // window, the about window and the exit window.
    QStringList descriptions;
    descriptions << accessible(main)->text(QAccessible::Description);
    control<QAbstractButton>(main, "optReflexology")->setChecked(true);
    QTest::mouseClick(control<QAbstractButton>(main, "cmdProceed"), Qt::LeftButton);
    // Same window object as the first description, now showing the ailment picker, so its
    // description must change with the page.
    descriptions << accessible(main)->text(QAccessible::Description);

    control<QComboBox>(main, "cmbDiseaseName")->setCurrentIndex(kNeckPain);
    QTest::mouseClick(control<QAbstractButton>(main, "cmdEffectedPart"), Qt::LeftButton);
    settle();
    ResultWindow *result = resultWindow();
    QVERIFY(result);
    QCOMPARE(accessible(result)->text(QAccessible::Description), QStringLiteral("Reflexology points for NECK PAIN"));
    descriptions << accessible(result)->text(QAccessible::Description);
    QCOMPARE(result->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));

    // The about dialog is never shown here. Its description has to be there from construction
    // onward.
    AboutDialog about;
    QCOMPARE(accessible(&about)->text(QAccessible::Description), QStringLiteral("About this program"));
    descriptions << accessible(&about)->text(QAccessible::Description);

    result->close();
    settle();
    FarewellWindow *farewell = navigator().farewellWindow();
    QVERIFY(farewell);
    QAccessibleInterface *exit = accessible(farewell);
    // The farewell window may report itself as a window or as a dialog; both roles are accepted.
    QVERIFY(exit->role() == QAccessible::Window || exit->role() == QAccessible::Dialog);
    descriptions << exit->text(QAccessible::Description);

    for (const QString &description : descriptions)
        QVERIFY(!description.isEmpty());
    // removeDuplicates leaves the size unchanged only if all five descriptions differ from one
    // another.
    QStringList distinct = descriptions;
    distinct.removeDuplicates();
    QCOMPARE(distinct.size(), descriptions.size());
}

void TestAccessibility::linksAreLinks()
{
    // Created before start so that the press below is recorded in its opened list.
    Browser browser;
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QAccessibleInterface *banner = accessible(control(main, "Label61"));
    // A banner that is a link, focusable, named and offering the press action can be found and
    // activated by keyboard or screen reader without a mouse.
    QCOMPARE(banner->role(), QAccessible::Link);
    QVERIFY(banner->state().focusable);
    QVERIFY(!banner->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface *actions = banner->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one press gives exactly one entry in the opened list.
    QCOMPARE(browser.opened.size(), 1);
}

void TestAccessibility::designedNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window"); // "main", "reflexology", "about" or "exit"
    QTest::addColumn<QString>("control"); // empty for the window itself
    QTest::addColumn<Said>("said");
    QTest::addColumn<QString>("expected");

    // For each language, the row helper names the row "<language>: <what>", as in "fr: name box".
    // The ASCII columns are read as Latin-1 and the expected text as UTF-8.
    for (const SpokenTexts &t : kSpoken) {
        const auto row = [&t](const char *what, const char *window, const char *control, Said said,
                              const char *expected) {
            QTest::addRow("%s: %s", t.language, what)
                << QString::fromLatin1(t.language) << QString::fromLatin1(window) << QString::fromLatin1(control)
                << said << QString::fromUtf8(expected);
        };
        row("main window", "main", "", Said::Description, t.methodChoice);
        row("ailment picker", "main", "cmbDiseaseName", Said::Name, t.ailment);
        row("ailment picker's label", "main", "cmbDiseaseName", Said::Label, t.ailment);
        row("goal picker", "main", "cmbShiatsuList", Said::Name, t.goal);
        row("goal picker's label", "main", "cmbShiatsuList", Said::Label, t.goal);
        row("result window, told at run time", "reflexology", "", Said::Description, t.neckPainPoints);
        row("body system box", "reflexology", "txtDiseaseRelatedTo", Said::Name, t.diseaseRelatedTo);
        row("affected areas box", "reflexology", "txtEffectedArea", Said::Name, t.affectedAreas);
        row("technique and effects tabs", "reflexology", "sstabMain", Said::Name, t.techniqueAndEffects);
        row("technique tabs", "reflexology", "sstabTech", Said::Name, t.techniques);
        row("effects tabs", "reflexology", "sstabEffects", Said::Name, t.effects);
        row("about window", "about", "", Said::Description, t.aboutWindow);
        row("about window's icon", "about", "picIcon", Said::Name, t.programIcon);
        row("exit window", "exit", "", Said::Description, t.exitWindow);
        row("exit window's icon", "exit", "picFarewellIcon", Said::Name, t.programIcon);
        row("name box", "exit", "txtName", Said::Name, t.yourName);
        row("name box's hint", "exit", "txtName", Said::Hint, t.yourName);
        row("e-mail box", "exit", "txtEmail", Said::Name, t.yourEmail);
        row("e-mail box's hint", "exit", "txtEmail", Said::Hint, t.yourEmail);
        row("friend's name box", "exit", "txtFriendName", Said::Name, t.friendsName);
        row("friend's name box's hint", "exit", "txtFriendName", Said::Hint, t.friendsName);
        row("friend's e-mail box", "exit", "txtFriendEmail", Said::Name, t.friendsEmail);
        row("friend's e-mail box's hint", "exit", "txtFriendEmail", Said::Hint, t.friendsEmail);
        row("message box", "exit", "txtMessage", Said::Name, t.yourMessage);
    }
}

void TestAccessibility::designedNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Said, said);
    QFETCH(QString, expected);

    // The main and result windows stay open across a change of language:
    // made in another language, they are switched. The about and exit
    // windows offer no choice of language; each is made anew when it opens.
    const QString before = language == QLatin1String("en") ? QStringLiteral("de") : QStringLiteral("en");
    const bool stays = window == QLatin1String("main") || window == QLatin1String("reflexology");
    // Windows that stay open are built under the other language. About and exit windows are built
    // directly in the row's language.
    app::installTranslation(stays ? before : language);
    QWidget *shown = nullptr;
    if (window == QLatin1String("main")) {
        m_window = std::make_unique<MainWindow>(fakes().services);
        shown = m_window.get();
    } else if (window == QLatin1String("reflexology")) {
        auto result = std::make_unique<ResultWindow>(fakes().services);
        result->showAilment(*reflexology::ailmentAt(kNeckPain));
        shown = result.get();
        m_window = std::move(result);
    } else if (window == QLatin1String("about")) {
        m_window = std::make_unique<AboutDialog>();
        shown = m_window.get();
    } else {
        m_window = std::make_unique<FarewellWindow>(fakes().services);
        shown = m_window.get();
    }
    // Installing the row's language posts LanguageChange events. Sending them before the check
    // makes the windows retranslate first.
    if (stays) {
        app::installTranslation(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // The leading :: reaches the shared control helper, because the local QString named control
    // hides it.
    QWidget *target = control.isEmpty() ? shown : ::control(shown, qPrintable(control));
    switch (said) {
    case Said::Name:
        QCOMPARE(target->accessibleName(), expected);
        break;
    case Said::Label: {
        QStringList labels;
        for (const auto &[label, relation] : accessible(target)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        // The list must hold exactly the one expected label. A second labelling node, or none at
        // all, fails.
        QCOMPARE(labels, QStringList{expected});
        break;
    }
    case Said::Description:
        QCOMPARE(accessible(target)->text(QAccessible::Description), expected);
        break;
    case Said::Hint:
        // The hint is read from placeholderText, the text an empty box shows.
        QCOMPARE(::control<QLineEdit>(shown, qPrintable(control))->placeholderText(), expected);
        break;
    }
}

ZANTOR_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// The search field of both windows, driven by keys and clicks as a user
// does: Ctrl+F, typing, Up and Down, Enter, Escape. A result opens exactly
// the window that picking its entry and pressing the lookup button opens;
// Escape gives back the designed window.

#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/search/SearchResultList.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>

namespace {

// What a result window shows: its panel and chart in front and every
// visible text of its designed controls, by name.
QStringList shownContent(const QWidget *result)
{
    // The lines are sorted, so the order in which findChildren returns controls never matters. Two
    // windows compare equal when their panels, charts, named visible labels, text boxes and tab
    // visibility all match.
    QStringList shown;
    const auto *results = control<QStackedWidget>(result, "resultStack");
    shown << QStringLiteral("panel ") + results->currentWidget()->objectName();
    shown << QStringLiteral("chart ") + control<QStackedWidget>(result, "chartStack")->currentWidget()->objectName();
    for (const QLabel *label : result->findChildren<QLabel *>()) {
        // Hidden or unnamed labels are left out. Line edits and plain-text boxes are listed
        // whether they are shown or not.
        if (label->isVisibleTo(result) && !label->objectName().isEmpty())
            shown << label->objectName() + QLatin1Char('=') + label->text();
    }
    for (const QLineEdit *box : result->findChildren<QLineEdit *>())
        shown << box->objectName() + QLatin1Char('=') + box->text();
    for (const QPlainTextEdit *box : result->findChildren<QPlainTextEdit *>())
        shown << box->objectName() + QLatin1Char('=') + box->toPlainText();
    for (const QTabWidget *tabs : result->findChildren<QTabWidget *>())
        shown << tabs->objectName() + (tabs->isVisibleTo(result) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    shown.sort();
    return shown;
}

// Where every designed control of a window lies, and whether it shows.
QStringList designedPlaces(const QWidget *window)
{
    QStringList places;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // The focus ring follows the focus, wherever it goes.
        if (w->objectName().isEmpty() || w->objectName() == QLatin1String("txtSearch")
            || w->objectName() == QLatin1String("lstSearchResults") || w->objectName() == QLatin1String("focusRing")
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Each control's top-left corner in window coordinates, its size and whether it shows. The
        // list is sorted, so it can be compared as a whole.
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        places << QStringLiteral("%1 %2,%3 %4x%5 %6")
                      .arg(w->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .arg(w->isVisibleTo(window));
    }
    places.sort();
    return places;
}

QLineEdit *searchField(const QWidget *window)
{
    return control<QLineEdit>(window, "txtSearch");
}

SearchResultList *resultList(const QWidget *window)
{
    return control<SearchResultList>(window, "lstSearchResults");
}

// The names listed, headings included, as the user reads them.
QStringList listedRows(const QWidget *window)
{
    QStringList rows;
    const SearchResultList *list = resultList(window);
    for (int r = 0; r < list->count(); ++r)
        rows << list->item(r)->text().section(QLatin1Char('\n'), 0, 0);
    return rows;
}

// A language in which one ailment and the field's hint read otherwise.
class GermanNeck : public QTranslator
{
public:
    // installTranslator refuses a translator that reports itself empty. This one holds no file, so
    // it claims not to be empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Ailments") == 0 && qstrcmp(source, "NECK PAIN") == 0)
            return QStringLiteral("NACKENSCHMERZEN");
        if (qstrcmp(context, "SearchField") == 0 && qstrcmp(source, "Search ailments, reflex points and goals") == 0)
            return QStringLiteral("Beschwerden, Reflexpunkte und Ziele suchen");
        // An empty string counts as untranslated, so every other text keeps its English source.
        return {};
    }
};

} // namespace

class TestSearchField : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void fieldSitsInTheMenuBar_data();
    void fieldSitsInTheMenuBar();
    void keyboardRoadFromTheMainWindow_data();
    void keyboardRoadFromTheMainWindow();
    void keyboardRoadFromTheResultWindow();
    void upAndDownSkipHeadings();
    void clickOpensAResult();
    void escapeRestoresTheDesignedWindow();
    void emptyFieldLeavesEnterAndEscapeToTheWindow();
    void noMatchSaysSo();
    void pastedTextIsOnlyWords_data();
    void pastedTextIsOnlyWords();
    void followsTheLanguage();

private:
    // Null when the program shows no main window, or when the window never becomes exposed.
    QWidget *shownMainWindow()
    {
        MainWindow *main = mainWindow();
        return main && QTest::qWaitForWindowExposed(main) ? main : nullptr;
    }
};

void TestSearchField::init()
{
    ProgramTest::init();
    // Every test starts with the program running and its main window up.
    start();
}

void TestSearchField::fieldSitsInTheMenuBar_data()
{
    QTest::addColumn<bool>("resultWindow");
    QTest::newRow("main window") << false;
    QTest::newRow("result window") << true;
}

void TestSearchField::fieldSitsInTheMenuBar()
{
    QFETCH(bool, resultWindow);
    QWidget *window = resultWindow ? static_cast<QWidget *>(lookUpAilment(0)) : shownMainWindow();
    QVERIFY(window);
    QLineEdit *field = searchField(window);
    auto *bar = control<QMenuBar>(window, "menuBar");
    QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), field);
    QCOMPARE(field->placeholderText(), QStringLiteral("Search ailments, reflex points and goals"));
    QVERIFY(!field->accessibleName().isEmpty());
    QVERIFY(field->isVisible());
    // Inside the bar, clear of its menus, and the bar as high as without it.
    QVERIFY(bar->rect().contains(field->geometry()));
    for (QAction *menu : bar->actions()) {
        if (menu->isVisible())
            QVERIFY(!bar->actionGeometry(menu).intersects(field->geometry()));
    }
    QVERIFY(field->height() <= bar->height());
    // The results lie under the field, inside the window.
    field->setFocus();
    // A single letter is enough to show the list. QTRY waits for the list, because it may appear
    // only after events are processed.
    QTest::keyClicks(field, QStringLiteral("a"));
    SearchResultList *list = resultList(window);
    QTRY_VERIFY(list->isVisible());
    QVERIFY(!list->accessibleName().isEmpty());
    QVERIFY(window->rect().contains(list->geometry()));
    // The list opens below the menu bar and stays inside the window.
    QVERIFY(list->geometry().top() >= bar->geometry().bottom());
}

void TestSearchField::keyboardRoadFromTheMainWindow_data()
{
    QTest::addColumn<QString>("panelButton"); // pressed before the search; empty: none
    QTest::addColumn<QString>("typed");
    // Number of Down presses before Enter. With 0, Enter opens the first result.
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("position");

    QTest::newRow("ailment from the method panel") << "" << "neck pa" << 1 << "ailment" << 16;
    QTest::newRow("goal from the goal panel") << "cmdProceed" << "headache" << 1 << "goal" << 9;
    QTest::newRow("second result, by its effects") << "" << "headache" << 2 << "goal" << 8;
    QTest::newRow("Enter alone opens the first result") << "" << "insomn" << 0 << "ailment" << 14;
    QTest::newRow("doubled letters typed") << "" << "appendicitis" << 1 << "ailment" << 3;
}

void TestSearchField::keyboardRoadFromTheMainWindow()
{
    QFETCH(QString, panelButton);
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, method);
    QFETCH(int, position);

    // The window the lookup buttons open, for comparison.
    const bool ailment = method == QLatin1String("ailment");
    // The reference window is opened through the lookup button first and its content recorded.
    // Back then returns to the main window where the search starts.
    ResultWindow *picked = ailment ? lookUpAilment(position) : lookUpGoal(position);
    QVERIFY(picked);
    const QStringList expected = shownContent(picked);
    QTest::mouseClick(control<QPushButton>(picked, "CmdBaCk"), Qt::LeftButton);
    settle();

    QWidget *main = shownMainWindow();
    QVERIFY(main);
    if (!panelButton.isEmpty())
        QTest::mouseClick(control<QPushButton>(main, panelButton), Qt::LeftButton);
    // Ctrl+F goes to the window, not the field, so it is the shortcut that has to move the focus
    // into the field.
    QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), searchField(main));
    QTest::keyClicks(searchField(main), typed);
    QTRY_VERIFY(resultList(main)->isVisible());
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(searchField(main), Qt::Key_Down);
    QTest::keyClick(searchField(main), Qt::Key_Return);
    settle();

    // Opening a result closes the main window, just as the lookup button does.
    QVERIFY(!mainWindow());
    ResultWindow *result = resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(shownContent(result), expected);
}

void TestSearchField::keyboardRoadFromTheResultWindow()
{
    ResultWindow *first = lookUpAilment(kUlcer);
    QVERIFY(first);
    // The new window must take this exact position.
    const QPoint place = first->pos();
    QTest::keyClick(first, Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), searchField(first));
    QTest::keyClicks(searchField(first), QStringLiteral("memo"));
    QTest::keyClick(searchField(first), Qt::Key_Down);
    // The keypad Enter key is used here, while the main-window test uses Return. Both keys must
    // open the selected result.
    QTest::keyClick(searchField(first), Qt::Key_Enter);
    settle();

    // A fresh window in the old one's place, as "Memory" picked and looked up.
    ResultWindow *second = resultWindow();
    QVERIFY(second != first);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->pos(), place);
    QVERIFY(!mainWindow());
    QCOMPARE(control<QStackedWidget>(second, "resultStack")->currentWidget(), control(second, "fraShiatsuResult"));
    QVERIFY(control(second, "sstabTech")->isVisible()); // Memory has two techniques
    QVERIFY(control<QLabel>(second, "lblMssageTechnique1")->text().startsWith(QLatin1String("a. ")));
    // The new window's search field starts empty.
    QCOMPARE(control<QLineEdit>(second, "txtSearch")->text(), QString());
}

void TestSearchField::upAndDownSkipHeadings()
{
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QLineEdit *field = searchField(main);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("head")); // goals and ailments
    SearchResultList *list = resultList(main);
    QTRY_VERIFY(list->isVisible());
    const QStringList rows = listedRows(main);
    QCOMPARE(rows.first(), QStringLiteral("Shiatsu"));
    QVERIFY(rows.contains(QStringLiteral("Reflexology")));
    // Nothing is selected until an arrow key is pressed. Up on the first row stays there.
    QCOMPARE(list->currentRow(), -1);
    QTest::keyClick(field, Qt::Key_Up); // nothing above the first
    QTest::keyClick(field, Qt::Key_Down);
    // Row 0 is the "Shiatsu" heading, so the first Down skips it and lands on "Headaches".
    QCOMPARE(rows.at(list->currentRow()), QStringLiteral("Headaches"));
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(rows.at(list->currentRow()), QStringLiteral("Headaches"));
    // Down across the heading of the second group lands on its first result.
    const int heading = int(rows.indexOf(QStringLiteral("Reflexology")));
    // The loop walks down to the row just above the "Reflexology" heading. One more Down must then
    // jump over the heading: with the heading at row 4, Down from row 3 lands on row 5.
    while (list->currentRow() < heading - 1)
        QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(list->currentRow(), heading + 1);
    QVERIFY(list->resultAt(list->currentRow()));
    // Down at the last result stays there.
    for (int i = 0; i < rows.size(); ++i)
        QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(list->currentRow(), rows.size() - 1);
}

void TestSearchField::clickOpensAResult()
{
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QLineEdit *field = searchField(main);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("shoul"));
    SearchResultList *list = resultList(main);
    QTRY_VERIFY(list->isVisible());
    const int row = int(listedRows(main).indexOf(QStringLiteral("FROZEN SHOULDER")));
    // Row 0 is a heading, so a found result sits at row 1 or later.
    QVERIFY(row > 0);
    // The row says why it matched.
    QVERIFY(list->item(row)->text().contains(QLatin1String("(11) Shoulder")));
    // The click goes to the centre of the row's rectangle, in the coordinates of the list's
    // viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    settle();
    ResultWindow *result = resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QVERIFY(!mainWindow());
    QCOMPARE(control<QLineEdit>(result, "txtDiseaseRelatedTo")->text(), QStringLiteral("Miscellaneous"));
    QCOMPARE(control<QLabel>(result, "lblReflexPoints6")->text(), QStringLiteral("(11) Shoulder"));
}

void TestSearchField::escapeRestoresTheDesignedWindow()
{
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QTest::mouseClick(control<QRadioButton>(main, "optReflexology"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(main, "cmdProceed"), Qt::LeftButton);
    const QStringList designed = designedPlaces(main);
    QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(searchField(main), QStringLiteral("neck"));
    QTRY_VERIFY(resultList(main)->isVisible());
    QTest::keyClick(searchField(main), Qt::Key_Down);
    // Down has selected a row, so Escape has to clear the search even while a result is selected.
    QTest::keyClick(searchField(main), Qt::Key_Escape);
    QCOMPARE(searchField(main)->text(), QString());
    QVERIFY(!resultList(main)->isVisible());
    // The main window's controls are back in their designed places and visibility.
    QCOMPARE(designedPlaces(main), designed);
    QCOMPARE(control<QStackedWidget>(main, "panelStack")->currentWidget(), control(main, "fraReflexology"));
    QCOMPARE(control<QComboBox>(main, "cmbDiseaseName")->currentIndex(), 0); // nothing picked by the search
    QCOMPARE(mainWindow(), main);
}

void TestSearchField::emptyFieldLeavesEnterAndEscapeToTheWindow()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QLineEdit *field = searchField(result);
    // Counts the clicks of Foot Chart, so the test can tell whether Escape or Enter pressed it.
    QSignalSpy footChart(control<QPushButton>(result, "cmdFootChart"), &QPushButton::clicked);
    field->setFocus();
    // With a search, Escape clears it and presses nothing.
    QTest::keyClicks(field, QStringLiteral("neck"));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    QCOMPARE(footChart.count(), 0);
    // With the field empty, Escape and Enter press Foot Chart, as designed.
    QTest::keyClick(field, Qt::Key_Escape);
    // The press may arrive through the event loop, so the count is polled.
    QTRY_COMPARE(footChart.count(), 1);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(footChart.count(), 2);
    QCOMPARE(resultWindow(), result);
}

void TestSearchField::noMatchSaysSo()
{
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QLineEdit *field = searchField(main);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("zebra"));
    SearchResultList *list = resultList(main);
    QTRY_VERIFY(list->isVisible());
    // With no match, the list holds a single row with a text and no result behind it.
    QCOMPARE(list->count(), 1);
    QVERIFY(!list->resultAt(0));
    QVERIFY(!list->item(0)->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    // Enter on that row opens nothing, and the main window stays.
    QCOMPARE(mainWindow(), main); // nothing to open
}

void TestSearchField::pastedTextIsOnlyWords_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("found");

    // Pasted text is searched as plain words, so a pattern matches nothing, and controls,
    // direction marks and repeats around "neck" still find it.
    QTest::newRow("pattern") << "(.*)+$" << false;
    QTest::newRow("controls around a word") << QString::fromUtf8("\x01\tneck\x1b\r\n") << true;
    QTest::newRow("right-to-left marks") << QString::fromUtf8("\u200F\u202Bneck\u202C") << true;
    QTest::newRow("emoji") << QString::fromUtf8("🦶😀🦶") << false;
    // 7000 copies of "neck " make 35000 characters.
    QTest::newRow("longest line the field takes") << QString(QStringLiteral("neck ")).repeated(7000) << true;
}

void TestSearchField::pastedTextIsOnlyWords()
{
    QFETCH(QString, pasted);
    QFETCH(bool, found);
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QLineEdit *field = searchField(main);
    field->setFocus();
    field->insert(pasted); // as a paste does
    SearchResultList *list = resultList(main);
    QTRY_VERIFY(list->isVisible());
    // firstResultRow is -1 when no row holds a result.
    QCOMPARE(list->firstResultRow() >= 0, found);
    if (found)
        QCOMPARE(list->resultAt(list->firstResultRow())->name, QStringLiteral("NECK PAIN"));
}

void TestSearchField::followsTheLanguage()
{
    QWidget *main = shownMainWindow();
    QVERIFY(main);
    QLineEdit *field = searchField(main);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("nacken"));
    QTRY_VERIFY(resultList(main)->isVisible());
    // Before the translation exists, "nacken" matches nothing.
    QCOMPARE(resultList(main)->firstResultRow(), -1);

    // The language changes while the search is shown: the hint, the index
    // and the results follow.
    GermanNeck german;
    // The translator is installed while the results are still shown, so the list has to rebuild by
    // itself.
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(field->placeholderText(), QStringLiteral("Beschwerden, Reflexpunkte und Ziele suchen"));
    const int row = resultList(main)->firstResultRow();
    QVERIFY(row >= 0);
    QCOMPARE(resultList(main)->resultAt(row)->name, QStringLiteral("NACKENSCHMERZEN"));
    // The same position 16 that "neck pa" reaches in the keyboard test: only the name changed.
    QCOMPARE(resultList(main)->resultAt(row)->position, 16);

    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(field->placeholderText(), QStringLiteral("Search ailments, reflex points and goals"));
    // Once the translator is removed, the index goes back to English and "nacken" matches nothing
    // again.
    QCOMPARE(resultList(main)->firstResultRow(), -1);
}

ZANTOR_TEST_MAIN(TestSearchField)
#include "tst_searchfield.moc"

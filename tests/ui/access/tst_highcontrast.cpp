// High Contrast: every text of every window, as drawn, passes 4.5:1 against
// the background it is drawn on, in the light and the dark scheme; circles
// and lit spots stand out by 3:1 and lit spots stay pure red; the designed
// colours stay the default; the View menu's entry switches every open window
// and the choice is kept in the settings.
//
// The colours are read from the windows' pixels: the background is the
// colour that fills most of a control's rectangle, the text colour is the
// one of the control's own colours (text, button text, title) that its
// glyphs are drawn in.

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/access/HighContrast.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/widgets/Disc.h"
#include "ui/widgets/TitledPanel.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/FarewellWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <map>
#include <memory>

namespace {

// Computes relative luminance as WCAG defines it. Each channel in 0–1 is linearised, by v/12.92 up
// to 0.04045 and by the 2.4 power curve above it, and then weighted 0.2126, 0.7152 and 0.0722.
// White gives 1 and black gives 0.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG 2 contrast ratio, worked out here rather than taken from the program.
double contrast(const QColor &a, const QColor &b)
{
    // Luminances are ordered inside, so the argument order does not matter. The result runs from 1
    // for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString colourName(const QColor &c)
{
    // Uppercase #RRGGBB, so results compare directly with literals such as "#FF0000" and read
    // plainly in failure messages.
    return c.name().toUpper();
}

// A control that shows text, and where.
struct TextPlace {
    // Row name: the object name, with " title", " tab N" or a "menu " prefix for the special
    // cases.
    QString name;
    QRect rect; // in window coordinates
    // More than one candidate is allowed because which palette role a widget draws its text in
    // depends on the style.
    QList<QColor> candidates; // colours the text may be drawn in
};

// Only the centre point is tested. If the widget Qt finds there is this widget or one of its
// children, the control counts as on top. Anything else covering the centre, or a hidden widget or
// empty rectangle, excludes it.
bool isShownOnTop(QWidget *window, QWidget *widget, const QRect &rect)
{
    if (!widget->isVisible() || rect.isEmpty())
        return false;
    QWidget *hit = window->childAt(rect.center());
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

QList<TextPlace> textPlaces(QWidget *window)
{
    QList<TextPlace> places;
    // Every visible descendant is inspected. One widget can add several places, such as a
    // TitledPanel's title or one place per tab of a tab bar.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        // Each visible menu bar title becomes its own place. continue keeps the bar from being
        // handled as an ordinary widget below.
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *title : bar->actions()) {
                const QRect r = bar->actionGeometry(title);
                if (title->isVisible() && !r.isEmpty())
                    places << TextPlace{QStringLiteral("menu ")
                                            + (title->menu() ? title->menu()->objectName() : title->objectName()),
                                        QRect(bar->mapTo(window, r.topLeft()), r.size()),
                                        {bar->palette().color(QPalette::ButtonText),
                                         bar->palette().color(QPalette::WindowText)}};
            }
            continue;
        }
        const QPalette &p = widget->palette();
        const QList<QColor> ordinary{p.color(QPalette::WindowText), p.color(QPalette::Text),
                                     p.color(QPalette::ButtonText)};
        const QRect whole(widget->mapTo(window, QPoint()), widget->size());
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            text = line->text();
        else if (auto *edit = qobject_cast<QTextEdit *>(widget))
            text = edit->toPlainText();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            text = combo->currentText();

        // An ordinary place needs text that is not blank, an object name to find it by again, and
        // to be on top at its centre.
        if (!text.trimmed().isEmpty() && !widget->objectName().isEmpty()
            && isShownOnTop(window, widget, whole)) {
            // A wrapping paragraph may fill only the top of its label.
            QRect rect = whole;
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                // heightForWidth gives the height of the wrapped text at the current width. With a
                // 200-pixel label whose text takes 60, the place is cut to 60, so the empty space
                // below does not dilute the pixel counts.
                const int height = label->heightForWidth(label->contentsRect().width());
                if (height > 0 && height < rect.height())
                    rect.setHeight(height);
            }
            places << TextPlace{widget->objectName(), rect, ordinary};
        }
        if (auto *panel = qobject_cast<TitledPanel *>(widget); panel && !panel->title().trimmed().isEmpty()
                                                            && isShownOnTop(window, panel, whole)) {
            // The title's rectangle is worked out from its font: it starts 10 pixels in from the
            // panel's left edge, is as wide as the title text and one line high. Its only
            // candidate is the panel's title colour.
            QFont font = panel->titleFont().resolve(panel->font());
            const QFontMetrics metrics(font);
            const QRect title(whole.topLeft() + QPoint(10, 0),
                              QSize(metrics.horizontalAdvance(panel->title()), metrics.height()));
            places << TextPlace{panel->objectName() + QStringLiteral(" title"), title,
                                {panel->titleColor()}};
        }
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            // Tab places are named after the tab widget that holds the bar. A bar whose parent has
            // no name is skipped; the continue is safe to use here because tab bars are handled
            // last.
            const QString tabs = bar->parentWidget()->objectName();
            if (tabs.isEmpty())
                continue;
            for (int i = 0; i < bar->count(); ++i) {
                // Each tab is shrunk by 3 pixels on three sides and 2 at the bottom, leaving out
                // its frame, and numbered from 1, as in "sstabTech tab 2".
                const QRect tab(bar->mapTo(window, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
                if (isShownOnTop(window, bar, tab))
                    places << TextPlace{tabs + QStringLiteral(" tab ") + QString::number(i + 1),
                                        tab.adjusted(3, 3, -3, -2), ordinary};
            }
        }
    }
    return places;
}

// The colour that fills most of a rectangle, borders left out. Shades that
// differ only a little (a button's gradient) count as one, their mean.
QColor mostFrequentColour(const QImage &image, const QRect &rect)
{
    // Pixels are grouped by the top four bits of each channel, which gives 4096 buckets.
    // (200,201,199) and (207,195,192) share the key (12,12,12), so a gentle gradient counts as one
    // colour, reported as the mean of its pixels.
    struct Bucket {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<int, Bucket> buckets;
    QRect r = rect.intersected(image.rect());
    // Rectangles larger than 8 pixels each way lose 2 pixels on each side, so a frame's border
    // does not count as background.
    if (r.width() > 8 && r.height() > 8)
        r.adjust(2, 2, -2, -2);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            Bucket &b = buckets[(c.red() >> 4) << 8 | (c.green() >> 4) << 4 | (c.blue() >> 4)];
            ++b.count;
            b.red += c.red();
            b.green += c.green();
            b.blue += c.blue();
        }
    }
    Bucket best;
    // A strictly greater count is needed to replace the best so far. On a tie, the bucket met
    // first in QHash's unspecified order wins.
    for (const Bucket &b : std::as_const(buckets)) {
        if (b.count > best.count)
            best = b;
    }
    // Returns an invalid colour when the rectangle lies entirely outside the image.
    if (best.count == 0)
        return {};
    return QColor(int(best.red / best.count), int(best.green / best.count), int(best.blue / best.count));
}

// Counts pixels within 8 of the colour on every channel, so slightly shaded pixels still count as
// the text colour. image.pixel drops alpha.
int pixelsOf(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (qAbs(c.red() - colour.red()) <= 8 && qAbs(c.green() - colour.green()) <= 8
                && qAbs(c.blue() - colour.blue()) <= 8)
                ++count;
        }
    }
    return count;
}

QPalette darkDesktop()
{
    // Only the window and window text colours are set; the rest keep the default palette. The
    // result is handed to noteDesktopPalette as the desktop's colours.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

QPalette lightDesktop()
{
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    light.setColor(QPalette::WindowText, Qt::black);
    return light;
}

} // namespace

class TestHighContrast : public ProgramTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsPassAA_data();
    void textsPassAA();
    void boxEdgesStandOut_data();
    void boxEdgesStandOut();
    void circlesAndSpotsStandOut_data();
    void circlesAndSpotsStandOut();
    void designColoursStayTheDefault();
    void menuEntrySwitchesEveryOpenWindow();
    void choiceIsKeptInTheSettings();
    void darkDesktopTurnsItOn();

private:
    // Every window and panel a user can see, made once per scheme.
    void makeScenes();
    QWidget *scene(const QString &name);
    void useScheme(const QString &scheme);

    // Services shared by every scene for the whole test case.
    std::unique_ptr<TestServices> m_sceneFakes;
    // A std::map keeps scenes sorted by name, so the data rows come out in the same order on every
    // run.
    std::map<QString, std::unique_ptr<QWidget>> m_scenes;
    // Grabs cached per scene for the current scheme; useScheme empties it when the scheme changes.
    QHash<QString, QImage> m_shots;
    QString m_scheme;
};

void TestHighContrast::initTestCase()
{
    // Building the scenes here means they exist before any data function loops over m_scenes.
    m_sceneFakes = std::make_unique<TestServices>();
    useScheme(QStringLiteral("light"));
}

void TestHighContrast::cleanupTestCase()
{
    m_scenes.clear();
    // Leaves High Contrast off and the desktop light when the test case ends.
    ui::HighContrast::setOn(false);
    ui::HighContrast::noteDesktopPalette(lightDesktop());
}

void TestHighContrast::useScheme(const QString &scheme)
{
    // Repeating the same scheme returns at once, which keeps the cached grabs valid.
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    m_shots.clear();
    // High Contrast is turned off while the new desktop palette is noted and then on again, so the
    // open scenes are recoloured from the scheme that fits that palette.
    ui::HighContrast::setOn(false);
    ui::HighContrast::noteDesktopPalette(scheme == QLatin1String("dark") ? darkDesktop() : lightDesktop());
    ui::HighContrast::setOn(true);
    // Scenes are built only once. Later scheme changes recolour the same windows rather than
    // building new ones.
    if (m_scenes.empty())
        makeScenes();
}

void TestHighContrast::makeScenes()
{
    // A null method leaves the main window on the method choice. Otherwise the method's radio
    // button is clicked and then cmdProceed.
    const auto mainWindow = [this](const char *method) {
        auto window = std::make_unique<MainWindow>(m_sceneFakes->services);
        window->show();
        if (method) {
            QTest::mouseClick(control<QRadioButton>(window.get(), method), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(window.get(), "cmdProceed"), Qt::LeftButton);
        }
        return window;
    };
    m_scenes["frmMain method"] = mainWindow(nullptr);
    m_scenes["frmMain ailment"] = mainWindow("optReflexology");
    m_scenes["frmMain goal"] = mainWindow("OptShiatsuSelfMassage");

    // foot presses cmdFootChart so the window shows the foot chart instead of the hand chart.
    const auto ailment = [this](bool foot) {
        auto window = std::make_unique<ResultWindow>(m_sceneFakes->services);
        window->showAilment(*reflexology::ailmentAt(kNeckPain));
        window->show();
        if (foot)
            QTest::mouseClick(control<QPushButton>(window.get(), "cmdFootChart"), Qt::LeftButton);
        return window;
    };
    m_scenes["frmDisplay hand chart"] = ailment(false);
    m_scenes["frmDisplay foot chart"] = ailment(true);

    // mainTab 0 is the technique page of sstabMain and 1 the effects page. Both goals are shown on
    // both pages, one goal with two techniques and one with a single technique.
    const auto goal = [this](int position, int mainTab) {
        auto window = std::make_unique<ResultWindow>(m_sceneFakes->services);
        window->showGoal(*shiatsu::goalAt(position));
        window->show();
        control<QTabWidget>(window.get(), "sstabMain")->setCurrentIndex(mainTab);
        return window;
    };
    m_scenes["frmDisplay two techniques"] = goal(kConcentration, 0);
    m_scenes["frmDisplay two techniques, effects"] = goal(kConcentration, 1);
    m_scenes["frmDisplay one technique"] = goal(kDecisionMaking, 0);
    m_scenes["frmDisplay one technique, effects"] = goal(kDecisionMaking, 1);

    auto about = std::make_unique<AboutDialog>();
    about->show();
    m_scenes["frmAbout"] = std::move(about);
    auto farewell = std::make_unique<FarewellWindow>(m_sceneFakes->services);
    farewell->show();
    m_scenes["frmFarewell"] = std::move(farewell);

    // Every scene must be exposed before a grab, or the pixels read would not be what is on
    // screen.
    for (auto &[name, window] : m_scenes)
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QWidget *TestHighContrast::scene(const QString &name)
{
    const auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : it->second.get();
}

// Rows come from the scenes as they are when this runs, and the place names are looked up again by
// name in the test function. A rows × scheme product covers light and dark.
void TestHighContrast::textsPassAA_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("sceneName");
    QTest::addColumn<QString>("control");
    for (const QString &scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (auto &[name, window] : m_scenes) {
            for (const TextPlace &place : textPlaces(window.get())) {
                QTest::addRow("%s, %s, %s", qPrintable(scheme), qPrintable(name), qPrintable(place.name))
                    << scheme << name << place.name;
            }
        }
    }
}

void TestHighContrast::textsPassAA()
{
    QFETCH(QString, scheme);
    QFETCH(QString, sceneName);
    QFETCH(QString, control);
    useScheme(scheme);
    QWidget *window = scene(sceneName);
    QVERIFY(window);
    // One grab per scene and scheme is shared by all rows of that scene.
    if (!m_shots.contains(sceneName))
        m_shots.insert(sceneName, window->grab().toImage());
    const QImage shot = m_shots.value(sceneName);

    const QList<TextPlace> places = textPlaces(window);
    const auto place = std::find_if(places.begin(), places.end(),
                                    [&](const TextPlace &p) { return p.name == control; });
    QVERIFY(place != places.end());

    const QColor background = mostFrequentColour(shot, place->rect);
    // The text colour: the control's colour that its glyphs are drawn in.
    QColor text;
    int drawn = 0;
    // Candidates that contrast less than 1.5:1 with the background are taken to be the background
    // itself. Among the rest, the one matching the most pixels is taken as the text colour.
    for (const QColor &candidate : place->candidates) {
        if (contrast(candidate, background) < 1.5)
            continue; // the background itself
        const int count = pixelsOf(shot, place->rect, candidate);
        if (count > drawn) {
            drawn = count;
            text = candidate;
        }
    }
    // At least three matching pixels are needed. Fewer means no glyph was drawn in any of the
    // control's colours; the message then names the first candidate.
    QVERIFY2(drawn >= 3, qPrintable(QStringLiteral("no text drawn in %1 on %2")
                                         .arg(colourName(place->candidates.value(0)), colourName(background))));
    const double ratio = contrast(text, background);
    // 4.5:1 is the AA level WCAG sets for normal text.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(colourName(text), colourName(background))
                                          .arg(ratio, 0, 'f', 2)));
}

void TestHighContrast::boxEdgesStandOut_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("sceneName");
    QTest::addColumn<QString>("control");
    for (const QString &scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (auto &[name, window] : m_scenes) {
            for (QWidget *box : window->findChildren<QWidget *>()) {
                // The boxes checked are line edits, text edits, pickers and push buttons that have
                // a name and are on top.
                const bool isBox = qobject_cast<QLineEdit *>(box) || qobject_cast<QTextEdit *>(box)
                                   || qobject_cast<QComboBox *>(box) || qobject_cast<QPushButton *>(box);
                const QRect rect(box->mapTo(window.get(), QPoint()), box->size());
                if (isBox && !box->objectName().isEmpty() && isShownOnTop(window.get(), box, rect))
                    QTest::addRow("%s, %s, %s", qPrintable(scheme), qPrintable(name),
                                  qPrintable(box->objectName()))
                        << scheme << name << box->objectName();
            }
        }
    }
}

// The edge of a text box, a picker or a button: 3:1 against what lies
// around it, on its left side.
void TestHighContrast::boxEdgesStandOut()
{
    QFETCH(QString, scheme);
    QFETCH(QString, sceneName);
    QFETCH(QString, control);
    useScheme(scheme);
    QWidget *window = scene(sceneName);
    auto *box = window->findChild<QWidget *>(control);
    QVERIFY(box);
    // Grabbed fresh for each row, not taken from the cache.
    const QImage shot = window->grab().toImage();
    // A point on the box's left edge halfway down, in window coordinates. The surrounding pixel is
    // read 2 to its left, so a box closer than that to the window's edge is skipped.
    const QPoint left = box->mapTo(window, QPoint(0, box->height() / 2));
    if (left.x() < 2)
        QSKIP("at the window's edge");
    const QColor around = shot.pixelColor(left - QPoint(2, 0));
    QColor edge = shot.pixelColor(left);
    // The edge pixel is whichever of the first two columns contrasts most with its surroundings,
    // so a frame drawn one pixel further in still counts.
    for (int dx = 0; dx <= 1; ++dx) {
        const QColor c = shot.pixelColor(left + QPoint(dx, 0));
        if (contrast(c, around) > contrast(edge, around))
            edge = c;
    }
    QVERIFY2(contrast(edge, around) >= 3.0,
             qPrintable(QStringLiteral("edge %1 on %2").arg(colourName(edge), colourName(around))));
}

void TestHighContrast::circlesAndSpotsStandOut_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestHighContrast::circlesAndSpotsStandOut()
{
    QFETCH(QString, scheme);
    useScheme(scheme);

    // The meridian circle: a ring of 3:1 against the panel around it.
    QWidget *goal = scene(QStringLiteral("frmDisplay two techniques"));
    auto *circle = control<Disc>(goal, "shpColorOne");
    QVERIFY(circle->isVisible());
    const QImage shot = goal->grab().toImage();
    const QPoint origin = circle->mapTo(goal, QPoint());
    // The circle is as wide as the widget's smaller side and centred across it, so its left rim is
    // at (width − d) / 2, sampled one pixel in. For a 40×30 widget: d = 30, sampled at (6, 15).
    const int d = std::min(circle->width(), circle->height());
    const QColor ring = shot.pixelColor(origin + QPoint((circle->width() - d) / 2 + 1, circle->height() / 2));
    // The widget's top-left corner lies outside the round circle and shows the panel behind it.
    const QColor around = shot.pixelColor(origin + QPoint(0, 0));
    QVERIFY2(contrast(ring, around) >= 3.0,
             qPrintable(QStringLiteral("ring %1 on %2").arg(colourName(ring), colourName(around))));

    // A lit spot: pure red inside a ring that stands out from the artwork.
    QWidget *ailment = scene(QStringLiteral("frmDisplay foot chart"));
    auto *chart = control<ChartView>(ailment, "Picture2");
    // Every spot is put out first, so only the first spot is lit and no other lit spot affects the
    // pixels read.
    for (ChartSpot *spot : chart->spots())
        spot->setLit(false);
    ChartSpot *spot = chart->spots().value(0);
    QVERIFY(spot);
    spot->setLit(true);
    // Only the chart is grabbed, so chart coordinates from spotCircle with chart->rect() index the
    // image directly.
    const QImage picture = chart->grab().toImage();
    const QRectF place = chart->spotCircle(spot, chart->rect());
    QCOMPARE(colourName(picture.pixelColor(place.center().toPoint())), QStringLiteral("#FF0000"));
    // Reads the artwork 3 pixels left of the circle. The rim is then searched across its first
    // three columns for the pixel that stands out from that colour the most.
    const QColor outside0 = picture.pixelColor(QPointF(place.left() - 3, place.center().y()).toPoint());
    // The ring: the pixel of the circle's rim that stands out most.
    QColor edge = picture.pixelColor(QPointF(place.left(), place.center().y()).toPoint());
    for (int dx = 0; dx <= 2; ++dx) {
        const QColor c = picture.pixelColor(QPointF(place.left() + dx, place.center().y()).toPoint());
        if (contrast(c, outside0) > contrast(edge, outside0))
            edge = c;
    }
    const QColor outside = picture.pixelColor(QPointF(place.left() - 3, place.center().y()).toPoint());
    QVERIFY2(contrast(edge, outside) >= 3.0,
             qPrintable(QStringLiteral("spot ring %1 on %2").arg(colourName(edge), colourName(outside))));
    // The spot is put out again so the shared scene is unchanged for the next scheme's row.
    spot->setLit(false);
}

void TestHighContrast::designColoursStayTheDefault()
{
    // Makes sure the scenes exist and the light scheme is noted; High Contrast is then turned off
    // before the window below is built.
    useScheme(QStringLiteral("light"));
    ui::HighContrast::setOn(false);
    TestServices fakes;
    ResultWindow window(fakes.services);
    window.showGoal(*shiatsu::goalAt(kConcentration));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto designed = [&window] {
        return QStringList{
            colourName(control<QLabel>(&window, "Label1")->palette().color(QPalette::WindowText)),
            colourName(control<QLabel>(&window, "lblMeridianOne")->palette().color(QPalette::WindowText)),
            colourName(control<QWidget>(&window, "fraShiatsuResult")->palette().color(QPalette::Window)),
        };
    };
    // The three colours the design sets, in order: Label1's text, lblMeridianOne's text and the
    // background of fraShiatsuResult.
    const QStringList design{"#FFFF00", "#00FFFF", "#E08B89"};
    QCOMPARE(designed(), design);
    QVERIFY(!control<QAction>(&window, "mnuHighContrast")->isChecked());

    // On and off again: the design comes back whole.
    ui::HighContrast::setOn(true);
    QVERIFY(designed() != design);
    ui::HighContrast::setOn(false);
    QCOMPARE(designed(), design);
    // Left on at the end because useScheme returns early when the scheme is unchanged and would
    // not turn it back on for later tests.
    ui::HighContrast::setOn(true);
}

void TestHighContrast::menuEntrySwitchesEveryOpenWindow()
{
    useScheme(QStringLiteral("light"));
    ui::HighContrast::setOn(false);
    start();
    // Menu access keys reach the active window only.
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    // The result window already exists at start but is not shown; it must still follow the switch.
    ResultWindow *hidden = resultWindow();
    auto *entry = control<QAction>(mainWindow(), "mnuHighContrast");
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());

    // Through the menu, by keyboard: Alt+V, then the entry.
    QTest::keyClick(mainWindow(), Qt::Key_V, Qt::AltModifier);
    auto *view = control<QMenu>(mainWindow(), "mnuView");
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(ui::HighContrast::isOn());
    QVERIFY(entry->isChecked());
    // The entry in every window, shown or not, is ticked along with the switch itself.
    QVERIFY(control<QAction>(hidden, "mnuHighContrast")->isChecked());
    // The hidden result window is recoloured too: its salmon panel is white.
    QCOMPARE(colourName(control<QWidget>(hidden, "fraShiatsuResult")->palette().color(QPalette::Window)),
             QStringLiteral("#FFFFFF"));
    QCOMPARE(colourName(control<QWidget>(mainWindow(), "Frame5")->palette().color(QPalette::Window)),
             QStringLiteral("#000000"));
}

void TestHighContrast::choiceIsKeptInTheSettings()
{
    useScheme(QStringLiteral("light"));
    QTemporaryDir dir;
    // A fresh settings file with no kept choice. Under a light desktop, useStore leaves High
    // Contrast off.
    auto store = SettingsStore::inFile(dir.filePath(QStringLiteral("settings.ini")));
    ui::HighContrast::useStore(*store);
    QVERIFY(!ui::HighContrast::isOn()); // nothing kept, a light desktop: off
    ui::HighContrast::setOn(true);

    auto reread = SettingsStore::inFile(dir.filePath(QStringLiteral("settings.ini")));
    // Switched off while the first store is still in use. Reading the same file through the second
    // store must then give off.
    ui::HighContrast::setOn(false);
    ui::HighContrast::useStore(*reread);
    QVERIFY(!ui::HighContrast::isOn()); // the last choice was off
    ui::HighContrast::setOn(true);
    auto again = SettingsStore::inFile(dir.filePath(QStringLiteral("settings.ini")));
    ui::HighContrast::useStore(*again);
    // A third store on the same file reads the last choice back as on.
    QVERIFY(ui::HighContrast::isOn());

    // A window made now starts in High Contrast, its entry ticked.
    TestServices fakes;
    ResultWindow window(fakes.services);
    QVERIFY(control<QAction>(&window, "mnuHighContrast")->isChecked());
    QCOMPARE(colourName(control<QWidget>(&window, "Frame5")->palette().color(QPalette::Window)),
             QStringLiteral("#000000"));
    // The shared store is put back and the switch turned on before the temporary stores and folder
    // are destroyed at the end of the function.
    ui::HighContrast::useStore(m_sceneFakes->services.settings);
    ui::HighContrast::setOn(true);
}

void TestHighContrast::darkDesktopTurnsItOn()
{
    QTemporaryDir dir;
    auto store = SettingsStore::inFile(dir.filePath(QStringLiteral("settings.ini")));
    ui::HighContrast::setOn(false);
    ui::HighContrast::noteDesktopPalette(darkDesktop());
    // With a dark desktop and no kept choice in the file, loading the store turns High Contrast
    // on, with a black background.
    ui::HighContrast::useStore(*store);
    QVERIFY(ui::HighContrast::isOn());
    QCOMPARE(colourName(ui::HighContrast::scheme().background), QStringLiteral("#000000"));
    // A choice the user made wins over the desktop.
    ui::HighContrast::setOn(false);
    auto reread = SettingsStore::inFile(dir.filePath(QStringLiteral("settings.ini")));
    // The off choice kept in the file wins over the dark desktop.
    ui::HighContrast::useStore(*reread);
    QVERIFY(!ui::HighContrast::isOn());

    // Clearing the remembered scheme stops useScheme from returning early. It then notes the light
    // desktop and turns High Contrast on again for the tests that follow.
    m_scheme.clear();
    ui::HighContrast::useStore(m_sceneFakes->services.settings);
    useScheme(QStringLiteral("light"));
}

ZANTOR_TEST_MAIN(TestHighContrast)

#include "tst_highcontrast.moc"

// Development tool: renders every window of the program in its main states
// to PNG files, headless, so designs can be checked side by side.
//
//   QT_QPA_PLATFORM=offscreen window_shots <out-dir> [ailment] [goal]
//
// With HIGH_CONTRAST=1 in the environment the windows are drawn in High
// Contrast; with HIGH_CONTRAST=dark in its form for a dark desktop.

#include "app/Appearance.h"
#include "app/Navigator.h"
#include "app/Translation.h"
#include "core/Clock.h"
#include "core/RandomSource.h"
#include "links/SettingsStore.h"
#include "ui/access/HighContrast.h"
#include "ui/chart/ChartSpot.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/Services.h"
#include "ui/print/PrintDialogs.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every message box becomes a no-op so nothing modal blocks the headless run, and any yes/no
// question is answered no.
struct SilentBoxes final : MessageBoxes {
    void information(QWidget *, const QString &) override {}
    void critical(QWidget *, const QString &) override {}
    bool askYesNo(QWidget *, const QString &) override { return false; }
};
// Seeding is ignored and every draw returns 0.5, so draws come out the same on each run.
struct HalfRandom final : RandomSource {
    void seedFromClock() override {}
    double draw() override { return 0.5; }
};

// Output folder for the PNG files, set once in main before the first shot.
QString g_out;

void shot(QWidget *window, const QString &name)
{
    // Pending events are handled first so the layout and repaints caused by the preceding clicks
    // appear in the grab.
    QCoreApplication::processEvents();
    window->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Finds a child by object name and aborts the run with qFatal when it is missing, so a renamed
// control stops the tool instead of yielding a null pointer.
template<typename T = QAbstractButton>
T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("window_shots: no control %s", name);
    return found;
}

void click(QWidget *window, const char *name)
{
    control(window, name)->click();
}

void settle()
{
    // Destroys widgets already scheduled with deleteLater, so windows closed by the last click are
    // gone before the navigator is asked for its current window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::applyAppearance();
    app::installTranslation();
    // The dark palette must be noted before High Contrast is switched on; either "1" or "dark"
    // turns it on, and any other value leaves it off.
    const QString highContrast = qEnvironmentVariable("HIGH_CONTRAST");
    if (highContrast == QLatin1String("dark")) {
        QPalette dark;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        ui::HighContrast::noteDesktopPalette(dark);
    }
    if (highContrast == QLatin1String("1") || highContrast == QLatin1String("dark"))
        ui::HighContrast::setOn(true);
    // The first argument is the output folder, defaulting to the current directory.
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    SilentBoxes boxes;
    HalfRandom random;
    SystemClock clock;
    QTemporaryDir folder;
    // Settings go to a file in a temporary folder, which QTemporaryDir removes when main returns.
    auto settings = SettingsStore::inFile(folder.filePath(QStringLiteral("s.ini")));
    QtPrintDialogs dialogs;
    Services services{boxes, random, clock, *settings, dialogs};
    Navigator nav(services);
    nav.start();

    QWidget *main = nav.mainWindow();
    (void)QTest::qWaitForWindowExposed(main);
    shot(main, QStringLiteral("main-method"));
    // Visits the ailment page and the goal page for their shots, then returns to reflexology to
    // pick an ailment.
    click(main, "optReflexology");
    click(main, "cmdProceed");
    shot(main, QStringLiteral("main-ailments"));
    click(main, "cmdReflexologyBack");
    click(main, "OptShiatsuSelfMassage");
    click(main, "cmdProceed");
    shot(main, QStringLiteral("main-goals"));
    click(main, "cmdShiatsuBack");
    click(main, "optReflexology");
    click(main, "cmdProceed");
    // The second argument chooses the ailment index, 16 if absent; a non-numeric argument converts
    // to 0.
    control<QComboBox>(main, "cmbDiseaseName")
        ->setCurrentIndex(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 16);
    click(main, "cmdEffectedPart");
    settle();

    QWidget *result = nav.resultWindow();
    (void)QTest::qWaitForWindowExposed(result);
    shot(result, QStringLiteral("result-hand"));
    // Hovering over the first reflex point label gives the lit hand chart.
    QTest::mouseMove(control<QWidget>(result, "lblReflexPoints1"));
    shot(result, QStringLiteral("result-hand-lit"));
    click(result, "cmdFootChart");
    shot(result, QStringLiteral("result-foot-lit"));
    // Everything lit at once, to check every spot's place.
    for (ChartSpot *spot : result->findChildren<ChartSpot *>())
        spot->setLit(true);
    shot(result, QStringLiteral("result-foot-all"));
    click(result, "cmdHandChart");
    shot(result, QStringLiteral("result-hand-all"));

    click(result, "CmdBaCk");
    settle();
    // The main window pointer is fetched again after settle, since the one held before may belong
    // to a deleted window.
    main = nav.mainWindow();
    click(main, "cmdProceed");
    control<QComboBox>(main, "cmbShiatsuList")
        ->setCurrentIndex(argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0);
    click(main, "cmdGetMessageTechnique");
    settle();
    result = nav.resultWindow();
    (void)QTest::qWaitForWindowExposed(result);
    shot(result, QStringLiteral("result-shiatsu"));
    // Tab index 1 is the second tab, captured for the effects shot.
    control<QTabWidget>(result, "sstabMain")->setCurrentIndex(1);
    shot(result, QStringLiteral("result-shiatsu-effects"));

    // The about and farewell windows are built directly rather than through the navigator.
    AboutDialog about;
    about.show();
    (void)QTest::qWaitForWindowExposed(&about);
    shot(&about, QStringLiteral("about"));

    FarewellWindow farewell(services);
    farewell.show();
    (void)QTest::qWaitForWindowExposed(&farewell);
    shot(&farewell, QStringLiteral("farewell"));
    // No event loop is run; each shot has already processed its own events.
    return 0;
}

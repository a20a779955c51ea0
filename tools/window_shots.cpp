// Development tool: renders every window of the program in its main states
// to PNG files, headless, so designs can be checked side by side.
//
//   QT_QPA_PLATFORM=offscreen window_shots <out-dir>

#include "app/Appearance.h"
#include "app/Clock.h"
#include "app/MessageBoxes.h"
#include "app/Navigator.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "links/SettingsStore.h"
#include "ui/ChartSpot.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmFarewell.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct SilentBoxes final : MessageBoxes {
    void information(QWidget *, const QString &) override {}
    void critical(QWidget *, const QString &) override {}
    bool askYesNo(QWidget *, const QString &) override { return false; }
};
struct HalfRandom final : RandomSource {
    void seedFromClock() override {}
    double draw() override { return 0.5; }
};

QString g_out;

void shot(QWidget *window, const QString &name)
{
    QCoreApplication::processEvents();
    window->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::applyAppearance();
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    SilentBoxes boxes;
    HalfRandom random;
    SystemClock clock;
    QTemporaryDir folder;
    auto settings = SettingsStore::inFile(folder.filePath(QStringLiteral("s.ini")));
    Services services{boxes, random, clock, *settings};
    Navigator nav(services);
    nav.start();

    frmMain *main = nav.mainWindow();
    (void)QTest::qWaitForWindowExposed(main);
    shot(main, QStringLiteral("main-method"));
    main->optReflexology->click();
    main->cmdProceed->click();
    shot(main, QStringLiteral("main-ailments"));
    main->cmdReflexologyBack->click();
    main->OptShiatsuSelfMassage->click();
    main->cmdProceed->click();
    shot(main, QStringLiteral("main-goals"));
    main->cmdShiatsuBack->click();
    main->optReflexology->click();
    main->cmdProceed->click();
    main->cmbDiseaseName->setCurrentIndex(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 16);
    main->cmdEffectedPart->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmDisplay *display = nav.resultWindow();
    (void)QTest::qWaitForWindowExposed(display);
    shot(display, QStringLiteral("result-hand"));
    QTest::mouseMove(display->lblReflexPoints1);
    shot(display, QStringLiteral("result-hand-lit"));
    display->cmdFootChart->click();
    shot(display, QStringLiteral("result-foot-lit"));
    // Everything lit at once, to check every spot's place.
    for (ChartSpot *spot : display->allSpots())
        spot->show();
    shot(display, QStringLiteral("result-foot-all"));
    display->cmdHandChart->click();
    shot(display, QStringLiteral("result-hand-all"));

    display->CmdBaCk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main = nav.mainWindow();
    main->cmdProceed->click();
    main->cmbShiatsuList->setCurrentIndex(argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0);
    main->cmdGetMessageTechnique->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    display = nav.resultWindow();
    (void)QTest::qWaitForWindowExposed(display);
    shot(display, QStringLiteral("result-shiatsu"));
    display->sstabMain->setCurrentIndex(1);
    shot(display, QStringLiteral("result-shiatsu-effects"));

    frmAbout about;
    about.show();
    (void)QTest::qWaitForWindowExposed(&about);
    shot(&about, QStringLiteral("about"));

    frmFarewell farewell(services);
    farewell.show();
    (void)QTest::qWaitForWindowExposed(&farewell);
    shot(&farewell, QStringLiteral("farewell"));
    return 0;
}

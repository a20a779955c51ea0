// Starts the main window with the settings kept in the file given, as the
// program does, and reports what a user would have seen:
//     shown=<1 if the main window came up> asked=<number of questions>
// Used by tst_damagedsettings, which runs it as another user where it needs
// to take file permissions away from it.

#include "TestServices.h"

#include "app/Appearance.h"
#include "app/Navigator.h"
#include "links/SettingsStore.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::applyAppearance();
    if (argc < 2)
        return 2;
    TestServices fakes;
    fakes.clock.day = QDate(2026, 12, 12);
    auto settings = SettingsStore::inFile(QString::fromLocal8Bit(argv[1]));
    Services services{fakes.boxes, fakes.random, fakes.clock, *settings, fakes.dialogs};
    Navigator navigator(services);
    navigator.start();
    const bool shown = navigator.mainWindow() && QTest::qWaitForWindowExposed(navigator.mainWindow());
    std::printf("shown=%d asked=%d\n", shown ? 1 : 0, int(fakes.boxes.shown.size()));
    return 0;
}

#pragma once

// What every benchmark does the same way: a figure is the median of its
// runs, nothing left over from one run lands in the next, and windows are
// reached through their controls as the tests reach them.

#include "Controls.h"
#include "Fixtures.h"
#include "ProgramTest.h"

#include "app/Navigator.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QList>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

// The middle run: one slow run (a page fault, another process) moves it
// little.
inline double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Reports the median of `milliseconds` through Qt Test's benchmark output.
inline void reportMedian(const QList<double> &milliseconds)
{
    QTest::setBenchmarkResult(median(milliseconds), QTest::WalltimeMilliseconds);
}

// As the tests settle (windows discarded by the last step deleted), and the
// events those steps left handled too, so that none lands in the next run's
// time.
inline void settle()
{
    ProgramTest::settle();
    QCoreApplication::processEvents();
}

inline void click(QWidget *window, const char *button)
{
    control<QAbstractButton>(window, button)->click();
}

// The main window on its ailment panel with this ailment picked.
inline void pickAilment(QWidget *main, int position)
{
    control<QRadioButton>(main, "optReflexology")->setChecked(true);
    click(main, "cmdProceed");
    control<QComboBox>(main, "cmbDiseaseName")->setCurrentIndex(position);
}

// From the main window of a started program: the ailment at this picker
// position looked up, its result window on screen (nullptr if it never
// shows).
inline ResultWindow *lookUpAilment(Navigator &navigator, int position)
{
    pickAilment(navigator.mainWindow(), position);
    click(navigator.mainWindow(), "cmdEffectedPart");
    settle();
    ResultWindow *result = navigator.resultWindow();
    return QTest::qWaitForWindowExposed(result) ? result : nullptr;
}

#pragma once

// A test case that drives the program's windows: before every test function
// a fresh outside world (TestServices) and a Navigator, not yet started;
// after it, every window gone. Test classes derive from it and use its
// steps, which act as a user does: with clicks.

#include "Controls.h"
#include "Fixtures.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QLabel;

// The spots lit in a window, sorted: foot spots by their names, hand spots
// as "shpHand(<index>)".
QStringList litSpots(const QWidget *window);

// The result window's reflex-point name on label `number` (1 to 8).
QLabel *reflexPointLabel(const QWidget *result, int number);

// The chart panel of the result window in front: the hand or the foot chart.
QWidget *chartInFront(const QWidget *result);

class ProgramTest : public QObject
{
    Q_OBJECT

public:
    // Windows discarded by the last step are deleted, as they are once
    // control is back in the event loop.
    static void settle();

protected:
    TestServices &fakes() const { return *m_fakes; }
    Navigator &navigator() const { return *m_navigator; }

    // Start-up, as the program does it once no other copy runs.
    void start() { m_navigator->start(); }
    MainWindow *mainWindow() const;
    ResultWindow *resultWindow() const;

    // From the main window in its start state: the ailment (or goal) at this
    // picker position looked up with the panel's button. Returns the result
    // window once it is on screen, nullptr if it never shows.
    ResultWindow *lookUpAilment(int position);
    ResultWindow *lookUpGoal(int position);

    // NECK PAIN looked up the same way: the result window most tests of
    // the charts and the reflex-point names start from.
    ResultWindow *neckPain() { return lookUpAilment(kNeckPain); }

protected slots:
    void init();
    void cleanup();

private:
    ResultWindow *lookUp(const char *method, const char *picker, int position, const char *button);

    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
};

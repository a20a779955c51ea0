#pragma once

// How the program's windows fit together
// ---------------------------------------
// The Navigator owns the lifetimes of the main window (frmMain), the result
// window (frmDisplay) and the exit window (frmFarewell). Until the user
// closes a window exactly one of the main and result windows is on screen.
//
// - Creating the main window runs its load, which fills the pickers. A
//   fresh, hidden result window is made as soon as the main window is on
//   screen (or sooner, when a lookup asks for it), so every lookup writes
//   into a result window in its initial state.
// - A lookup writes its result into that hidden result window, then hands
//   over: the result panel comes to the front, the main window is discarded
//   and the result window shown.
// - Back discards the result window and creates the main window again, in
//   its start state (with a new hidden result window).
// - Closing either window discards it and shows the exit window, whose exit
//   ends the program (modHelp::EndApplication).
//
// A discarded window is hidden at once and deleted once control is back in
// the event loop, so the handler that discards its own window runs to its
// end. Discarding never goes through close(): only the user closing a
// window leads to the exit window.

#include <QObject>
#include <QPointer>

struct Services;
class QWidget;
class frmDisplay;
class frmFarewell;
class frmMain;

class Navigator : public QObject
{
    Q_OBJECT

public:
    explicit Navigator(Services &services, QObject *parent = nullptr);
    ~Navigator() override;

    Services &services() const { return m_services; }

    // Start-up once no other copy runs: the main window, then the choice of
    // the promotional label in front.
    void start();

    frmMain *mainWindow() const;
    // The result window; created hidden, in its initial state, when missing.
    frmDisplay *resultWindow();
    frmFarewell *farewellWindow() const;

    // The end of a lookup: resultPanel to the front of the result window,
    // the main window discarded, the result window shown.
    void handOver(QWidget *resultPanel);
    // Back from the result window to the main window in its start state.
    void backToMainWindow();
    // The user closed the main or the result window.
    void windowClosedByUser(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMainWindow();
    void mainWindowIsUp();
    static void discard(QWidget *window);

    Services &m_services;
    QPointer<frmMain> m_main;
    QPointer<frmDisplay> m_display;
    QPointer<frmFarewell> m_farewell;
};

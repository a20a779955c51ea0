#pragma once

// How the program fits together
// -----------------------------
// Rooms, each using only the ones below it (README, "Architecture"; the test
// `layers` keeps the order):
//
// - app/ (this folder): start-up, the single-copy guard, the Navigator that
//   owns the windows, language and appearance, and ending the program.
// - ui/windows/: the windows (MainWindow, ResultWindow, AboutDialog,
//   FarewellWindow, ChartZoomWindow), each a Designer design with a thin
//   class that holds it privately. Windows present the records they are
//   given and talk upward through signals only.
// - ui/desktop, ui/print, ui/search, ui/design, ui/access, ui/chart,
//   ui/artwork, ui/widgets: what the windows are made of, from the message
//   boxes and the treatment sheet down to the charts (ui/chart/ChartPainter.h
//   tells how they are drawn), the artwork and the small designed widgets.
// - search/, reflexology/, shiatsu/, links/ and core/ (the library
//   zantor_core, Qt Core only): the catalogues, the chart layouts, the
//   search index, web addresses, the update schedule and its settings, the
//   refer-a-friend rules.
//
// The Navigator owns the lifetimes of the main window, the result window and
// the exit window. Until the user closes a window exactly one of the main
// and result windows is on screen.
//
// - Creating the main window runs its load, which fills the pickers. A
//   fresh, hidden result window is made as soon as the main window is on
//   screen (or sooner, when a lookup asks for it), so every lookup writes
//   into a result window in its initial state.
// - A lookup (the main window's ailmentChosen or goalChosen) is written into
//   that hidden result window, then handed over: the main window is
//   discarded and the result window shown.
// - An ailment or goal chosen in the result window itself (its search, or
//   a chart's list of ailments) is written into a fresh result window,
//   which takes the old one's place on screen.
// - Back discards the result window and creates the main window again, in
//   its start state (with a new hidden result window).
// - Closing either window discards both and shows the exit window, whose
//   exit ends the program (app::endApplication).
// - A language picked in either window's View menu is kept in the settings
//   and installed at once (app/Translation.h); every window then receives a
//   LanguageChange event and writes its texts again.
//
// A discarded window is hidden at once and deleted once control is back in
// the event loop, so the handler that discards its own window runs to its
// end. Discarding never goes through close(): only the user closing a
// window leads to the exit window.

#include <QObject>
#include <QPointer>
#include <QString>

namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct ShiatsuGoal;
}
struct Services;
class FarewellWindow;
class MainWindow;
class ResultWindow;
class QWidget;

class Navigator : public QObject
{
    Q_OBJECT

public:
    explicit Navigator(Services &services, QObject *parent = nullptr);
    ~Navigator() override;

    // Start-up once no other copy runs: the main window, then the choice of
    // the promotional label in front.
    void start();

    MainWindow *mainWindow() const;
    // The result window; created hidden, in its initial state, when missing.
    ResultWindow *resultWindow();
    FarewellWindow *farewellWindow() const;

    // A lookup's result, written into the result window, which takes the
    // main window's place.
    void showAilment(const reflexology::Ailment &ailment);
    void showGoal(const shiatsu::ShiatsuGoal &goal);
    // The same, chosen in the result window: a fresh one in its place.
    void showAilmentInPlace(const reflexology::Ailment &ailment);
    void showGoalInPlace(const shiatsu::ShiatsuGoal &goal);
    // Back from the result window to the main window in its start state.
    void showMainWindowAgain();
    // The user closed the main or the result window: the exit window.
    void showFarewell();
    // The user picked a language ("en", ..., or "system"): kept and spoken.
    void chooseLanguage(const QString &choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMainWindow();
    void mainWindowIsUp();
    void handOver();
    template<typename Write>
    void replaceResultWindow(Write write);
    static void discard(QWidget *window);

    Services &m_services;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    QPointer<FarewellWindow> m_farewell;
    // The language choice the View menus check; read from the settings
    // once, at the first window.
    QString m_languageChoice;
};

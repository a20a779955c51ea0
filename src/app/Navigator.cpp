#include "app/Navigator.h"

#include "app/EndApplication.h"
#include "app/Translation.h"
#include "core/RandomSource.h"
#include "links/Promotion.h"
#include "ui/artwork/Artwork.h"
#include "ui/desktop/Services.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QCoreApplication>
#include <QEvent>

Navigator::Navigator(Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

Navigator::~Navigator()
{
    delete m_main.data();
    delete m_result.data();
    delete m_farewell.data();
}

void Navigator::start()
{
    showMainWindow();
    if (m_main)
        m_main->showPromotion(links::promotionFor(m_services.random.draw()));
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_main) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &Navigator::mainWindowIsUp, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Navigator::mainWindowIsUp()
{
    // The main window is on screen: now the hidden result window is made,
    // and its pictures are rendered on a worker thread, so that the first
    // lookup opens at once.
    if (m_main)
        resultWindow();
    artwork::renderRequestedInBackground();
}

MainWindow *Navigator::mainWindow() const
{
    return m_main;
}

FarewellWindow *Navigator::farewellWindow() const
{
    return m_farewell;
}

ResultWindow *Navigator::resultWindow()
{
    if (!m_result) {
        m_result = new ResultWindow(m_services);
        connect(m_result, &ResultWindow::backRequested, this, &Navigator::showMainWindowAgain);
        connect(m_result, &ResultWindow::closedByUser, this, &Navigator::showFarewell);
        connect(m_result, &ResultWindow::languageChosen, this, &Navigator::chooseLanguage);
        m_result->showLanguageChoice(m_languageChoice);
        connect(m_result, &ResultWindow::ailmentChosen, this, &Navigator::showAilmentInPlace);
        connect(m_result, &ResultWindow::goalChosen, this, &Navigator::showGoalInPlace);
    }
    return m_result;
}

void Navigator::showMainWindow()
{
    if (m_languageChoice.isEmpty())
        m_languageChoice = app::languageChoice(m_services.settings);
    m_main = new MainWindow(m_services);
    connect(m_main, &MainWindow::languageChosen, this, &Navigator::chooseLanguage);
    m_main->showLanguageChoice(m_languageChoice);
    connect(m_main, &MainWindow::ailmentChosen, this, &Navigator::showAilment);
    connect(m_main, &MainWindow::goalChosen, this, &Navigator::showGoal);
    connect(m_main, &MainWindow::closedByUser, this, &Navigator::showFarewell);
    m_main->installEventFilter(this); // for its first paint
    m_main->show();
    m_main->activateWindow();
}

void Navigator::showAilment(const reflexology::Ailment &ailment)
{
    resultWindow()->showAilment(ailment);
    handOver();
}

void Navigator::showGoal(const shiatsu::ShiatsuGoal &goal)
{
    resultWindow()->showGoal(goal);
    handOver();
}

void Navigator::showAilmentInPlace(const reflexology::Ailment &ailment)
{
    replaceResultWindow([&ailment](ResultWindow *fresh) { fresh->showAilment(ailment); });
}

void Navigator::showGoalInPlace(const shiatsu::ShiatsuGoal &goal)
{
    replaceResultWindow([&goal](ResultWindow *fresh) { fresh->showGoal(goal); });
}

template<typename Write>
void Navigator::replaceResultWindow(Write write)
{
    // Every lookup writes into a window in its initial state: a new one,
    // shown where the old one was, which then goes.
    QPointer<ResultWindow> old = m_result;
    m_result = nullptr;
    ResultWindow *fresh = resultWindow();
    write(fresh);
    if (old)
        fresh->move(old->pos());
    fresh->show();
    fresh->raise();
    fresh->activateWindow();
    discard(old);
}

void Navigator::handOver()
{
    ResultWindow *result = resultWindow();
    discard(m_main);
    m_main = nullptr;
    result->show();
    result->raise();
    result->activateWindow();
}

void Navigator::showMainWindowAgain()
{
    discard(m_result);
    m_result = nullptr;
    showMainWindow();
}

void Navigator::showFarewell()
{
    // Whichever window was closed, the main window's hidden result window
    // goes with it: from now on only the exit window is left.
    discard(m_main);
    discard(m_result);
    m_main = nullptr;
    m_result = nullptr;
    if (!m_farewell) {
        m_farewell = new FarewellWindow(m_services);
        connect(m_farewell, &FarewellWindow::exitRequested, this, &app::endApplication);
        m_farewell->show();
    }
}

void Navigator::chooseLanguage(const QString &choice)
{
    m_languageChoice = choice;
    app::setLanguageChoice(m_services.settings, choice);
    app::installTranslation(choice);
    // Every window writes its texts again now, not at some later turn of
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (m_main)
        m_main->showLanguageChoice(choice);
    if (m_result)
        m_result->showLanguageChoice(choice);
}

void Navigator::discard(QWidget *window)
{
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

#include "app/Navigator.h"

#include "app/EndApplication.h"
#include "core/RandomSource.h"
#include "links/Promotion.h"
#include "ui/Artwork.h"
#include "ui/FarewellWindow.h"
#include "ui/MainWindow.h"
#include "ui/ResultWindow.h"
#include "ui/Services.h"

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
    Artwork::renderRequestedInBackground();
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
    }
    return m_result;
}

void Navigator::showMainWindow()
{
    m_main = new MainWindow(m_services);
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

void Navigator::discard(QWidget *window)
{
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

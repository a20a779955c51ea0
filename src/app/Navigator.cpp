#include "app/Navigator.h"

#include "app/Promotion.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "ui/Artwork.h"
#include "ui/frmDisplay.h"
#include "ui/frmFarewell.h"
#include "ui/frmMain.h"

Navigator::Navigator(Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

Navigator::~Navigator()
{
    delete m_main.data();
    delete m_display.data();
    delete m_farewell.data();
}

void Navigator::start()
{
    showMainWindow();
    if (!m_main)
        return;
    m_main->showPromotion(app::promotionFor(m_services.random.draw()));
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

frmMain *Navigator::mainWindow() const
{
    return m_main;
}

frmFarewell *Navigator::farewellWindow() const
{
    return m_farewell;
}

frmDisplay *Navigator::resultWindow()
{
    if (!m_display)
        m_display = new frmDisplay(*this);
    return m_display;
}

void Navigator::showMainWindow()
{
    m_main = new frmMain(*this);
    m_main->installEventFilter(this); // for its first paint
    m_main->show();
    m_main->activateWindow();
}

void Navigator::handOver(QWidget *resultPanel)
{
    frmDisplay *display = resultWindow();
    display->showResultPanel(resultPanel);
    discard(m_main);
    m_main = nullptr;
    display->show();
    display->raise();
    display->activateWindow();
}

void Navigator::backToMainWindow()
{
    discard(m_display);
    m_display = nullptr;
    showMainWindow();
}

void Navigator::windowClosedByUser(QWidget *window)
{
    if (window != m_main && window != m_display)
        return;
    // Whichever window was closed, the main window's hidden result window
    // goes with it: from now on only the exit window is left.
    discard(m_main);
    discard(m_display);
    m_main = nullptr;
    m_display = nullptr;
    if (!m_farewell) {
        m_farewell = new frmFarewell(m_services);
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

#include "app/Navigator.h"

#include "app/Promotion.h"
#include "app/RandomSource.h"
#include "app/Services.h"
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
    if (m_main)
        m_main->showPromotion(app::promotionFor(m_services.random.draw()));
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

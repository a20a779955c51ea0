#include "ui/access/ActiveWindowKeeper.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void ActiveWindowKeeper::install()
{
    static QPointer<ActiveWindowKeeper> keeper;
    if (keeper || !qApp)
        return;
    keeper = new ActiveWindowKeeper(qApp);
    qApp->installEventFilter(keeper);
}

bool ActiveWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::Hide && event->type() != QEvent::Show) || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    // Windows and dialogs (message boxes included), not menus or tool tips;
    // the program is never busy behind the user's back, so a window that
    // closes did so while the program had the keyboard.
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog))
        return false;
    if (event->type() == QEvent::Show) {
        m_lastShown = window;
        ++m_shows;
        return false;
    }
    const QPointer<QWidget> owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const quint64 showsBefore = m_shows;
    // Once the window is gone and the desktop had its say.
    QTimer::singleShot(0, this, [this, owner, showsBefore] {
        if (QApplication::activePopupWidget())
            return;
        // The window the program now takes for active may not have the
        // keyboard of the display: asked again, it gets it. A window the
        // program showed since is the one it meant to work in next: the
        // window it takes for active is still the one it had before.
        QWidget *next = QApplication::activeModalWidget();
        if (!next && m_shows != showsBefore && m_lastShown && m_lastShown->isVisible())
            next = m_lastShown;
        if (!next)
            next = QApplication::activeWindow();
        if (!next && owner && owner->isVisible())
            next = owner;
        if (!next) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *candidate : windows) {
                const Qt::WindowType type = candidate->windowType();
                if (candidate->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                    next = candidate;
            }
        }
        if (next)
            next->activateWindow();
    });
    return false;
}

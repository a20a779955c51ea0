#include "ui/access/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace ui {

namespace {

class EnterPressesButton : public QObject
{
public:
    EnterPressesButton(QWidget *panel, QAbstractButton *button)
        : QObject(panel)
        , m_panel(panel)
        , m_button(button)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_panel || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        // The key came up from the control with the focus, which had no
        // use for it. A button with the focus is the one Enter means.
        QWidget *focus = m_panel->focusWidget();
        auto *focusedButton = qobject_cast<QPushButton *>(focus);
        QAbstractButton *button = focusedButton && m_panel->isAncestorOf(focusedButton) ? focusedButton
                                                                                         : m_button;
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    QWidget *m_panel;
    QAbstractButton *m_button;
};

// While the menu bar is highlighted (after a lone Alt), Enter opens the
// highlighted menu, even in a window where Enter presses a button.
class EnterOpensMenu : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *bar = static_cast<QMenuBar *>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && bar->hasFocus()
            && bar->activeAction()) {
            event->accept();
            return true;
        }
        return false;
    }
};

} // namespace

void openMenuBarWithF10(QMainWindow *window)
{
    window->menuBar()->installEventFilter(new EnterOpensMenu(window->menuBar()));
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        QMenuBar *bar = window->menuBar();
        for (QAction *title : bar->actions()) {
            if (title->isVisible() && title->isEnabled() && !title->isSeparator()) {
                bar->setFocus(Qt::ShortcutFocusReason);
                bar->setActiveAction(title);
                return;
            }
        }
    });
}

void pressOnEnter(QWidget *panel, QAbstractButton *defaultButton)
{
    panel->installEventFilter(new EnterPressesButton(panel, defaultButton));
}

} // namespace ui

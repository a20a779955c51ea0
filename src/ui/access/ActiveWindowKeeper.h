#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps the keyboard with the program when one of its windows closes: when
// the active window goes (a dialog, a message box, a window left by
// navigation), the window the program takes for active next (else the
// window it belonged to, else the program's frontmost remaining window) is
// activated. Desktops whose window manager does this anyway see no
// difference; without one, keys would otherwise go nowhere.
class ActiveWindowKeeper : public QObject
{
    Q_OBJECT

public:
    // One for the application, on first use.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // The window last shown, and how many were shown so far.
    QPointer<QWidget> m_lastShown;
    quint64 m_shows = 0;
};

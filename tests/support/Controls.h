#pragma once

// Tests find a window's controls by their designed names (objectName), as a
// screen reader or a user finds them: never through the window's insides.

#include <QObject>
#include <QtGlobal>

// The child of `window` with this name and type. A missing control stops
// the run: the design itself is broken.
template<typename T = QWidget>
T *control(const QObject *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no control %s of type %s in %s", name, T::staticMetaObject.className(),
               window ? qPrintable(window->objectName()) : "no window");
    return found;
}

// The same, when the name is made at run time.
template<typename T = QWidget>
T *control(const QObject *window, const QString &name)
{
    return control<T>(window, name.toLatin1().constData());
}

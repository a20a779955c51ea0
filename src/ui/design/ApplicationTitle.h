#pragma once

#include <QCoreApplication>
#include <QString>

namespace ui {

// The title every window and message box carries.
inline QString applicationTitle()
{
    return QCoreApplication::translate("Application", "Zantor Reflexology v1.95");
}

} // namespace ui

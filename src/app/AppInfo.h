#pragma once

#include <QString>

namespace app {

// The title every window and message box carries.
inline QString title()
{
    return QStringLiteral("Zantor Reflexology v1.95");
}

} // namespace app

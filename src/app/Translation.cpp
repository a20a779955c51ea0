#include "app/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace app {

void installTranslation()
{
    // The translations are compiled into the program (translations/).
    static QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("zantor-reflexology"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
}

} // namespace app

#include "ui/design/DesignFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ui {

namespace {

// Designed fonts and the free fonts with the nearest metrics. DejaVu Sans
// comes from Bitstream Vera, drawn to Verdana's proportions; its condensed
// cut stands in for the narrower faces.
struct StandIn {
    QLatin1String designed;
    QLatin1String freeFont;
};
const StandIn kStandIns[] = {
    {QLatin1String("Verdana"), QLatin1String("DejaVu Sans")},
    {QLatin1String("Tahoma"), QLatin1String("DejaVu Sans Condensed")},
    {QLatin1String("MS Sans Serif"), QLatin1String("DejaVu Sans Condensed")},
};

} // namespace

QString fontFamilyFor(const QString &designed)
{
    static const QHash<QString, QString> standIns = [] {
        const QStringList installed = QFontDatabase::families();
        QHash<QString, QString> missing;
        for (const StandIn &standIn : kStandIns) {
            if (!installed.contains(standIn.designed, Qt::CaseInsensitive)
                && installed.contains(standIn.freeFont, Qt::CaseInsensitive))
                missing.insert(standIn.designed, standIn.freeFont);
        }
        return missing;
    }();
    return standIns.value(designed, designed);
}

} // namespace ui

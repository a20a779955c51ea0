/*
 * Fills the result window from one catalogue entry. It copies the body system, the affected-area
 * lines and the reflex-point captions into the window's widgets, then applies the window's
 * hand-chart label rule.
 */
#include "reflexology/ReflexologyLookup.h"

#include "reflexology/AilmentCatalogue.h"
#include "ui/frmDisplay.h"

namespace reflexology {

void showAilment(frmDisplay &display, int position)
{
    if (position >= 0 && position < kAilmentCount) {
        const Ailment &ailment = kAilments[size_t(position)];
        display.txtDiseaseRelatedTo->setText(QString::fromLatin1(ailment.bodySystem));

        QStringList areas;
        for (std::string_view line : ailment.affectedAreas)
            areas << QString::fromLatin1(line);
        // Each area becomes its own line in the text box, so "Feet" and "Hands" come out as
        // "Feet\r\nHands".
        display.txtEffectedArea->setText(areas.join(QLatin1String("\r\n")));

        const auto labels = display.reflexPointLabels();
        for (size_t i = 0; i < ailment.reflexPoints.size(); ++i)
            labels[i]->setText(QString::fromLatin1(ailment.reflexPoints[i]));
    }
    // Runs whether or not the position matched an ailment.
    display.ApplyHandChartLabelRule(false);
}

} // namespace reflexology

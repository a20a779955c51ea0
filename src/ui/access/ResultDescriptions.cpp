/*
 * Builds the screen-reader texts of a result from catalogue entries: each function looks its words
 * up with catalogueText under a catalogue section name and fills them into a translatable pattern.
 * The Texts struct only gives tr() a translation context named Accessibility, so these patterns
 * are translated apart from any window's own texts.
 */
#include "ui/access/ResultDescriptions.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

namespace ui {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

} // namespace

QString ailmentDescription(const reflexology::Ailment &ailment)
{
    return Texts::tr("Reflexology points for %1").arg(catalogueText("Ailments", ailment.pickerEntry));
}

QString goalDescription(const shiatsu::ShiatsuGoal &goal)
{
    return Texts::tr("Shiatsu self massage for %1").arg(catalogueText("Goals", goal.caption));
}

QString techniquePictureName(const shiatsu::ShiatsuGoal &goal, int technique)
{
    const QString goalName = catalogueText("Goals", goal.caption);
    // Only a goal with more than one technique numbers them, and it counts from 1: technique 0 of
    // a two-technique goal reads as "…, massage technique 1".
    return goal.techniques.size() > 1 ? Texts::tr("%1, massage technique %2").arg(goalName).arg(technique + 1)
                                      : Texts::tr("%1, massage technique").arg(goalName);
}

QString techniquePictureDescription(const shiatsu::MassageTechnique &technique)
{
    QStringList steps;
    for (std::string_view step : technique.steps)
        steps << catalogueText("Goals", step);
    return steps.join(QLatin1Char(' '));
}

QString meridianCircleName(const shiatsu::Meridian &meridian)
{
    return Texts::tr("%1, %2 circle").arg(catalogueText("Meridians", meridian.name), colourName(meridian.rgb));
}

QString colourName(unsigned rgb)
{
    switch (rgb) {
    case 0xFFD700:
        return Texts::tr("gold");
    case 0x87CEFA:
        return Texts::tr("light blue");
    case 0x000000:
        return Texts::tr("black");
    case 0xCD5C5C:
        return Texts::tr("red");
    case 0xCDBE70:
        return Texts::tr("khaki");
    case 0xFF69B4:
        return Texts::tr("pink");
    case 0xF8F8FF:
        return Texts::tr("white");
    case 0x191970:
        return Texts::tr("dark blue");
    default:
        break;
    }
    // A colour without a name of its own falls back to QColor's hex form, "#rrggbb".
    return QColor::fromRgb(rgb).name();
}

} // namespace ui

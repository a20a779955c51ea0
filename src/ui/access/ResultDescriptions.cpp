#include "ui/access/ResultDescriptions.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace ui {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

QWidget *control(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

void describeAilment(QWidget *resultWindow, const reflexology::Ailment &ailment)
{
    resultWindow->setAccessibleDescription(
        Texts::tr("Reflexology points for %1").arg(catalogueText("Ailments", ailment.pickerEntry)));
}

void describeGoal(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal)
{
    resultWindow->setAccessibleDescription(
        Texts::tr("Shiatsu self massage for %1").arg(catalogueText("Goals", goal.caption)));
}

void describeTechnique(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal, int technique)
{
    if (technique < 0 || size_t(technique) >= goal.techniques.size())
        return;
    const shiatsu::MassageTechnique &shown = goal.techniques[size_t(technique)];
    const QString goalName = catalogueText("Goals", goal.caption);
    if (QWidget *picture = control(resultWindow, "picMassageTechnique")) {
        picture->setAccessibleName(goal.techniques.size() > 1
                                       ? Texts::tr("%1, massage technique %2").arg(goalName).arg(technique + 1)
                                       : Texts::tr("%1, massage technique").arg(goalName));
        QStringList steps;
        for (std::string_view step : shown.steps)
            steps << catalogueText("Goals", step);
        picture->setAccessibleDescription(steps.join(QLatin1Char(' ')));
    }
    const char *circles[] = {"shpColorOne", "shpColorTwo"};
    for (size_t i = 0; i < 2 && i < shown.meridians.size(); ++i) {
        if (QWidget *circle = control(resultWindow, circles[i])) {
            const shiatsu::Meridian &meridian = *shown.meridians[i];
            circle->setAccessibleName(Texts::tr("%1, %2 circle")
                                          .arg(catalogueText("Meridians", meridian.name),
                                               colourName(meridian.rgb)));
        }
    }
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
    return QColor::fromRgb(rgb).name();
}

} // namespace ui

/*
 * Fills the result window from the shiatsu catalogue. showGoal looks up a goal by picker position,
 * writes its steps and effects as paragraphs separated by blank lines, and shows the first
 * technique's picture and meridian rows. For a goal with two techniques it also fills the second
 * technique's labels, makes both tab sets visible and stores the position in intTwoTechniqueGoal.
 * showTechniqueOfTab later reads that shared value to redraw the picture and meridians for the tab
 * the user chose, so it refers to the last two-technique goal that showGoal wrote.
 */
#include "shiatsu/ShiatsuLookup.h"

#include "shiatsu/GoalCatalogue.h"
#include "ui/ImageList.h"
#include "ui/frmDisplay.h"

namespace shiatsu {

namespace {

QString joined(std::span<const std::string_view> lines)
{
    // An empty line between consecutive lines, none after the last.
    QStringList list;
    for (std::string_view line : lines)
        list << QString::fromLatin1(line);
    // Three steps become three paragraphs joined by two "\r\n\r\n" separators. An empty span gives
    // an empty string.
    return list.join(QLatin1String("\r\n\r\n"));
}


// The technique's picture first, then its meridian rows.
void showPictureAndMeridians(frmDisplay &display, const MassageTechnique &technique)
{
    display.picMassageTechnique->setPicture(ImageList::picture(technique.picture));

    // Text and colour are written only for the rows that exist, but visibility is set for both
    // rows every time. A second row left over from an earlier technique is hidden when the current
    // one has fewer meridians.
    const auto meridians = technique.meridians;
    const bool rowOne = !meridians.empty();
    const bool rowTwo = meridians.size() > 1;
    if (rowOne) {
        display.lblMeridianOne->setText(QString::fromLatin1(meridians[0]->name));
        display.shpColorOne->setFillColor(QColor::fromRgb(meridians[0]->rgb));
    }
    if (rowTwo) {
        display.lblMeridianTwo->setText(QString::fromLatin1(meridians[1]->name));
        display.shpColorTwo->setFillColor(QColor::fromRgb(meridians[1]->rgb));
    }
    display.lblMeridianOne->setVisible(rowOne);
    display.shpColorOne->setVisible(rowOne);
    display.lblMeridianTwo->setVisible(rowTwo);
    display.shpColorTwo->setVisible(rowTwo);
}

} // namespace

void showGoal(frmDisplay &display, int position)
{
    // An out-of-range position returns before any widget is touched, the same range that goalAt
    // treats as outside the catalogue.
    if (position < 0 || position >= kGoalCount)
        return;
    const ShiatsuGoal &goal = kGoals[size_t(position)];
    // Index 0 relies on every goal having at least one technique.
    const MassageTechnique &first = goal.techniques[0];
    if (goal.techniques.size() == 2) {
        const MassageTechnique &second = goal.techniques[1];
        display.lblMssageTechnique1->setText(joined(first.steps));
        display.lblEffectsOfTechnique1->setText(joined(first.effects));
        display.lblmassageTechnique2->setText(joined(second.steps));
        display.lblEffectsOfTechnique2->setText(joined(second.effects));
        showPictureAndMeridians(display, first);
        display.sstabEffects->setVisible(true);
        display.sstabTech->setVisible(true);
        // Single-technique goals leave this value as it was, so it keeps naming the last
        // two-technique goal shown.
        intTwoTechniqueGoal = short(position);
    } else {
        display.lblMassageTechnique->setText(joined(first.steps));
        display.lblEffects->setText(joined(first.effects));
        showPictureAndMeridians(display, first);
    }
}

void showTechniqueOfTab(frmDisplay &display, int tab)
{
    if (intTwoTechniqueGoal < 0 || intTwoTechniqueGoal >= kGoalCount)
        return;
    const ShiatsuGoal &goal = kGoals[size_t(intTwoTechniqueGoal)];
    // The tab number is the technique index: on a two-technique goal tab 1 shows the second
    // technique, and tab 2 or a negative tab does nothing.
    if (tab < 0 || size_t(tab) >= goal.techniques.size())
        return;
    showPictureAndMeridians(display, goal.techniques[size_t(tab)]);
}

} // namespace shiatsu

/*
 * Runs the main window: panelStack holds three panels (the choice of method, the ailment picker
 * and the goal picker), and the File menu's first action always carries a caption that matches the
 * panel in front. The pickers are filled in catalogue order, so a picker's current index is the
 * catalogue index passed to reflexology::showAilment or shiatsu::showGoal. Results are written
 * into the result window that the Navigator supplies, and the Navigator is then handed the panel
 * to show. Closing this window is reported to the Navigator.
 */
#include "ui/frmMain.h"

#include "app/Navigator.h"
#include "app/Promotion.h"
#include "app/Services.h"
#include "app/modHelp.h"
#include "links/PageLinks.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ReflexologyLookup.h"
#include "shiatsu/GoalCatalogue.h"
#include "shiatsu/ShiatsuLookup.h"
#include "ui/ImageList.h"
#include "ui/WindowDesign.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"

#include <QCloseEvent>

namespace {

// Captions of the File menu's first entry, which name what it runs.
const QString kProceedCaption = QStringLiteral("&Proceed");
const QString kShowPointsCaption = QStringLiteral("Show Reflexology Points");
const QString kShowTechniqueCaption = QStringLiteral("Show Massage Technique");


} // namespace

frmMain::frmMain(Navigator &navigator, QWidget *parent)
    : QMainWindow(parent)
    , m_navigator(navigator)
{
    setupUi(this);
    // fraShiatsu is the parent, so it owns and deletes the image list; the object name lets
    // name-based lookups find it.
    IMGList = new ImageList(fraShiatsu);
    IMGList->setObjectName(QStringLiteral("IMGList"));
    ui::finishDesign(this);

    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdReflexologyBack, &QPushButton::clicked, this, &frmMain::cmdReflexologyBack_Click);
    connect(cmdShiatsuBack, &QPushButton::clicked, this, &frmMain::cmdShiatsuBack_Click);
    connect(cmdEffectedPart, &QPushButton::clicked, this, &frmMain::cmdEffectedPart_Click);
    connect(cmdGetMessageTechnique, &QPushButton::clicked, this,
            &frmMain::cmdGetMessageTechnique_Click);
    connect(mnuProceed, &QAction::triggered, this, &frmMain::mnuProceed_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    links::connectPageLinks(this);

    // Form_Load runs last, once the form, the image list and every connection exist.
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::Form_Load()
{
    // The update reminder is checked with the services that the navigator holds.
    modHelp::CheckForUpdateReminder(m_navigator.services());

    // Goals are added in kGoals order, so item i is goal i.
    for (const shiatsu::ShiatsuGoal &goal : shiatsu::kGoals)
        cmbShiatsuList->addItem(QString::fromLatin1(goal.caption));
    cmbShiatsuList->setCurrentIndex(0);

    // The fresh, hidden result window (with its four meridian indicators
    // shown, as designed) follows once this window is on screen: see
    // Navigator.

    for (const reflexology::Ailment &ailment : reflexology::kAilments)
        cmbDiseaseName->addItem(QString::fromLatin1(ailment.pickerEntry));
    // The choice panel is put in front at start, whichever panel the form file left current.
    panelStack->setCurrentWidget(fraMain);
    cmbDiseaseName->setCurrentIndex(0);
}

void frmMain::showPromotion(app::Promotion promotion)
{
    // DesignOrder raises nothing and keeps the form's own stacking of the two labels; each of the
    // other cases puts one label above its siblings.
    switch (promotion) {
    case app::Promotion::CoBrand:
        lblCobrand->raise();
        break;
    case app::Promotion::FullBrand:
        lblFullBrand->raise();
        break;
    case app::Promotion::DesignOrder:
        break;
    }
}

void frmMain::showPanel(QWidget *panel, const QString &proceedCaption)
{
    // The menu caption changes together with the panel, because mnuProceed_Click reads the caption
    // to decide what to run.
    mnuProceed->setText(proceedCaption);
    panelStack->setCurrentWidget(panel);
}

void frmMain::cmdProceed_Click()
{
    // If neither option is checked, nothing happens and the choice panel stays in front.
    if (optReflexology->isChecked())
        showPanel(fraReflexology, kShowPointsCaption);
    else if (OptShiatsuSelfMassage->isChecked())
        showPanel(fraShiatsu, kShowTechniqueCaption);
}

void frmMain::cmdReflexologyBack_Click()
{
    showPanel(fraMain, kProceedCaption);
}

void frmMain::cmdShiatsuBack_Click()
{
    showPanel(fraMain, kProceedCaption);
}

void frmMain::mnuProceed_Click()
{
    // The caption is the only record of which panel is in front; because showPanel sets it from
    // the same constants, these comparisons match exactly.
    const QString caption = mnuProceed->text();
    if (caption == kProceedCaption)
        cmdProceed_Click();
    else if (caption == kShowPointsCaption)
        cmdEffectedPart_Click();
    else if (caption == kShowTechniqueCaption)
        cmdGetMessageTechnique_Click();
}

void frmMain::cmdEffectedPart_Click()
{
    // The result window is filled by the picker's index before the reflexology panel is handed to
    // the Navigator.
    frmDisplay *display = m_navigator.resultWindow();
    reflexology::showAilment(*display, cmbDiseaseName->currentIndex());
    m_navigator.handOver(display->fraReflexologyResult);
}

void frmMain::cmdGetMessageTechnique_Click()
{
    // Same sequence as cmdEffectedPart_Click, for the shiatsu goal and panel.
    frmDisplay *display = m_navigator.resultWindow();
    shiatsu::showGoal(*display, cmbShiatsuList->currentIndex());
    m_navigator.handOver(display->fraShiatsuResult);
}

void frmMain::mnuExit_Click()
{
    // close() goes through closeEvent, so the Exit menu and the window frame take the same path.
    close();
}

void frmMain::mnuAbout_Click()
{
    frmAbout::showModal();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The close is accepted here, and what happens next is left to the Navigator, which is told
    // that this window was closed by the user.
    m_navigator.windowClosedByUser(this);
}

/*
 * Runs the main window's three panels in one stack: the method choice, the ailment picker and the
 * goal picker. Proceed shows the panel of the checked method, and Back returns to the choice. The
 * lookup buttons, the search field and the File menu's first entry emit ailmentChosen or
 * goalChosen for the picked position. showPanel renames the File entry. The stack's currentChanged
 * rewrites the accessible description and carries the focus. A language change rewrites the
 * designed texts and the picker entries in place.
 */
#include "ui/windows/MainWindow.h"
#include "ui_MainWindow.h"

#include "core/CatalogueText.h"
#include "links/Promotion.h"
#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/access/HighContrast.h"
#include "ui/access/KeyboardAccess.h"
#include "ui/artwork/TechniquePictures.h"
#include "ui/design/WindowDesign.h"
#include "ui/desktop/LanguageMenu.h"
#include "ui/desktop/PageLinks.h"
#include "ui/search/SearchField.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/UpdateReminder.h"

#include <QCloseEvent>

using links::WebPage;

MainWindow::MainWindow(Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_services(services)
{
    m_ui->setupUi(this);
    // The technique pictures, a non-visual part of the design.
    auto *images = new TechniquePictures(m_ui->fraShiatsu);
    images->setObjectName(QStringLiteral("IMGList"));
    ui::finishDesign(this);
    // Connects followPanel before load(), so the first showPanel there is followed too if it
    // changes the panel.
    prepareKeyboard();
    // Described here as well, for the panel already in front, which sends no currentChanged unless
    // the panel changes.
    describePanel();
    ui::HighContrast::addMenuEntry(m_ui->mnuHighContrast);

    connect(m_ui->cmdProceed, &QPushButton::clicked, this, &MainWindow::proceedWithChosenMethod);
    connect(m_ui->cmdReflexologyBack, &QPushButton::clicked, this, &MainWindow::showMethodChoice);
    connect(m_ui->cmdShiatsuBack, &QPushButton::clicked, this, &MainWindow::showMethodChoice);
    connect(m_ui->cmdEffectedPart, &QPushButton::clicked, this, &MainWindow::lookUpAilment);
    connect(m_ui->cmdGetMessageTechnique, &QPushButton::clicked, this, &MainWindow::lookUpGoal);
    connect(m_ui->mnuProceed, &QAction::triggered, this, &MainWindow::runFirstFileEntry);
    connect(m_ui->mnuExit, &QAction::triggered, this, &MainWindow::close);
    // showModal is static: each trigger opens a fresh modal about window with no owner.
    connect(m_ui->mnuAbout, &QAction::triggered, this, &AboutDialog::showModal);
    ui::linkToPage(discussionBoardLink(), WebPage::Home);
    ui::linkToPage(m_ui->mnuVisit, WebPage::Home);
    ui::linkToPage(m_ui->mnuOnline, WebPage::OnlineHelp);
    ui::linkToPage(m_ui->mnuUpdate, WebPage::Download);
    ui::linkToPage(m_ui->mnuDonate, WebPage::Donate);
    // lblFullBrand and lblCobrand share one place. showPromotion raises the one that should show,
    // and only that one is reachable.
    ui::linkToPage(m_ui->lblFullBrand, WebPage::FullyBranded);
    ui::linkToPage(makeMoneyOnlineEntry(), WebPage::FullyBranded);
    ui::linkToPage(m_ui->lblCobrand, WebPage::CoBrand);
    // The choice is passed on as it is, through languageChosen.
    ui::connectLanguageMenu(m_ui->mnuLanguage, [this](const QString &choice) { emit languageChosen(choice); });

    // A search result opens as picking its entry and pressing the lookup
    // button does.
    SearchField *search = SearchField::addTo(this);
    connect(search, &SearchField::ailmentChosen, this, [this](int position) {
        // The index is set first because lookUpAilment looks up the picker's current position.
        m_ui->cmbDiseaseName->setCurrentIndex(position);
        lookUpAilment();
    });
    connect(search, &SearchField::goalChosen, this, [this](int position) {
        m_ui->cmbShiatsuList->setCurrentIndex(position);
        lookUpGoal();
    });

    // Loaded last, once every connection is in place.
    load();
}

MainWindow::~MainWindow() = default;

LinkLabel *MainWindow::discussionBoardLink() const
{
    return m_ui->Label61;
}

QAction *MainWindow::makeMoneyOnlineEntry() const
{
    return m_ui->mm;
}

void MainWindow::prepareKeyboard()
{
    // Enter on a panel presses its main button.
    ui::pressOnEnter(m_ui->fraMain, m_ui->cmdProceed);
    ui::pressOnEnter(m_ui->fraReflexology, m_ui->cmdEffectedPart);
    ui::pressOnEnter(m_ui->fraShiatsu, m_ui->cmdGetMessageTechnique);
    // Describes the panel and moves the focus each time the stack changes panel.
    connect(m_ui->panelStack, &QStackedWidget::currentChanged, this, &MainWindow::followPanel);
    // The keyboard starts on the chosen method, not on the banner link that
    // comes first in order.
    m_ui->OptShiatsuSelfMassage->setFocus(Qt::OtherFocusReason);
}

void MainWindow::followPanel()
{
    describePanel();
    // The focus moves with the panel, onto its picker (or the chosen method),
    // when it was left on the panel that went behind.
    QWidget *shown = m_ui->panelStack->currentWidget();
    QWidget *focus = focusWidget();
    // A focus already inside the shown panel stays where it is.
    if (focus && shown->isAncestorOf(focus))
        return;
    if (shown == m_ui->fraReflexology)
        m_ui->cmbDiseaseName->setFocus(Qt::OtherFocusReason);
    else if (shown == m_ui->fraShiatsu)
        m_ui->cmbShiatsuList->setFocus(Qt::OtherFocusReason);
    else if (m_ui->optReflexology->isChecked())
        m_ui->optReflexology->setFocus(Qt::OtherFocusReason);
    else
        m_ui->OptShiatsuSelfMassage->setFocus(Qt::OtherFocusReason);
}

void MainWindow::describePanel()
{
    // The windows share one title: the description tells a screen reader's
    // user which window this is, and what it asks for now.
    QWidget *panel = m_ui->panelStack->currentWidget();
    if (panel == m_ui->fraReflexology)
        setAccessibleDescription(tr("Main window: choose an ailment"));
    else if (panel == m_ui->fraShiatsu)
        setAccessibleDescription(tr("Main window: choose a goal"));
    else
        setAccessibleDescription(tr("Main window: choose Reflexology or Shiatsu Self Massage"));
}

void MainWindow::load()
{
    ui::remindOfUpdate(m_services);

    for (const shiatsu::ShiatsuGoal &goal : shiatsu::kGoals)
        m_ui->cmbShiatsuList->addItem(catalogueText("Goals", goal.caption));
    // Starts on the first goal.
    m_ui->cmbShiatsuList->setCurrentIndex(0);

    // The fresh, hidden result window (with its four meridian indicators
    // shown, as designed) follows once this window is on screen: see
    // Navigator.

    for (const reflexology::Ailment &ailment : reflexology::kAilments)
        m_ui->cmbDiseaseName->addItem(catalogueText("Ailments", ailment.pickerEntry));
    // showPanel also names the File entry for the method choice.
    showPanel(m_ui->fraMain);
    m_ui->cmbDiseaseName->setCurrentIndex(0);
}

void MainWindow::showPromotion(links::Promotion promotion)
{
    // raise() puts the label last among its siblings, in front of the other one. DesignOrder keeps
    // the stacking the design gives.
    switch (promotion) {
    case links::Promotion::CoBrand:
        m_ui->lblCobrand->raise();
        break;
    case links::Promotion::FullBrand:
        m_ui->lblFullBrand->raise();
        break;
    case links::Promotion::DesignOrder:
        break;
    }
}

void MainWindow::showLanguageChoice(const QString &choice)
{
    ui::checkLanguage(m_ui->mnuLanguage, choice);
}

void MainWindow::showPanel(QWidget *panel)
{
    m_ui->panelStack->setCurrentWidget(panel);
    // setCurrentWidget runs followPanel at once through currentChanged, so the focus and
    // description are set before the File entry is named.
    nameFirstFileEntry();
}

void MainWindow::nameFirstFileEntry()
{
    // The File menu's first entry names what it runs on the panel in front.
    QWidget *panel = m_ui->panelStack->currentWidget();
    if (panel == m_ui->fraReflexology)
        m_ui->mnuProceed->setText(tr("Show Reflexology Points"));
    else if (panel == m_ui->fraShiatsu)
        m_ui->mnuProceed->setText(tr("Show Massage Technique"));
    else
        m_ui->mnuProceed->setText(tr("&Proceed"));
}

void MainWindow::writePickerEntries()
{
    // In place, so that the picked positions stay.
    for (int i = 0; i < m_ui->cmbShiatsuList->count() && i < int(shiatsu::kGoals.size()); ++i)
        m_ui->cmbShiatsuList->setItemText(i, catalogueText("Goals", shiatsu::kGoals[size_t(i)].caption));
    for (int i = 0; i < m_ui->cmbDiseaseName->count() && i < int(reflexology::kAilments.size()); ++i)
        m_ui->cmbDiseaseName->setItemText(
            i, catalogueText("Ailments", reflexology::kAilments[size_t(i)].pickerEntry));
}

void MainWindow::retranslate()
{
    // retranslateUi sets the designed texts again, so the texts the code sets are written after
    // it.
    m_ui->retranslateUi(this);
    describePanel();
    nameFirstFileEntry();
    writePickerEntries();
    if (isVisible())
        ui::refitCaptions(this);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::proceedWithChosenMethod()
{
    // With neither option checked, Proceed does nothing.
    if (m_ui->optReflexology->isChecked())
        showPanel(m_ui->fraReflexology);
    else if (m_ui->OptShiatsuSelfMassage->isChecked())
        showPanel(m_ui->fraShiatsu);
}

void MainWindow::showMethodChoice()
{
    showPanel(m_ui->fraMain);
}

void MainWindow::runFirstFileEntry()
{
    QWidget *panel = m_ui->panelStack->currentWidget();
    // The File entry runs the panel's main button's action, matching the name nameFirstFileEntry
    // gave it.
    if (panel == m_ui->fraReflexology)
        lookUpAilment();
    else if (panel == m_ui->fraShiatsu)
        lookUpGoal();
    else
        proceedWithChosenMethod();
}

void MainWindow::lookUpAilment()
{
    // When ailmentAt finds no ailment for the position, nothing is emitted.
    if (const reflexology::Ailment *ailment = reflexology::ailmentAt(m_ui->cmbDiseaseName->currentIndex()))
        emit ailmentChosen(*ailment);
}

void MainWindow::lookUpGoal()
{
    if (const shiatsu::ShiatsuGoal *goal = shiatsu::goalAt(m_ui->cmbShiatsuList->currentIndex()))
        emit goalChosen(*goal);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted. The window goes, and what follows is left to closedByUser's
    // receiver.
    event->accept();
    emit closedByUser();
}

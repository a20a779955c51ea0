/*
 * Builds the result window from its design and wires its buttons, menus, links, shortcuts, pointer
 * watching, keyboard point list, search field and chart lookup. showAilment and showGoal keep the
 * record's address and write its texts; retranslate writes them again from those addresses after
 * the design's texts are restored. Pointer moves reach eventFilter, which lights a label's point
 * on all four charts or clears them. The zoom window is made on first use and kept in step with
 * the chart in front on each chart switch. sheet builds a TreatmentSheet of the result in front
 * for printing, previewing and PDF export.
 */
#include "ui/windows/ResultWindow.h"
#include "ui_ResultWindow.h"

#include "core/CatalogueText.h"
#include "core/Clock.h"
#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/access/HighContrast.h"
#include "ui/access/ResultDescriptions.h"
#include "ui/artwork/TechniquePictures.h"
#include "ui/chart/ChartPointCard.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ReflexPointList.h"
#include "ui/design/ScreenFit.h"
#include "ui/design/WindowDesign.h"
#include "ui/desktop/LanguageMenu.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/PageLinks.h"
#include "ui/desktop/Services.h"
#include "ui/print/PrintDialogs.h"
#include "ui/print/TreatmentSheet.h"
#include "ui/search/SearchField.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ChartZoomWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>

ResultWindow::ResultWindow(Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_ui(std::make_unique<Ui::ResultWindow>())
{
    // The design's widgets must exist before the label and chart arrays below are filled, and
    // those arrays before pointer watching, the point list and the chart lookup use them.
    m_ui->setupUi(this);
    // Label number n (1 to 8) is m_labels[n - 1], and m_labelPoints[n - 1] holds its point.
    m_labels = {m_ui->lblReflexPoints1, m_ui->lblReflexPoints2, m_ui->lblReflexPoints3,
                m_ui->lblReflexPoints4, m_ui->lblReflexPoints5, m_ui->lblReflexPoints6,
                m_ui->lblReflexPoints7, m_ui->lblReflexPoints8};
    // The order is right sole, left sole, foot sides, hand; every chart loop and the double-click
    // test go through this array.
    m_charts = {rightSoleChart(), leftSoleChart(), footSidesChart(), handChart()};
    ui::finishDesign(this);
    ui::HighContrast::addMenuEntry(m_ui->mnuHighContrast);

    connect(m_ui->CmdBaCk, &QPushButton::clicked, this, &ResultWindow::backRequested);
    connect(m_ui->mnuFileBack, &QAction::triggered, this, &ResultWindow::backRequested);
    connect(m_ui->mnuExit, &QAction::triggered, this, &ResultWindow::close);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &AboutDialog::showModal);
    connect(m_ui->cmdFootChart, &QPushButton::clicked, this, &ResultWindow::showFootChart);
    connect(m_ui->cmdHandChart, &QPushButton::clicked, this, &ResultWindow::showHandChart);
    connect(m_ui->mnuZoomChart, &QAction::triggered, this, &ResultWindow::openChartZoom);
    connect(m_ui->mnuPrint, &QAction::triggered, this, &ResultWindow::printSheet);
    connect(m_ui->mnuPrintPreview, &QAction::triggered, this, &ResultWindow::previewSheet);
    connect(m_ui->mnuExportPdf, &QAction::triggered, this, &ResultWindow::exportSheetAsPdf);
    ui::linkToPage(discussionBoardLink(), links::WebPage::Home);
    ui::linkToPage(m_ui->mnuVisit, links::WebPage::Home);
    ui::linkToPage(m_ui->mnuOnline, links::WebPage::OnlineHelp);
    ui::linkToPage(m_ui->mnuUpdate, links::WebPage::Download);
    ui::linkToPage(m_ui->mnuDonate, links::WebPage::Donate);
    ui::linkToPage(m_ui->lblFullBrand, links::WebPage::FullyBranded);
    ui::linkToPage(makeMoneyOnlineEntry(), links::WebPage::FullyBranded);
    // The menu's choice is passed on as this window's own signal; the window does not switch
    // language itself.
    ui::connectLanguageMenu(m_ui->mnuLanguage, [this](const QString &choice) { emit languageChosen(choice); });

    // Enter and Esc press the Foot Chart button, whatever has the focus.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                             QKeySequence(Qt::Key_Escape)}) {
        auto *shortcut = new QShortcut(key, this);
        // click() emits the button's clicked signal, so a key takes the same path to showFootChart
        // as a mouse click.
        connect(shortcut, &QShortcut::activated, m_ui->cmdFootChart, &QPushButton::click);
    }
    watchPointerMoves();
    // The point list gets its own copy of the label pointers, with callbacks that light a point by
    // its label number or clear all spots.
    m_pointList = new ReflexPointList(
        std::vector<QLabel *>(m_labels.begin(), m_labels.end()),
        [this](int number) { lightReflexPoint(number); }, [this] { clearReflexSpots(); }, this);
    // Must follow the filling of m_charts: it connects each chart's spotClicked.
    addSearchAndChartLookup();

    // The design state: first tabs, the hand chart in front, and the Hand
    // Chart button first in the tab order, with the focus.
    m_ui->sstabMain->setCurrentIndex(0);
    m_ui->sstabTech->setCurrentIndex(0);
    m_ui->sstabEffects->setCurrentIndex(0);
    // The hand chart in front is what showAilment tests to decide whether hand-less labels stay
    // visible.
    m_ui->chartStack->setCurrentWidget(m_ui->frmHandChart);
    setTabOrder(m_ui->cmdHandChart, m_ui->cmdFootChart);
    m_ui->cmdHandChart->setFocus();

    // Connected after the first tabs are selected: the tabs answer the
    // user's selections only. A click on the tab already selected is a
    // selection too.
    for (QTabWidget *tabs : {m_ui->sstabTech, m_ui->sstabEffects}) {
        // Both tab widgets drive the one shown technique, so picking tab 1 on one and then
        // clicking the other's current tab 0 brings technique 0 back.
        connect(tabs, &QTabWidget::currentChanged, this, &ResultWindow::showTechniqueOfTab);
        connect(tabs->tabBar(), &QTabBar::tabBarClicked, this, [this, tabs](int index) {
            if (index == tabs->currentIndex())
                showTechniqueOfTab(index);
        });
    }
}

// Defined here, where Ui::ResultWindow is a complete type, so the unique_ptr can delete it.
ResultWindow::~ResultWindow() = default;

ChartView *ResultWindow::rightSoleChart() const
{
    return m_ui->Picture1;
}

ChartView *ResultWindow::leftSoleChart() const
{
    return m_ui->Picture2;
}

ChartView *ResultWindow::footSidesChart() const
{
    return m_ui->Picture3;
}

ChartView *ResultWindow::handChart() const
{
    return m_ui->Picture6;
}

QFrame *ResultWindow::bannerBand() const
{
    return m_ui->Frame2;
}

TitledPanel *ResultWindow::reflexPointPanel() const
{
    return m_ui->Frame4;
}

LinkLabel *ResultWindow::discussionBoardLink() const
{
    return m_ui->Label61;
}

QAction *ResultWindow::makeMoneyOnlineEntry() const
{
    return m_ui->mm;
}

// Only the address is kept, so the ailment must outlive this window's use of it.
void ResultWindow::showAilment(const reflexology::Ailment &ailment)
{
    m_ailment = &ailment;
    writeAilmentTexts();
    // The points must be known before the labels are hidden below, which looks them up by label
    // index.
    m_labelPoints = reflexology::labelPoints(ailment);
    m_pointList->updateFocusPolicies();
    // True when the foot chart is in front, so hand-less labels are then shown; with the hand
    // chart in front they are hidden.
    showLabelsOfPointsWithoutHandSpots(m_ui->chartStack->currentWidget() != m_ui->frmHandChart);
    m_ui->resultStack->setCurrentWidget(m_ui->fraReflexologyResult);
    m_ui->mnuZoomChart->setEnabled(true);
}

void ResultWindow::writeAilmentTexts()
{
    const reflexology::Ailment &ailment = *m_ailment;
    m_ui->txtDiseaseRelatedTo->setText(catalogueText("Ailments", ailment.bodySystem));
    // Affected areas go one per line, joined by CRLF.
    m_ui->txtEffectedArea->setText(catalogueLines("Ailments", ailment.affectedAreas, QLatin1String("\r\n")));
    // Writes as many labels as both counts allow: an ailment with five points writes labels 1 to
    // 5, and labels 6 to 8 keep the text they had.
    for (size_t i = 0; i < ailment.reflexPoints.size() && i < m_labels.size(); ++i)
        m_labels[i]->setText(catalogueText("ReflexPoints", ailment.reflexPoints[i]));
    // The windows share one title: the description says what this one shows.
    setAccessibleDescription(ui::ailmentDescription(ailment));
}

void ResultWindow::showGoal(const shiatsu::ShiatsuGoal &goal)
{
    m_goal = &goal;
    writeGoalTexts();
    // The tabs are made visible only for a two-technique goal; otherwise they keep their design
    // visibility.
    if (goal.techniques.size() == 2) {
        m_ui->sstabEffects->setVisible(true);
        m_ui->sstabTech->setVisible(true);
    }
    // The first technique is shown first, matching the first tabs the constructor selected.
    showPictureAndMeridians(goal.techniques[0]);
    describeTechnique(0);
    m_ui->resultStack->setCurrentWidget(m_ui->fraShiatsuResult);
    // The technique picture is no chart.
    m_ui->mnuZoomChart->setEnabled(false);
}

void ResultWindow::writeGoalTexts()
{
    const shiatsu::MassageTechnique &first = m_goal->techniques[0];
    const QLatin1String paragraphs("\r\n\r\n");
    // A two-technique goal fills the four tab labels; any other count fills only the single steps
    // and effects labels, from the first technique.
    if (m_goal->techniques.size() == 2) {
        const shiatsu::MassageTechnique &second = m_goal->techniques[1];
        m_ui->lblMssageTechnique1->setText(catalogueLines("Goals", first.steps, paragraphs));
        m_ui->lblEffectsOfTechnique1->setText(catalogueLines("Goals", first.effects, paragraphs));
        m_ui->lblmassageTechnique2->setText(catalogueLines("Goals", second.steps, paragraphs));
        m_ui->lblEffectsOfTechnique2->setText(catalogueLines("Goals", second.effects, paragraphs));
    } else {
        m_ui->lblMassageTechnique->setText(catalogueLines("Goals", first.steps, paragraphs));
        m_ui->lblEffects->setText(catalogueLines("Goals", first.effects, paragraphs));
    }
    setAccessibleDescription(ui::goalDescription(*m_goal));
}

void ResultWindow::showTechniqueOfTab(int tab)
{
    // Single-technique goals and indexes outside 0 and 1 are ignored, among them the -1 a tab
    // widget reports when it has no current tab.
    if (m_goal && m_goal->techniques.size() == 2 && (tab == 0 || tab == 1)) {
        showPictureAndMeridians(m_goal->techniques[size_t(tab)]);
        describeTechnique(tab);
    }
}

void ResultWindow::describeTechnique(int technique)
{
    // An index with no technique, or no goal shown, leaves the picture and circles named as they
    // were.
    if (!m_goal || technique < 0 || size_t(technique) >= m_goal->techniques.size())
        return;
    const shiatsu::MassageTechnique &shown = m_goal->techniques[size_t(technique)];
    m_ui->picMassageTechnique->setAccessibleName(ui::techniquePictureName(*m_goal, technique));
    m_ui->picMassageTechnique->setAccessibleDescription(ui::techniquePictureDescription(shown));
    Disc *const circles[] = {m_ui->shpColorOne, m_ui->shpColorTwo};
    // At most two circles are named; a technique with one meridian names only the first.
    for (size_t i = 0; i < std::size(circles) && i < shown.meridians.size(); ++i)
        circles[i]->setAccessibleName(ui::meridianCircleName(*shown.meridians[i]));
}

void ResultWindow::showPictureAndMeridians(const shiatsu::MassageTechnique &technique)
{
    // Kept so that retranslate can rewrite the meridian names; writeMeridianNames below reads it.
    m_technique = &technique;
    m_ui->picMassageTechnique->setPicture(TechniquePictures::picture(technique.picture));

    const auto meridians = technique.meridians;
    // No meridians hide both rows, one hides the second, two or more show both; further meridians
    // are not shown. A hidden row keeps its old colour.
    const bool rowOne = !meridians.empty();
    const bool rowTwo = meridians.size() > 1;
    if (rowOne)
        m_ui->shpColorOne->setFillColor(QColor::fromRgb(meridians[0]->rgb));
    if (rowTwo)
        m_ui->shpColorTwo->setFillColor(QColor::fromRgb(meridians[1]->rgb));
    writeMeridianNames();
    m_ui->lblMeridianOne->setVisible(rowOne);
    m_ui->shpColorOne->setVisible(rowOne);
    m_ui->lblMeridianTwo->setVisible(rowTwo);
    m_ui->shpColorTwo->setVisible(rowTwo);
}

void ResultWindow::writeMeridianNames()
{
    const auto meridians = m_technique->meridians;
    if (!meridians.empty()) {
        m_ui->lblMeridianOne->setText(catalogueText("Meridians", meridians[0]->name));
        // Fitted after the text is set, since the fit depends on the new caption.
        ui::fitCaptionToRow(m_ui->lblMeridianOne);
    }
    if (meridians.size() > 1) {
        m_ui->lblMeridianTwo->setText(catalogueText("Meridians", meridians[1]->name));
        ui::fitCaptionToRow(m_ui->lblMeridianTwo);
    }
}

void ResultWindow::showLanguageChoice(const QString &choice)
{
    ui::checkLanguage(m_ui->mnuLanguage, choice);
}

void ResultWindow::retranslate()
{
    // The design's texts, then the record's texts over its placeholders.
    m_ui->retranslateUi(this);
    // retranslateUi has put the design's placeholders back, so each record shown is written over
    // them again.
    if (m_ailment)
        writeAilmentTexts();
    if (m_goal)
        writeGoalTexts();
    if (m_technique) {
        writeMeridianNames();
        if (m_goal)
            describeTechnique(m_technique == &m_goal->techniques[0] ? 0 : 1);
    }
    // A tooltip is written anew only if it is non-empty after the design's texts are restored; a
    // pointer move over the button sets the same text.
    if (!m_ui->cmdFootChart->toolTip().isEmpty())
        m_ui->cmdFootChart->setToolTip(tr("Click here to see the reflex points on Foot Chart"));
    if (!m_ui->cmdHandChart->toolTip().isEmpty())
        m_ui->cmdHandChart->setToolTip(tr("Click here to see the reflex points on Hand Chart"));
    // Captions are refitted only while the window is visible.
    if (isVisible())
        ui::refitCaptions(this);
}

void ResultWindow::changeEvent(QEvent *event)
{
    // Retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void ResultWindow::addSearchAndChartLookup()
{
    SearchField *search = SearchField::addTo(this);
    // A search or card position with no entry yields nullptr and the choice is dropped without a
    // signal.
    connect(search, &SearchField::ailmentChosen, this, [this](int position) {
        if (const reflexology::Ailment *ailment = reflexology::ailmentAt(position))
            emit ailmentChosen(*ailment);
    });
    connect(search, &SearchField::goalChosen, this, [this](int position) {
        if (const shiatsu::ShiatsuGoal *goal = shiatsu::goalAt(position))
            emit goalChosen(*goal);
    });

    m_pointCard = new ChartPointCard(this);
    connect(m_pointCard, &ChartPointCard::ailmentChosen, this, [this](int position) {
        if (const reflexology::Ailment *ailment = reflexology::ailmentAt(position))
            emit ailmentChosen(*ailment);
    });
    for (ChartView *chart : m_charts) {
        // The chart is captured so that the click position, given in its coordinates, can be
        // mapped to the window.
        connect(chart, &ChartView::spotClicked, this,
                [this, chart](ChartSpot *spot, QPoint position) { findAreaOfChart(chart, spot, position); });
    }
}

void ResultWindow::findAreaOfChart(ChartView *chart, ChartSpot *spot, QPoint position)
{
    // The card stays inside the chart panel in front.
    QWidget *panel = m_ui->chartStack->currentWidget();
    // The front panel's rectangle in window coordinates, inset by 4 pixels per side: a panel at
    // (10, 50) of 300 by 200 gives an area at (14, 54) of 292 by 192.
    const QRect area(panel->mapTo(this, QPoint(0, 0)), panel->size());
    m_pointCard->showFor(spot, chart->mapTo(this, position), area.adjusted(4, 4, -4, -4));
}

void ResultWindow::showFootChart()
{
    // The card belongs to a spot of the chart leaving the front, so it is hidden before the
    // switch.
    m_pointCard->hide();
    m_ui->chartStack->setCurrentWidget(m_ui->frmFootChart);
    showLabelsOfPointsWithoutHandSpots(true);
    // Keeps an open zoom window on the chart now in front; without one this does nothing.
    showChartInFrontZoomed();
}

void ResultWindow::showHandChart()
{
    m_pointCard->hide();
    m_ui->chartStack->setCurrentWidget(m_ui->frmHandChart);
    showLabelsOfPointsWithoutHandSpots(false);
    showChartInFrontZoomed();
}

void ResultWindow::showLabelsOfPointsWithoutHandSpots(bool visible)
{
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Only labels whose point has no hand spot are touched; the others stay as they are.
        if (reflexology::hiddenOnHandChart(m_labelPoints[i]))
            m_labels[i]->setVisible(visible);
    }
}

void ResultWindow::lightReflexPoint(int number)
{
    // Numbers outside 1 to the label count are ignored.
    if (number < 1 || number > int(m_labels.size()))
        return;
    QLabel *label = m_labels[size_t(number - 1)];
    // An empty label has nothing to point at: the arrow, from now on.
    if (label->text().isEmpty())
        label->setCursor(Qt::ArrowCursor);
    // A label with no point lights nothing, though its cursor may still have changed above.
    if (const reflexology::ReflexPoint *point = m_labelPoints[size_t(number - 1)]) {
        for (ChartView *chart : m_charts)
            chart->lightReflexPoint(*point);
    }
}

void ResultWindow::clearReflexSpots()
{
    // All four charts are cleared, whichever is in front.
    for (ChartView *chart : m_charts)
        chart->clearReflexSpots();
}

void ResultWindow::openChartZoom()
{
    // Only the reflexology result has charts; with the shiatsu result in front nothing opens.
    if (m_ui->resultStack->currentWidget() != m_ui->fraReflexologyResult)
        return;
    // Made once, as a child of this window; m_zoom is a QPointer, so it reads null again if the
    // zoom window is destroyed.
    if (!m_zoom) {
        m_zoom = new ChartZoomWindow(m_services.settings, this);
        connect(m_zoom, &ChartZoomWindow::reflexPointEntered, this, &ResultWindow::lightReflexPoint);
        connect(m_zoom, &ChartZoomWindow::reflexSpotsCleared, this, &ResultWindow::clearReflexSpots);
        connect(m_zoom, &ChartZoomWindow::ailmentChosen, this, [this](int position) {
            if (const reflexology::Ailment *ailment = reflexology::ailmentAt(position))
                emit ailmentChosen(*ailment);
        });
    }
    // The page is filled before showing, so the window never appears with the previous chart.
    showChartInFrontZoomed();
    // Raising and activating also bring an already open zoom window to the front.
    m_zoom->show();
    m_zoom->raise();
    m_zoom->activateWindow();
}

void ResultWindow::showChartInFrontZoomed()
{
    // Nothing to keep in step until the zoom window has been opened.
    if (!m_zoom)
        return;
    const bool hands = m_ui->chartStack->currentWidget() == m_ui->frmHandChart;
    if (hands)
        m_zoom->showPage(m_ui->frmHandChart->title(), {handChart()});
    else
        m_zoom->showPage(m_ui->frmFootChart->title(), {rightSoleChart(), leftSoleChart(), footSidesChart()});
    // The points the result window offers with this chart.
    QList<ChartZoomWindow::Point> points;
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Labels without a point are left out, and on the hand page so are hand-less points: label
        // 3 with such a point is listed as 3 under the foot chart only.
        if (m_labelPoints[i] && !(hands && reflexology::hiddenOnHandChart(m_labelPoints[i])))
            points.append({int(i) + 1, m_labels[i]->text()});
    }
    m_zoom->setReflexPoints(points);
}

void ResultWindow::watchPointerMoves()
{
    // A pointer move never bubbles up to a parent: only the areas below react
    // to moves over themselves.
    for (QWidget *child : m_ui->clientArea->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    // Mouse tracking delivers moves with no button held; these areas clear the spots in
    // eventFilter.
    QWidget *clearingAreas[] = {m_ui->clientArea,   bannerBand(),       reflexPointPanel(),
                                m_ui->frmFootChart, m_ui->frmHandChart, leftSoleChart(),
                                footSidesChart(),   handChart()};
    for (QWidget *area : clearingAreas) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    // Label moves light the label's point in eventFilter.
    for (QLabel *label : m_labels) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    // Button moves set the button's tooltip in eventFilter.
    for (QPushButton *button : {m_ui->cmdFootChart, m_ui->cmdHandChart}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    // A double-click on a chart zooms it; the right sole's chart answers
    // nothing else.
    rightSoleChart()->installEventFilter(this);
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on any of the four charts opens the zoom and is consumed.
    if (event->type() == QEvent::MouseButtonDblClick
        && std::find(m_charts.begin(), m_charts.end(), watched) != m_charts.end()) {
        openChartZoom();
        return true;
    }
    // Other events, and moves over the right sole's chart, go to the base filter.
    if (event->type() != QEvent::MouseMove || watched == rightSoleChart())
        return QMainWindow::eventFilter(watched, event);

    if (watched == m_ui->cmdFootChart) {
        m_ui->cmdFootChart->setToolTip(tr("Click here to see the reflex points on Foot Chart"));
    } else if (watched == m_ui->cmdHandChart) {
        m_ui->cmdHandChart->setToolTip(tr("Click here to see the reflex points on Hand Chart"));
    } else {
        const auto label = std::find(m_labels.begin(), m_labels.end(), watched);
        // The label's index plus one is its number: m_labels[2] lights point 3.
        if (label != m_labels.end())
            lightReflexPoint(int(label - m_labels.begin()) + 1);
        else
            clearReflexSpots();
    }
    // False lets the watched widget handle the move as well.
    return false;
}

void ResultWindow::hideEvent(QHideEvent *event)
{
    // The zoom window goes with the result window: on Back and on closing
    // (not when the window system merely minimizes it).
    if (m_zoom && !event->spontaneous())
        m_zoom->close();
    QMainWindow::hideEvent(event);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    // Closing is always accepted; what follows is left to whoever receives closedByUser.
    event->accept();
    emit closedByUser();
}

std::unique_ptr<TreatmentSheet> ResultWindow::sheet() const
{
    // The sheet is dated with the services' clock, not read from the system directly.
    const QDate today = m_services.clock.today();
    if (m_ui->resultStack->currentWidget() == m_ui->fraShiatsuResult)
        return m_goal ? std::make_unique<TreatmentSheet>(*m_goal, today) : nullptr;
    // With neither record shown the result is nullptr, which the print actions treat as nothing to
    // do.
    return m_ailment ? std::make_unique<TreatmentSheet>(*m_ailment, today) : nullptr;
}

void ResultWindow::paintSheet(QPrinter *printer)
{
    if (const auto page = sheet())
        page->print(printer);
}

void ResultWindow::printSheet()
{
    // A sheet is built here only to test there is one; paintSheet builds its own.
    if (!sheet())
        return;
    // Without a printer the user is pointed to PDF export and no dialog opens.
    if (!m_services.dialogs.hasPrinter()) {
        m_services.boxes.information(
            this, tr("No printer is installed. You can still save the sheet with File, Export as PDF, "
                     "and print it elsewhere."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page layout follows the current locale.
    printer.setPageLayout(TreatmentSheet::pageLayout(QLocale()));
    // Printed only if the user accepts the printer setup.
    if (m_services.dialogs.setUpPrinter(this, printer))
        paintSheet(&printer);
}

void ResultWindow::previewSheet()
{
    if (!sheet())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(TreatmentSheet::pageLayout(QLocale()));
    // The preview calls back to paint the sheet each time it needs the pages.
    m_services.dialogs.preview(this, printer, [this](QPrinter *target) { paintSheet(target); });
}

void ResultWindow::exportSheetAsPdf()
{
    const auto page = sheet();
    if (!page)
        return;
    // Documents folder first, home folder when the platform gives none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QString name = page->title();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    const QString suggested = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    const QString path = m_services.dialogs.pdfFileName(this, suggested);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    QString reason;
    // The failure reason from the sheet is shown with the path in native separators.
    if (!page->exportPdf(path, &reason)) {
        m_services.boxes.critical(this, tr("The sheet could not be saved as %1.\n\n%2")
                                            .arg(QDir::toNativeSeparators(path), reason));
    }
}

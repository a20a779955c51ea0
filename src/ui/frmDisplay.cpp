/*
 * The display window: a foot chart and a hand chart on one stack, eight numbered reflex-point
 * captions, and two tab controls whose selections go to a shiatsu lookup. Pointing at a caption
 * shows the chart spots the catalogue lists for its number and caption; pointing at the
 * background, a frame or a chart picture hides every spot. The chart buttons switch the chart and
 * show or hide the captions the catalogue marks for the hand chart. Back, Exit and closing are
 * handed to the navigator.
 */
#include "ui/frmDisplay.h"

#include "app/Navigator.h"
#include "links/PageLinks.h"
#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/ShiatsuLookup.h"
#include "ui/ChartSpot.h"
#include "ui/WindowDesign.h"
#include "ui/frmAbout.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>

namespace {

// Twips to pixels at 15 twips a pixel (1440 twips per inch at 96 dpi), each field rounded on its
// own: a left of 1500 twips gives 100 px, a width of 22 twips gives 1 px.
QRect toPixels(const reflexology::TwipsRect &r)
{
    auto px = [](int twips) { return qRound(twips / 15.0); };
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

// Views the QString's UTF-16 buffer without copying, so the view must not outlive the string; both
// callers use it while the string still exists.
std::u16string_view view(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())};
}

ChartSpot *makeSpot(PictureBox *picture, const QString &name, const reflexology::TwipsRect &rect)
{
    return new ChartSpot(picture, name, toPixels(rect));
}

} // namespace

frmDisplay::frmDisplay(Navigator &navigator, QWidget *parent)
    : QMainWindow(parent)
    , m_navigator(navigator)
{
    setupUi(this);
    // Position i holds caption number i + 1; lightReflexPoint and ApplyHandChartLabelRule turn
    // positions into these 1-based numbers.
    m_reflexPointLabels = {lblReflexPoints1, lblReflexPoints2, lblReflexPoints3, lblReflexPoints4,
                           lblReflexPoints5, lblReflexPoints6, lblReflexPoints7, lblReflexPoints8};
    // The spots are made before finishDesign, so they already exist when the window is finished
    // and fitted to its screen.
    createSpots();
    ui::finishDesign(this);

    connect(CmdBaCk, &QPushButton::clicked, this, &frmDisplay::CmdBaCk_Click);
    connect(mnuFileBack, &QAction::triggered, this, &frmDisplay::mnuFileBack_Click);
    connect(mnuExit, &QAction::triggered, this, &frmDisplay::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmDisplay::mnuAbout_Click);
    connect(cmdFootChart, &QPushButton::clicked, this, &frmDisplay::cmdFootChart_Click);
    connect(cmdHandChart, &QPushButton::clicked, this, &frmDisplay::cmdHandChart_Click);
    links::connectPageLinks(this);

    // Enter and Esc press the Foot Chart button, whatever has the focus.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                             QKeySequence(Qt::Key_Escape)}) {
        // Parented to the window with the default window context, so each key works while this
        // window is active.
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, cmdFootChart, &QPushButton::click);
    }

    setUpPointerMoves();
    Form_Load();

    // Connected after the load has selected the first pages: the tab handlers
    // answer the user's selections only.
    connect(sstabTech, &QTabWidget::currentChanged, this, &frmDisplay::sstabTech_Click);
    connect(sstabEffects, &QTabWidget::currentChanged, this, &frmDisplay::sstabEffects_Click);
    // A click on the tab already selected is a selection too.
    connect(sstabTech->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == sstabTech->currentIndex())
            sstabTech_Click();
    });
    connect(sstabEffects->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == sstabEffects->currentIndex())
            sstabEffects_Click();
    });
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::Form_Load()
{
    sstabMain->setCurrentIndex(0);
    sstabTech->setCurrentIndex(0);
    sstabEffects->setCurrentIndex(0);
    // The hand chart is the chart shown first.
    chartStack->setCurrentWidget(frmHandChart);
    // The Hand Chart button comes first in the tab order and has the focus
    // when the window is shown.
    setTabOrder(cmdHandChart, cmdFootChart);
    cmdHandChart->setFocus();
}

// Each foot spot goes on the foot picture its place names (0, 1 or 2) and takes the place's name,
// which footSpot searches by; every hand spot goes on Picture6 under one shared name, told apart
// by its "index" property and its slot in m_handSpots.
void frmDisplay::createSpots()
{
    using namespace reflexology;
    PictureBox *footPictures[] = {Picture1, Picture2, Picture3};
    for (size_t i = 0; i < kFootSpots.size(); ++i) {
        const FootSpotPlace &place = kFootSpots[i];
        m_footSpots[i] = makeSpot(footPictures[int(place.picture)],
                                  QString::fromLatin1(place.name),
                                  place.rect);
    }
    const QString handName = QStringLiteral("shpHand");
    for (size_t i = 0; i < kHandSpots.size(); ++i) {
        m_handSpots[i] = makeSpot(Picture6, handName, kHandSpots[i]);
        m_handSpots[i]->setProperty("index", int(i));
    }
}

ChartSpot *frmDisplay::shpHand(int index) const
{
    // Null for any index outside the hand spots, negative ones included.
    return index >= 0 && size_t(index) < m_handSpots.size() ? m_handSpots[size_t(index)] : nullptr;
}

ChartSpot *frmDisplay::footSpot(QStringView name) const
{
    // Linear search by object name; the first match wins, null when none has it.
    for (ChartSpot *spot : m_footSpots) {
        if (spot->objectName() == name)
            return spot;
    }
    return nullptr;
}

QList<ChartSpot *> frmDisplay::allSpots() const
{
    // Foot spots first, then hand spots, each in creation order.
    QList<ChartSpot *> spots(m_footSpots.begin(), m_footSpots.end());
    spots.append(QList<ChartSpot *>(m_handSpots.begin(), m_handSpots.end()));
    return spots;
}

void frmDisplay::showResultPanel(QWidget *panel)
{
    resultStack->setCurrentWidget(panel);
}

void frmDisplay::ApplyHandChartLabelRule(bool visible)
{
    // Only captions the catalogue marks as hidden on the hand chart for their number and text
    // change visibility; the rest are left as they are.
    for (size_t i = 0; i < m_reflexPointLabels.size(); ++i) {
        QLabel *label = m_reflexPointLabels[i];
        if (reflexology::hiddenOnHandChart(int(i) + 1, view(label->text())))
            label->setVisible(visible);
    }
}

void frmDisplay::HideAllReflexSpots()
{
    for (ChartSpot *spot : m_footSpots)
        spot->hide();
    for (ChartSpot *spot : m_handSpots)
        spot->hide();
}

void frmDisplay::lightReflexPoint(int labelNumber)
{
    // labelNumber is 1-based, 1 to 8; an empty caption loses the pointer the design gave it.
    QLabel *label = m_reflexPointLabels[size_t(labelNumber - 1)];
    const QString caption = label->text();
    if (caption.isEmpty())
        label->setCursor(Qt::ArrowCursor);
    const reflexology::SpotEntry *entry = reflexology::findSpotEntry(labelNumber, view(caption));
    if (!entry)
        return;
    // Hand spots come from the entry as indexes and are shown directly; foot spots come as names,
    // and a name with no index is skipped. Spots already shown stay shown.
    for (int index : entry->handSpots)
        m_handSpots[size_t(index)]->show();
    for (std::string_view name : entry->footSpots) {
        const int index = reflexology::footSpotIndex(name);
        if (index >= 0)
            m_footSpots[size_t(index)]->show();
    }
}

void frmDisplay::setUpPointerMoves()
{
    // A pointer move never bubbles up to a parent: only the areas below react
    // to moves over themselves.
    for (QWidget *child : clientArea->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    // A move over any of these hides every spot, so leaving a caption for the area around it
    // clears the charts.
    QWidget *clearingAreas[] = {clientArea, Frame2, Frame4, frmFootChart, frmHandChart,
                                Picture2, Picture3, Picture6};
    for (QWidget *area : clearingAreas) {
        // Tracking delivers moves with no button held, and the filter sees them before the area
        // does.
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    for (QLabel *label : m_reflexPointLabels) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    for (QPushButton *button : {cmdFootChart, cmdHandChart}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
}

bool frmDisplay::eventFilter(QObject *watched, QEvent *event)
{
    // Only pointer moves are handled here; every other event goes to the base class.
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);

    if (watched == cmdFootChart) {
        cmdFootChart->setToolTip(QStringLiteral("Click here to see the reflex points on Foot Chart"));
    } else if (watched == cmdHandChart) {
        cmdHandChart->setToolTip(QStringLiteral("Click here to see the reflex points on Hand Chart"));
    } else {
        const auto label = std::find(m_reflexPointLabels.begin(), m_reflexPointLabels.end(), watched);
        if (label != m_reflexPointLabels.end())
            lightReflexPoint(int(label - m_reflexPointLabels.begin()) + 1);
        else
            HideAllReflexSpots();
    }
    // False lets every move still reach the control it was meant for.
    return false;
}

void frmDisplay::cmdFootChart_Click()
{
    chartStack->setCurrentWidget(frmFootChart);
    // The foot chart shows every caption; the hand chart button below hides the marked ones again.
    ApplyHandChartLabelRule(true);
}

void frmDisplay::cmdHandChart_Click()
{
    chartStack->setCurrentWidget(frmHandChart);
    ApplyHandChartLabelRule(false);
}

void frmDisplay::sstabTech_Click()
{
    // Both tab controls hand this window and their selected page index to the same shiatsu lookup.
    shiatsu::showTechniqueOfTab(*this, sstabTech->currentIndex());
}

void frmDisplay::sstabEffects_Click()
{
    shiatsu::showTechniqueOfTab(*this, sstabEffects->currentIndex());
}

void frmDisplay::CmdBaCk_Click()
{
    // The navigator decides where Back leads; the File menu's Back takes the same path.
    m_navigator.backToMainWindow();
}

void frmDisplay::mnuFileBack_Click()
{
    CmdBaCk_Click();
}

void frmDisplay::mnuExit_Click()
{
    // close() runs closeEvent, so Exit and the title bar's close button end the same way.
    close();
}

void frmDisplay::mnuAbout_Click()
{
    frmAbout::showModal();
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    // The close is never refused; the navigator is then told which window the user closed.
    event->accept();
    m_navigator.windowClosedByUser(this);
}

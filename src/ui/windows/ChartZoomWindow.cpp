/*
 * Builds the zoom window and joins its controls. The buttons and shortcuts drive the canvas, and a
 * click on the canvas places the point card. Hovering over or selecting in the reflex-point list
 * turns into reflexSpotsCleared and reflexPointEntered. m_litItem holds the item last lit, so each
 * change clears the spots once before lighting the next, and moving off the points clears them.
 * The window's size and place are read from the settings store at its first show and written back
 * at each hide.
 */
#include "ui/windows/ChartZoomWindow.h"
#include "ui_ChartZoomWindow.h"

#include "links/SettingEncoding.h"
#include "links/SettingsStore.h"
#include "ui/access/WindowAccess.h"
#include "ui/artwork/Artwork.h"
#include "ui/chart/ChartPointCard.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartZoomCanvas.h"
#include "ui/design/ApplicationTitle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

namespace {

// Kept like every setting of the program: key and value shifted.
const QString kSection = QStringLiteral("Chart Zoom");

QString geometryKey()
{
    return links::encodeSetting(QStringLiteral("Geometry"));
}

} // namespace

ChartZoomWindow::ChartZoomWindow(SettingsStore &settings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::ChartZoomWindow>())
    , m_settings(settings)
{
    m_ui->setupUi(this);
    // The card is a child of the window, not of the canvas, so every position given to it is
    // mapped into window coordinates.
    m_pointCard = new ChartPointCard(this);
    setWindowTitle(ui::applicationTitle());
    setWindowRole(objectName());
    setWindowIcon(artwork::applicationIcon());

    ChartZoomCanvas *canvas = m_ui->chartCanvas;
    connect(m_ui->cmdZoomIn, &QPushButton::clicked, canvas, &ChartZoomCanvas::zoomIn);
    connect(m_ui->cmdZoomOut, &QPushButton::clicked, canvas, &ChartZoomCanvas::zoomOut);
    connect(m_ui->cmdFit, &QPushButton::clicked, canvas, &ChartZoomCanvas::fitToWindow);
    connect(m_ui->cmdCloseZoom, &QPushButton::clicked, this, &QWidget::close);

    // A click on a spot or its zone names its point and lists its
    // ailments, on a card inside the chart.
    connect(canvas, &ChartZoomCanvas::spotClicked, this, [this, canvas](ChartSpot *spot, QPoint position) {
        // A 600x400 canvas at (10,30) gives an area of (14,34) and 592x392, 4 pixels in from each
        // side, to keep the card in.
        const QRect area(canvas->mapTo(this, QPoint(0, 0)), canvas->size());
        m_pointCard->showFor(spot, canvas->mapTo(this, position), area.adjusted(4, 4, -4, -4));
    });
    // Zooming moves the chart under the card, so the card goes.
    connect(canvas, &ChartZoomCanvas::zoomChanged, m_pointCard, &QWidget::hide);
    connect(m_pointCard, &ChartPointCard::ailmentChosen, this, &ChartZoomWindow::ailmentChosen);

    const auto addShortcut = [this](const QKeySequence &key, auto slot, auto *receiver) {
        // Each shortcut belongs to this window, so with Qt's default context it fires while any
        // control of the window has the focus.
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, receiver, slot);
    };
    // Ctrl+plus: with or without Shift, as keyboards put the plus.
    addShortcut(QKeySequence::ZoomIn, &ChartZoomCanvas::zoomIn, canvas);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ChartZoomCanvas::zoomIn, canvas);
    addShortcut(QKeySequence::ZoomOut, &ChartZoomCanvas::zoomOut, canvas);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &ChartZoomCanvas::fitToWindow, canvas);

    QListWidget *list = m_ui->lstReflexPoints;
    // Mouse tracking makes itemEntered fire on a plain hover. The event filter sees the same
    // moves, to notice the gaps between items.
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::itemEntered, this, &ChartZoomWindow::lightItem);
    // Hover and keyboard selection both go through lightItem, which ignores the item already lit.
    connect(list, &QListWidget::currentItemChanged, this, &ChartZoomWindow::lightItem);

    // The keyboard ways of every window: the focus ring above all.
    ui::finishAccess(this);
}

ChartZoomWindow::~ChartZoomWindow() = default;

ChartZoomCanvas *ChartZoomWindow::canvas() const
{
    return m_ui->chartCanvas;
}

void ChartZoomWindow::showPage(const QString &title, const QList<ChartView *> &charts)
{
    m_ui->lblChartTitle->setText(title);
    m_pointCard->hide();
    m_ui->chartCanvas->setCharts(charts);
    m_ui->chartCanvas->setAccessibleName(title);
}

void ChartZoomWindow::setReflexPoints(const QList<Point> &points)
{
    QListWidget *list = m_ui->lstReflexPoints;
    // With the list's signals blocked, clearing and refilling it lights nothing and clears
    // nothing.
    const QSignalBlocker quiet(list);
    list->clear();
    // clear() deletes the items, so the pointer to the old lit item must go too.
    m_litItem = nullptr;
    for (const Point &point : points) {
        auto *item = new QListWidgetItem(point.caption, list);
        // The label number rides on the item and comes back out in lightItem.
        item->setData(Qt::UserRole, point.labelNumber);
        item->setForeground(QColor(255, 0, 0));
    }
    // With no current row, the first arrow key or click is what lights a point.
    list->setCurrentRow(-1);
}

void ChartZoomWindow::lightItem(QListWidgetItem *item)
{
    if (item == m_litItem)
        return;
    m_litItem = item;
    // Clearing first keeps the new point lit alone. A null item, such as a lost current item, only
    // clears.
    emit reflexSpotsCleared();
    if (item)
        emit reflexPointEntered(item->data(Qt::UserRole).toInt());
}

bool ChartZoomWindow::event(QEvent *event)
{
    // Escape closes this window and nothing else: the result window's own
    // Escape (its Foot Chart button) stays out of it.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting the override stops Escape from matching any shortcut, so Qt delivers it here
        // as a key press.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::event(event);
}

bool ChartZoomWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Over the list but off its points: nothing is lit.
    if (watched == m_ui->lstReflexPoints->viewport() && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        // Only the first move off the items clears. It also forgets the lit item, so entering the
        // same item again lights it again.
        if (!m_ui->lstReflexPoints->itemAt(move->position().toPoint()) && m_litItem) {
            m_litItem = nullptr;
            emit reflexSpotsCleared();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChartZoomWindow::showEvent(QShowEvent *event)
{
    // The window is placed only at its first show, so hiding and showing it again keeps it where
    // the user left it.
    if (!m_placed) {
        m_placed = true;
        const QByteArray geometry = QByteArray::fromBase64(
            links::decodeSetting(m_settings.value(kSection, geometryKey())).toLatin1());
        // An empty or unreadable stored value falls back to the default place.
        if (geometry.isEmpty() || !restoreGeometry(geometry)) {
            // First time: most of the screen.
            if (const QScreen *screen = QGuiApplication::primaryScreen()) {
                const QRect available = screen->availableGeometry();
                // An available area of 1920x1040 gives 1536x832.
                resize(available.size() * 0.8);
                // Moves the window so that its centre meets the centre of the available area.
                move(available.center() - rect().center());
            }
        }
    }
    QWidget::showEvent(event);
}

void ChartZoomWindow::hideEvent(QHideEvent *event)
{
    // Saved at every hide, closing included, so the next first show restores it.
    m_settings.setValue(kSection, geometryKey(),
                        links::encodeSetting(QString::fromLatin1(saveGeometry().toBase64())));
    QWidget::hideEvent(event);
}

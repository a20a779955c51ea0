/*
 * A pop-up card over the result window that names the reflex points of a clicked chart spot and
 * lists the ailments that use them. showFor() fills the caption and the list, keeps each row's
 * catalogue position in m_positions, then places and shows the card. Choosing a row by click or by
 * Enter emits ailmentChosen with that position. A language change retranslates the fixed texts and
 * hides the card, because the names filled into it are not redone.
 */
#include "ui/chart/ChartPointCard.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotLookup.h"
#include "ui/chart/ChartSpot.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ChartPointCard::ChartPointCard(QWidget *window)
    : QFrame(window)
    , m_point(new QLabel(this))
    , m_heading(new QLabel(this))
    , m_ailments(new QListWidget(this))
{
    setObjectName(QStringLiteral("fraChartPoint"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // Clicks on the card stay with it and do not reach the window beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    m_point->setObjectName(QStringLiteral("lblChartPoint"));
    m_point->setWordWrap(true); // the longest caption takes two lines
    QFont bold = m_point->font();
    bold.setBold(true);
    m_point->setFont(bold);
    m_point->setStyleSheet(QStringLiteral("color: #ff0000"));
    m_heading->setObjectName(QStringLiteral("lblChartPointAilments"));
    m_ailments->setObjectName(QStringLiteral("lstChartPointAilments"));
    retranslate();
    m_heading->setBuddy(m_ailments);
    m_ailments->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(3);
    layout->addWidget(m_point);
    layout->addWidget(m_heading);
    layout->addWidget(m_ailments);
    setFixedWidth(210);
    adjustSize();
    // Hidden, the card is not laid out by itself: its controls take their
    // places now, so that a card never shown still holds its texts whole.
    layout->setGeometry(rect());
    hide();

    connect(m_ailments, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { choose(m_ailments->row(item)); });
}

void ChartPointCard::showFor(const ChartSpot *spot, QPoint where, const QRect &area)
{
    const auto points = spot ? reflexology::pointsAtSpot(spot->ref())
                             : std::vector<const reflexology::ReflexPoint *>{};
    // With no spot, or a spot with no reflex points, the card is only hidden.
    if (points.empty()) {
        hide();
        return;
    }
    QStringList captions;
    for (const reflexology::ReflexPoint *point : points)
        captions << catalogueText("ReflexPoints", point->caption);
    m_point->setText(captions.join(QLatin1Char('\n')));
    m_ailments->clear();
    m_positions.clear();
    for (int position : reflexology::ailmentsWithPoints(points)) {
        m_ailments->addItem(catalogueText("Ailments", reflexology::kAilments[size_t(position)].pickerEntry));
        m_positions << position;
    }
    // No row is current, so Enter before any choice emits nothing, because choose() ignores -1.
    m_ailments->setCurrentRow(-1);

    // Beside the click, on the side with more room, inside the area.
    const int rows = std::min(m_ailments->count(), 10);
    // At most ten rows show; the list is fixed to that height and scrolls beyond it.
    const int listHeight = rows * m_ailments->sizeHintForRow(0) + 2 * m_ailments->frameWidth();
    m_ailments->setFixedHeight(listHeight);
    adjustSize();
    const int gap = 14;
    // The card goes on the side of the click with more room. Example: with the area from 0 to 799
    // and a click at x 600, 600 > 199, so x = 600 - 14 - 210 = 376.
    int x = where.x() - area.left() > area.right() - where.x() ? where.x() - gap - width() : where.x() + gap;
    int y = where.y() - height() / 2;
    // The std::max keeps each clamp's upper bound at least as large as its lower one when the card
    // is bigger than the area; the card then sits at the area's left or top.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - height()));
    move(x, y);
    raise();
    show();
}

void ChartPointCard::retranslate()
{
    setAccessibleName(tr("Reflex point"));
    m_heading->setText(tr("Its ailments:"));
    m_ailments->setAccessibleName(tr("Ailments that use this point"));
}

void ChartPointCard::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        hide(); // its names were in the other language
    }
}

void ChartPointCard::choose(int row)
{
    if (row >= 0 && row < m_positions.size())
        emit ailmentChosen(m_positions[row]);
}

bool ChartPointCard::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the list chooses its ailment, before the window's own use
    // of Enter.
    if (watched == m_ailments && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting the ShortcutOverride keeps Enter for the list rather than for a shortcut
            // of the window; the key press that follows chooses the row, and both events are
            // consumed.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                choose(m_ailments->currentRow());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

/*
 * Draws a keyboard focus indicator as a separate, see-through child widget. install gives a window
 * one ring and makes it the event filter of the window and of every existing descendant;
 * ChildPolished events extend that to controls added later. When a tab-focusable control gets the
 * focus by any means other than a click, surround reparents the ring beside the control. place
 * then sizes it to the control (or the current tab), grown by the bands and clipped to what
 * ancestors show, and paintEvent draws black and white bands chosen by contrast with the
 * background. Mouse focus, focus loss or hiding the control hides the ring; resize and move
 * re-place it.
 */
#include "ui/access/FocusRing.h"

#include "ui/access/HighContrast.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QTabBar>

QColor FocusRing::backgroundOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        // Stops at the first widget that paints its own background or at the window. For a label
        // on an auto-filled panel, this gives the panel's background-role colour.
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    // Reached only when control is null.
    return Qt::white;
}

FocusRing::FocusRing(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    // Pointer events pass through to the control beneath, so the ring never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Hidden until a control gets the focus from the keyboard.
    hide();
}

void FocusRing::install(QWidget *window)
{
    auto *ring = new FocusRing(window);
    ring->watch(window);
    // Covers only the widgets that exist now; later ones are caught through ChildPolished in
    // eventFilter.
    for (QWidget *child : window->findChildren<QWidget *>())
        ring->watch(child);
}

void FocusRing::watch(QWidget *control)
{
    // findChildren finds the ring itself, since it is a child of the window; filtering its own
    // events is skipped.
    if (control != this)
        control->installEventFilter(this);
}

void FocusRing::surround(QWidget *control)
{
    if (m_control == control)
        return;
    if (m_control) {
        // Drops the old tab bar's currentChanged connection so that bar no longer moves the ring.
        if (auto *tabs = qobject_cast<QTabBar *>(m_control.data()))
            disconnect(tabs, nullptr, this, nullptr);
    }
    m_control = control;
    if (!control) {
        hide();
        return;
    }
    // Beside the control, in front of it, so that the ring lies round it
    // rather than over its caption.
    setParent(control->isWindow() ? control : control->parentWidget());
    if (auto *tabs = qobject_cast<QTabBar *>(control))
        connect(tabs, &QTabBar::currentChanged, this, &FocusRing::place);
    place();
    show();
    raise();
}

void FocusRing::place()
{
    if (!m_control)
        return;
    QWidget *host = parentWidget();
    QRect ring = m_control->rect();
    // A tab bar with no tabs (currentIndex -1) keeps the whole bar's rectangle.
    if (const auto *tabs = qobject_cast<const QTabBar *>(m_control.data());
        tabs && tabs->currentIndex() >= 0)
        ring = tabs->tabRect(tabs->currentIndex());
    if (host != m_control) {
        ring.moveTopLeft(m_control->mapTo(host, ring.topLeft()));
        // Grows the ring by kBands * kBandWidth = 3 pixels on each side so the bands lie outside
        // the control: a 100×20 control at (10,10) gives a 106×26 ring at (7,7). When the host is
        // the control itself, the ring stays inside its rectangle.
        ring.adjust(-kBands * kBandWidth, -kBands * kBandWidth, kBands * kBandWidth, kBands * kBandWidth);
    }
    // Within what can be seen: where the control meets the edge of its
    // container, or reaches past it (some designed controls do), the ring
    // runs along that edge.
    for (const QWidget *w = host; w; w = w->parentWidget()) {
        // Each ancestor's rectangle, up to and including the window, is mapped into host
        // coordinates and intersected in turn, so a ring that reaches past a container's edge is
        // cut at that edge.
        ring &= QRect(host->mapFrom(w, QPoint(0, 0)), w->size());
        if (w->isWindow())
            break;
    }
    setGeometry(ring);
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Only controls reachable with Tab get a ring; a control that takes the focus only by
        // click hides it.
        const bool takesTab = (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        surround(reason == Qt::MouseFocusReason || !takesTab ? nullptr : control);
        break;
    }
    case QEvent::FocusOut:
        // Focus lost to another window becoming active, or to a popup, keeps the ring, so it is
        // still in place on return. A FocusIn on another control has already moved it.
        if (control == m_control && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            surround(nullptr);
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (control == m_control)
            place();
        break;
    case QEvent::ChildPolished: {
        // A control added later (the ring itself moving in excepted).
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        // Moving the ring into a watched container also raises this event; the ring is never made
        // to filter itself.
        if (child && child != this)
            watch(child);
        break;
    }
    case QEvent::Hide:
        if (control == m_control)
            surround(nullptr);
        break;
    default:
        break;
    }
    // Never consumes an event; the controls still get all of them.
    return false;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!m_control)
        return;
    const QColor behind = backgroundOf(parentWidget());
    // Picks the colour that contrasts more with the background. For #804040 (luminance about
    // 0.086), white gives about 7.7:1 and black about 2.7:1, so the outer bands are white and the
    // middle one black.
    const bool darkBehind = ui::contrastRatio(behind, Qt::white) > ui::contrastRatio(behind, Qt::black);
    const QColor outer = darkBehind ? Qt::white : Qt::black;
    const QColor middle = darkBehind ? Qt::black : Qt::white;
    QPainter painter(this);
    const int w = kBandWidth;
    const QRect r = rect();
    // Each band as four filled strips: exact pixels at any scale.
    const auto band = [&](const QRect &box, const QColor &colour) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
        // bottom() is top + height - 1, so this strip covers the last w rows.
        painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
        painter.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
        painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
    };
    // Three nested frames, each inset by w: outer, middle, outer.
    band(r, outer);
    band(r.adjusted(w, w, -w, -w), middle);
    band(r.adjusted(2 * w, 2 * w, -2 * w, -2 * w), outer);
}

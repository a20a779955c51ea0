/*
 * Makes a label behave like a button: it takes the keyboard focus, and Enter, Return or Space
 * without modifiers, or a left click released on it, emit clicked. When the label's z-order
 * changes or it is polished, every link label among its parent's direct children is checked for
 * being covered by a sibling; a covered link gives up the focus and a screen reader is told, and
 * it takes the focus again once uncovered.
 */
#include "ui/widgets/LinkLabel.h"

#include "ui/widgets/Stacking.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

bool activatesLink(const QKeyEvent *event)
{
    // Any modifier but the keypad one disqualifies the key, so the keypad's Enter still works.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
           || event->key() == Qt::Key_Space;
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

bool LinkLabel::isCovered() const
{
    return ui::isCoveredBySibling(this);
}

void LinkLabel::updateReachability()
{
    if (!parentWidget())
        return;
    for (LinkLabel *link : parentWidget()->findChildren<LinkLabel *>(Qt::FindDirectChildrenOnly)) {
        const bool covered = link->isCovered();
        // Links whose focus policy already matches their covering are skipped, so no state change
        // is announced twice.
        if (covered == (link->focusPolicy() == Qt::NoFocus))
            continue;
        link->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
        // A screen reader learns that it went out of sight, or came back.
        QAccessible::State changed;
        changed.invisible = true;
        changed.focusable = true;
        QAccessibleStateChangeEvent event(link, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool LinkLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ZOrderChange:
    case QEvent::Polish:
        updateReachability();
        break;
    case QEvent::ShortcutOverride:
        // Enter opens the link, even where Enter presses a window's button.
        if (activatesLink(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeats are ignored, so holding the key opens the link once.
    if (activatesLink(event) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Every press is accepted so it does not reach the parent, but only a left press arms the
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    event->accept();
    // Like a button: the click counts only if the pointer is still on the label.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

/*
 * Filters the events of each label and turns focus, click and key events into calls of light, with
 * the label's 1-based number, and of clear. Arrow keys, Home and End walk the reachable labels in
 * the given order and wrap at the ends.
 */
#include "ui/chart/ReflexPointList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

ReflexPointList::ReflexPointList(std::vector<QLabel *> labels, std::function<void(int)> light,
                                 std::function<void()> clear, QObject *parent)
    : QObject(parent)
    , m_labels(std::move(labels))
    , m_light(std::move(light))
    , m_clear(std::move(clear))
{
    for (QLabel *label : m_labels)
        label->installEventFilter(this);
    updateFocusPolicies();
}

void ReflexPointList::updateFocusPolicies()
{
    for (QLabel *label : m_labels)
        label->setFocusPolicy(label->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

std::vector<QLabel *> ReflexPointList::reachableLabels() const
{
    std::vector<QLabel *> reachable;
    for (QLabel *label : m_labels) {
        // isVisibleTo the window passes over labels hidden themselves or by a parent, whether or
        // not the window is showing.
        if (label->isVisibleTo(label->window()) && label->isEnabled() && label->focusPolicy() != Qt::NoFocus)
            reachable.push_back(label);
    }
    return reachable;
}

int ReflexPointList::numberOf(const QObject *label) const
{
    const auto found = std::find(m_labels.begin(), m_labels.end(), label);
    // The first label is 1, leaving 0 for an object that is not in the list.
    return found == m_labels.end() ? 0 : int(found - m_labels.begin()) + 1;
}

bool ReflexPointList::moveFocus(QLabel *from, int key)
{
    const std::vector<QLabel *> reachable = reachableLabels();
    if (reachable.empty())
        return false;
    const auto here = std::find(reachable.begin(), reachable.end(), from);
    if (here == reachable.end())
        return false;
    QLabel *to = from;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Up from the first reachable label wraps to the last; Down from the last wraps to the
        // first.
        to = here == reachable.begin() ? reachable.back() : *(here - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = here + 1 == reachable.end() ? reachable.front() : *(here + 1);
        break;
    case Qt::Key_Home:
        to = reachable.front();
        break;
    case Qt::Key_End:
        to = reachable.back();
        break;
    default:
        return false;
    }
    // The focus stays put when a single label is reachable, or Home is pressed on the first.
    if (to != from) {
        to->setFocus(Qt::OtherFocusReason);
    } else {
        // Nowhere else to go: the name lights its spots again.
        m_clear();
        m_light(numberOf(from));
    }
    return true;
}

bool ReflexPointList::eventFilter(QObject *watched, QEvent *event)
{
    const int number = numberOf(watched);
    // A label being destroyed is no label any more (its last events come
    // from the QWidget part).
    auto *label = qobject_cast<QLabel *>(watched);
    if (!number || !label)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The window coming back, a menu closing: the focus returns, the
        // spots stay as they are.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Focus by the pointer never clears, since the click already lit the spots; Tab, the arrow
        // keys and other reasons clear first, so only this label's spots show.
        if (reason != Qt::MouseFocusReason)
            m_clear();
        m_light(number);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                                || reason == Qt::ShortcutFocusReason;
        // Within the list the next label clears and lights by itself.
        if (byKeyboard && !numberOf(QApplication::focusWidget()))
            m_clear();
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_light(number);
        break;
    case QEvent::ShortcutOverride: {
        // Escape belongs to the list while a name has the focus.
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override makes Escape arrive here as a KeyPress instead of working as a
        // shortcut elsewhere in the window.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Any modifier but the keypad one leaves the key alone, so Shift and Ctrl combinations
        // pass on while keypad arrows still walk the list.
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Escape) {
            m_clear();
            return true;
        }
        if (key->key() == Qt::Key_Space) {
            m_clear();
            m_light(number);
            return true;
        }
        if (moveFocus(label, key->key()))
            return true;
        break;
    }
    default:
        break;
    }
    return false;
}

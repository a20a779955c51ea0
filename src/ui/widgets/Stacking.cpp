/*
 * Walks the control's later siblings, which stand in front of it, and stops at the first one that
 * could hide it.
 */
#include "ui/widgets/Stacking.h"

#include <QWidget>

namespace ui {

bool isCoveredBySibling(const QWidget *control)
{
    const QWidget *container = control->parentWidget();
    if (!container || control->isWindow())
        return false;
    const QObjectList &siblings = container->children();
    // Children are stacked in list order, the last one in front.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(control)) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        // A sibling counts only if it is a visible child widget that takes mouse events and whose
        // rect holds the control's whole rect. Partial overlap does not count.
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(container)
            && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents)
            && sibling->geometry().contains(control->geometry()))
            return true;
    }
    return false;
}

} // namespace ui

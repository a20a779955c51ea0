#pragma once

class QWidget;

namespace ui {

// Whether a later sibling (in front of it) hides the control whole. Panels
// that share a place are switched by stacking order, so a control can be
// shown and still out of sight.
bool isCoveredBySibling(const QWidget *control);

} // namespace ui

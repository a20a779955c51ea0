#pragma once

// A chart (ChartView) as assistive technology sees it: a "chart" whose
// children are the reflex points with spots on its picture, each named after
// its point and picture ("Neck, right sole") and checked while lit. The
// chart's description lists the points lit on it, and changes with them.

class ChartView;
class QAccessibleInterface;

namespace ui {

QAccessibleInterface *accessibleChart(ChartView *chart);

} // namespace ui

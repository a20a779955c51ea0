/*
 * Supplies a factory that Qt's accessibility layer calls with an object's class name. interfaceFor
 * matches that exact name against a few of the program's widget classes and returns an interface
 * for it, or nullptr so that Qt falls back to its own. Labels are named by their collapsed text
 * unless given an accessible name, and are reported invisible when blank or when
 * isCoveredBySibling says so. Links add a Press action, panels are named by their title, and focus
 * rings are always invisible. installAccessibleInterfaces registers the factory at most once per
 * run.
 */
#include "ui/access/AccessibleInterfaces.h"

#include "ui/access/AccessibleChart.h"
#include "ui/access/FocusRing.h"
#include "ui/chart/ChartView.h"
#include "ui/widgets/Disc.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/PictureFrame.h"
#include "ui/widgets/Stacking.h"
#include "ui/widgets/TitledPanel.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

class AccessibleLabel : public QAccessibleWidget
{
public:
    AccessibleLabel(QLabel *label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
    }

    // The cast holds because the only constructor takes a QLabel.
    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name that was set explicitly wins. Otherwise the label's text is used,
        // with line breaks and runs of spaces collapsed, so "Left\n  foot" is read as "Left foot".
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().simplified();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Starts from the base state so the flags Qt computed stay as they are; invisible is only
        // ever added, never cleared.
        QAccessible::State s = QAccessibleWidget::state();
        // Nothing to read, or nothing to see.
        if (label()->text().trimmed().isEmpty() || isCoveredBySibling(label()))
            s.invisible = true;
        return s;
    }
};

class AccessibleLink : public AccessibleLabel
{
public:
    explicit AccessibleLink(LinkLabel *link)
        : AccessibleLabel(link, QAccessible::Link)
    {
    }

    QStringList actionNames() const override
    {
        // Press is listed first, ahead of whatever actions the base widget offers.
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Press is answered by emitting the link's clicked signal; any other action goes to the
        // base class.
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(TitledPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The same rule as for labels: an explicit accessible name wins over the panel's
        // simplified title.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<TitledPanel *>(widget())->title().simplified();
        return QAccessibleWidget::text(t);
    }
};

// Never read: drawn for the eye only.
class HiddenWidget : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Set whatever the widget's real visibility is.
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Qt can also ask about non-widget objects; nullptr leaves those to other factories or to Qt
    // itself.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // By the class itself, never a base: a class of the program that derives
    // from one of these keeps Qt's own description of it.
    const auto is = [&className](const QMetaObject &type) { return className == QLatin1String(type.className()); };
    // The compared names are exact, so the order of these tests only matters for speed, not for
    // which class wins.
    if (is(ChartView::staticMetaObject))
        return accessibleChart(static_cast<ChartView *>(widget));
    if (is(LinkLabel::staticMetaObject))
        return new AccessibleLink(static_cast<LinkLabel *>(widget));
    // Only a plain QLabel gets the StaticText role here; a LinkLabel was already caught above.
    if (is(QLabel::staticMetaObject))
        return new AccessibleLabel(static_cast<QLabel *>(widget), QAccessible::StaticText);
    if (is(TitledPanel::staticMetaObject))
        return new AccessiblePanel(static_cast<TitledPanel *>(widget));
    if (is(PictureFrame::staticMetaObject) || is(Disc::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // The exit window is a plain widget, not a main window or a dialog: a
    // window like the others all the same. (The screen-reader road checks it.)
    if (className == QLatin1String("FarewellWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A FocusRing is a child widget of every window, so without this it would appear in the
    // window's accessible tree.
    if (is(FocusRing::staticMetaObject))
        return new HiddenWidget(widget);
    // nullptr means this factory has nothing for the class; Qt then tries its other factories or
    // its own interfaces.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A function-local static is initialised only once, so repeated calls never register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui

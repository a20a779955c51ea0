/*
 * Exposes a ChartView to assistive technology as a chart whose children are its reflex points. The
 * chart creates one child for each catalogue point with at least one spot on the shown picture. It
 * registers each child with QAccessible and deletes them by id when it is destroyed. Each point
 * reads its lit state, screen rectangle and hit area from the view's spots. When the view reports
 * a lit change, the chart compares against the states it remembers and sends a state change per
 * flipped point, plus one description change.
 */
#include "ui/access/AccessibleChart.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <utility>
#include <vector>

namespace ui {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// Only the first ") " counts, and a caption without one is returned whole.
QString bodyPart(const reflexology::ReflexPoint &point)
{
    // "(5) Neck" -> "Neck"
    const QString caption = catalogueText("ReflexPoints", point.caption);
    const qsizetype close = caption.indexOf(QLatin1String(") "));
    return close >= 0 ? caption.mid(close + 2) : caption;
}

// Hands, and any value not listed, read "hands".
QString pictureName(reflexology::ChartPicture picture)
{
    using reflexology::ChartPicture;
    switch (picture) {
    case ChartPicture::RightSole:
        return Texts::tr("right sole");
    case ChartPicture::LeftSole:
        return Texts::tr("left sole");
    case ChartPicture::FootSides:
        return Texts::tr("side of the foot");
    case ChartPicture::Hands:
        break;
    }
    return Texts::tr("hands");
}

// Foot pictures share one pattern, "Foot chart, right sole" and so on, while the hands picture has
// its own name.
QString chartName(reflexology::ChartPicture picture)
{
    if (picture == reflexology::ChartPicture::Hands)
        return Texts::tr("Hand chart");
    return Texts::tr("Foot chart, %1").arg(pictureName(picture));
}

class AccessibleChart;

class AccessiblePoint : public QAccessibleInterface
{
public:
    // m_point refers to an entry of the catalogue array the chart iterates. The spot pointers
    // belong to the view.
    AccessiblePoint(AccessibleChart *chart, const reflexology::ReflexPoint &point, std::vector<ChartSpot *> spots)
        : m_chart(chart)
        , m_point(point)
        , m_spots(std::move(spots))
    {
    }

    // A point whose spots on this picture lie in several places counts as lit only while every one
    // of them is lit. A point with no spots is never lit.
    bool isLit() const
    {
        for (const ChartSpot *spot : m_spots) {
            if (!spot->isLit())
                return false;
        }
        return !m_spots.empty();
    }
    QString name() const;
    // Whether a point of the screen lies on one of its spots.
    bool covers(const QPoint &global) const;

    bool isValid() const override;
    // A point has no QObject of its own, so QAccessible identifies it by the id registered for it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name();
        if (t == QAccessible::Description)
            return isLit() ? Texts::tr("Lit") : Texts::tr("Not lit");
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

private:
    AccessibleChart *m_chart;
    const reflexology::ReflexPoint &m_point;
    std::vector<ChartSpot *> m_spots;
};

class AccessibleChart : public QAccessibleWidget
{
public:
    explicit AccessibleChart(ChartView *chart)
        : QAccessibleWidget(chart, QAccessible::Chart)
    {
        // The points of this picture, in catalogue order.
        for (const reflexology::ReflexPoint &point : reflexology::kReflexPoints) {
            std::vector<ChartSpot *> spots;
            for (const reflexology::SpotRef &ref : reflexology::spotsOf(point)) {
                // The index check skips references that lie beyond the view's spot list.
                if (ref.picture == chart->picture() && ref.index < chart->spots().size())
                    spots.push_back(chart->spots().at(ref.index));
            }
            // Points with no spot on this picture get no child, so child indices follow catalogue
            // order among this picture's points only.
            if (spots.empty())
                continue;
            auto *child = new AccessiblePoint(this, point, std::move(spots));
            m_points.push_back(child);
            // The registered id is kept so that the destructor can delete each point through
            // QAccessible.
            m_ids.push_back(QAccessible::registerAccessibleInterface(child));
            // Each point starts as not lit in m_lit, so spots already lit at construction are
            // announced at the next lit report.
            m_lit.push_back(false);
        }
        // The connection is made with the view as context, so it ends when the view is destroyed.
        QObject::connect(chart, &ChartView::spotLitChanged, chart, [this] { reportLitPoints(); });
    }

    ~AccessibleChart() override
    {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    ChartView *chart() const { return static_cast<ChartView *>(widget()); }

    int childCount() const override { return int(m_points.size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Out-of-range indices give null rather than failing.
        return index >= 0 && index < childCount() ? m_points[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto found = std::find(m_points.begin(), m_points.end(), child);
        return found == m_points.end() ? -1 : int(found - m_points.begin());
    }
    // x and y are screen coordinates, as covers() expects; where points overlap, the first in
    // catalogue order wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (AccessiblePoint *point : m_points) {
            if (point->covers(QPoint(x, y)))
                return point;
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // A name or description set on the widget takes precedence over the generated text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return chartName(chart()->picture());
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            QStringList lit;
            for (const AccessiblePoint *point : m_points) {
                if (point->isLit())
                    lit << point->text(QAccessible::Name);
            }
            // Example: with only the neck lit on the right sole, the description reads "Lit: Neck,
            // right sole"; several lit points are joined by "; ".
            return lit.isEmpty() ? Texts::tr("No reflex point is lit")
                                 : Texts::tr("Lit: %1").arg(lit.join(QLatin1String("; ")));
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Tells listeners which points went on or off, and that the chart's
    // description changed with them.
    void reportLitPoints()
    {
        // m_lit holds the last reported state of each point, in the same order as m_points.
        bool changed = false;
        for (size_t i = 0; i < m_points.size(); ++i) {
            const bool lit = m_points[i]->isLit();
            if (lit == m_lit[i])
                continue;
            m_lit[i] = lit;
            changed = true;
            // The event marks only which flag changed; listeners read the new value back through
            // state().
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(m_points[i], checked);
            QAccessible::updateAccessibility(&event);
        }
        // One description change covers every flip, since the chart's description lists the lit
        // points.
        if (changed) {
            QAccessibleEvent event(chart(), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }

    std::vector<AccessiblePoint *> m_points;
    std::vector<QAccessible::Id> m_ids;
    std::vector<bool> m_lit;
};

QString AccessiblePoint::name() const
{
    // Joins the body part and the picture, for example "Neck, right sole".
    return Texts::tr("%1, %2").arg(bodyPart(m_point), pictureName(m_chart->chart()->picture()));
}

bool AccessiblePoint::isValid() const
{
    // A point stays valid exactly as long as its chart interface does.
    return m_chart->isValid();
}

QWindow *AccessiblePoint::window() const
{
    return m_chart->window();
}

QAccessibleInterface *AccessiblePoint::parent() const
{
    return m_chart;
}

// Gives the bounding box of all the point's circles in screen coordinates, whether or not the
// point is lit. Uniting with the initially null rectangle just yields the first circle.
QRect AccessiblePoint::rect() const
{
    const ChartView *chart = m_chart->chart();
    QRectF united;
    for (const ChartSpot *spot : m_spots)
        united |= chart->spotCircle(spot, chart->rect());
    return QRect(chart->mapToGlobal(united.topLeft().toPoint()), united.size().toSize());
}

bool AccessiblePoint::covers(const QPoint &global) const
{
    const ChartView *chart = m_chart->chart();
    const QPointF local = chart->mapFromGlobal(global);
    for (const ChartSpot *spot : m_spots) {
        const QRectF circle = chart->spotCircle(spot, chart->rect());
        const QPointF offset = local - circle.center();
        // Uses half the circle's width as the radius of a round hit area.
        const qreal r = circle.width() / 2;
        if (r > 0 && offset.x() * offset.x() + offset.y() * offset.y() <= r * r)
            return true;
    }
    return false;
}

QAccessible::State AccessiblePoint::state() const
{
    QAccessible::State s;
    // Points are invisible whenever the chart widget is, and they are always checkable.
    s.invisible = !m_chart->chart()->isVisible();
    s.checkable = true;
    s.checked = isLit();
    return s;
}

} // namespace

// Builds a new chart interface, with its point children, on each call.
QAccessibleInterface *accessibleChart(ChartView *chart)
{
    return new AccessibleChart(chart);
}

} // namespace ui

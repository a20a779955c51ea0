/*
 * Gives the program's own widgets Qt accessibility, and names, describes and focuses controls of
 * each window by object name. A factory maps class names to interfaces for labels, links, titled
 * panels, pictures, shapes and focus rings. A chart gets one child per reflex point that has spots
 * on its picture, and those children report when points light up or go out. finishAccess runs per
 * window: it installs the factory once, then applies the name, description and start-focus tables,
 * the main window's panel handling, F10 and the focus ring. describeAilment, describeGoal and
 * describeTechnique update the result window's texts after each lookup.
 */
#include "ui/Accessibility.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/ActiveWindowKeeper.h"
#include "ui/ChartSpot.h"
#include "ui/ChartView.h"
#include "ui/FocusRing.h"
#include "ui/KeyboardAccess.h"
#include "ui/LinkLabel.h"
#include "ui/TitledPanel.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>

#include <map>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct Texts {
    // Gives Texts::tr the translation context "Accessibility", the same context the tables below
    // use for most of their entries.
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

QWidget *control(QWidget *window, const char *name)
{
    // Finds a descendant by object name at any depth. It returns null when the window lacks that
    // control, and every caller checks for that.
    return window->findChild<QWidget *>(QLatin1String(name));
}

// ---------------------------------------------------------------------------
// Labels, links, pictures, panels

class AccessibleLabel : public QAccessibleWidget
{
public:
    AccessibleLabel(QLabel *label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
    }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    // Without an explicit accessible name, the label reads its text with whitespace collapsed, so
    // a text broken over lines is read as one line.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().simplified();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // A label holding only whitespace, or one wholly covered by a later sibling, is reported
        // invisible so screen readers skip it.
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
        // The press action is listed ahead of the inherited ones.
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Pressing through accessibility emits the same clicked signal as a mouse click, so the
        // same handlers run.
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
        // A titled panel is read as a group named by its title, unless it has an explicit name.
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
        // The inherited flags are kept; only invisible is forced on.
        s.invisible = true;
        return s;
    }
};

// ---------------------------------------------------------------------------
// Charts: one child per reflex point that has spots on the picture

QString bodyPart(const reflexology::ReflexPoint &point)
{
    // "(5) Neck" -> "Neck"
    const QString caption = catalogueText("ReflexPoints", point.caption);
    // A caption without ") " is returned whole.
    const qsizetype close = caption.indexOf(QLatin1String(") "));
    return close >= 0 ? caption.mid(close + 2) : caption;
}

QString pictureName(reflexology::ChartPicture picture)
{
    using reflexology::ChartPicture;
    // Hands breaks out to the final return, which also serves any value not listed.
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

QString chartName(reflexology::ChartPicture picture)
{
    // The hand chart gets a fixed name; foot charts add their picture, e.g. "Foot chart, left
    // sole".
    if (picture == reflexology::ChartPicture::Hands)
        return Texts::tr("Hand chart");
    return Texts::tr("Foot chart, %1").arg(pictureName(picture));
}

class AccessibleChart;

// A chart child with no QObject behind it. The chart registers it with QAccessible and deletes it
// by id, and it takes its validity, window, position and lit state from the chart and its own
// spots.
class AccessiblePoint : public QAccessibleInterface
{
public:
    AccessiblePoint(AccessibleChart *chart, const reflexology::ReflexPoint &point, std::vector<ChartSpot *> spots)
        : m_chart(chart)
        , m_point(point)
        , m_spots(std::move(spots))
    {
    }

    bool isLit() const
    {
        for (const ChartSpot *spot : m_spots) {
            if (!spot->isLit())
                return false;
        }
        // A point is lit only when every one of its spots is lit: with two spots and one lit, it
        // is not lit. A point without spots is never lit.
        return !m_spots.empty();
    }
    QString name() const;
    // Whether a point of the screen lies on one of its spots.
    bool covers(const QPoint &global) const;

    bool isValid() const override;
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
    // Refers to an entry of reflexology::kReflexPoints, which the chart iterates when it creates
    // the point.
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
        std::map<int, std::vector<ChartSpot *>> spotsOfPoint;
        // For each catalogue point, collects its spots on this chart's picture, skipping indexes
        // beyond the chart's spot list. Points with no spot here get no child, so child order is
        // catalogue order among the points present.
        for (const reflexology::ReflexPoint &point : reflexology::kReflexPoints) {
            std::vector<ChartSpot *> spots;
            for (const reflexology::SpotRef &ref : reflexology::spotsOf(point)) {
                if (ref.picture == chart->picture() && ref.index < chart->spots().size())
                    spots.push_back(chart->spots().at(ref.index));
            }
            if (spots.empty())
                continue;
            auto *child = new AccessiblePoint(this, point, std::move(spots));
            m_points.push_back(child);
            // Registration yields the id the destructor deletes. m_points, m_ids and m_lit grow
            // together, so one index names the same point in all three.
            m_ids.push_back(QAccessible::registerAccessibleInterface(child));
            m_lit.push_back(false);
        }
        // Each spot's litChanged re-runs reportLitPoints. Using the chart widget as context ends
        // the connection when the widget goes.
        for (ChartSpot *spot : chart->spots())
            QObject::connect(spot, &ChartSpot::litChanged, chart, [this] { reportLitPoints(); });
    }

    ~AccessibleChart() override
    {
        // Deleting by id frees each AccessiblePoint, because QAccessible took ownership at
        // registration.
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    ChartView *chart() const { return static_cast<ChartView *>(widget()); }

    int childCount() const override { return int(m_points.size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Out-of-range indexes give null rather than reading past the vector.
        return index >= 0 && index < childCount() ? m_points[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto found = std::find(m_points.begin(), m_points.end(), child);
        return found == m_points.end() ? -1 : int(found - m_points.begin());
    }
    // x and y are screen coordinates. The first point in catalogue order whose spot circle
    // contains them wins.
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
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return chartName(chart()->picture());
        // Lists the names of the lit points joined by "; ", e.g. "Lit: Neck, left sole; Back, left
        // sole", or a fixed text when none is lit.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            QStringList lit;
            for (const AccessiblePoint *point : m_points) {
                if (point->isLit())
                    lit << point->text(QAccessible::Name);
            }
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
        // Compares each point's lit state with the one last reported in m_lit. Only points that
        // changed get a state event for the checked flag, then one DescriptionChanged for the
        // chart if any changed. If lighting a spot completes point 3, point 3 gets one event and
        // the chart one.
        bool changed = false;
        for (size_t i = 0; i < m_points.size(); ++i) {
            const bool lit = m_points[i]->isLit();
            if (lit == m_lit[i])
                continue;
            m_lit[i] = lit;
            changed = true;
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(m_points[i], checked);
            QAccessible::updateAccessibility(&event);
        }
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
    // Body part, then picture, e.g. "Neck, right sole".
    return Texts::tr("%1, %2").arg(bodyPart(m_point), pictureName(m_chart->chart()->picture()));
}

bool AccessiblePoint::isValid() const
{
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

QRect AccessiblePoint::rect() const
{
    const ChartView *chart = m_chart->chart();
    // Starts from a null rectangle, which the union ignores, and grows it by each spot circle in
    // chart coordinates before mapping its corner to the screen.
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
        // The circle's width is its diameter. A circle at (50,50) with width 20 has r = 10, and
        // (57,56) gives 49 + 36 = 85 <= 100, so it is covered. Zero-size circles never match.
        const QRectF circle = chart->spotCircle(spot, chart->rect());
        const QPointF offset = local - circle.center();
        const qreal r = circle.width() / 2;
        if (r > 0 && offset.x() * offset.x() + offset.y() * offset.y() <= r * r)
            return true;
    }
    return false;
}

QAccessible::State AccessiblePoint::state() const
{
    QAccessible::State s;
    // The checked flag here is the one whose changes reportLitPoints announces.
    s.invisible = !m_chart->chart()->isVisible();
    s.checkable = true;
    s.checked = isLit();
    return s;
}

// ---------------------------------------------------------------------------

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Null lets Qt fall back to its usual interfaces for non-widgets and for classes not listed.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Qt asks with the most derived class name first and then with its bases. So a LinkLabel gets
    // the link interface, while other QLabel subclasses get the plain label one.
    if (className == QLatin1String("ChartView"))
        return new AccessibleChart(static_cast<ChartView *>(widget));
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel *>(widget));
    if (className == QLatin1String("QLabel"))
        return new AccessibleLabel(static_cast<QLabel *>(widget), QAccessible::StaticText);
    if (className == QLatin1String("TitledPanel"))
        return new AccessiblePanel(static_cast<TitledPanel *>(widget));
    if (className == QLatin1String("PictureBox") || className == QLatin1String("Shape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("FarewellWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("FocusRing"))
        return new HiddenWidget(widget);
    return nullptr;
}

// ---------------------------------------------------------------------------
// Names and descriptions from the designs

struct ControlText {
    // window and control are object names matched by finishAccess; name is the untranslated text,
    // translated at use under context.
    const char *window;
    const char *control;
    const char *context; // of the text's translation
    const char *name;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated; finishAccess
// translates it with the entry's context, which must match the macro's.
constexpr ControlText kNames[] = {
    {"frmMain", "cmbDiseaseName", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Ailment")},
    {"frmMain", "cmbShiatsuList", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Goal")},
    {"frmDisplay", "txtDiseaseRelatedTo", "frmDisplay", QT_TRANSLATE_NOOP("frmDisplay", "Disease Related To")},
    {"frmDisplay", "txtEffectedArea", "frmDisplay", QT_TRANSLATE_NOOP("frmDisplay", "Affected Areas")},
    {"frmDisplay", "sstabMain", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Technique and effects")},
    {"frmDisplay", "sstabTech", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Massage techniques")},
    {"frmDisplay", "sstabEffects", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Effects of the techniques")},
    {"frmAbout", "picIcon", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Program icon")},
    {"frmFarewell", "picFarewellIcon", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Program icon")},
    // The boxes of the form are named for their field whatever they hold,
    // and show it as a hint while empty.
    {"frmFarewell", "txtName", "frmFarewell", QT_TRANSLATE_NOOP("frmFarewell", "Your Name")},
    {"frmFarewell", "txtEmail", "frmFarewell", QT_TRANSLATE_NOOP("frmFarewell", "Your Email Address")},
    {"frmFarewell", "txtFriendName", "frmFarewell", QT_TRANSLATE_NOOP("frmFarewell", "Friend's Name")},
    {"frmFarewell", "txtFriendEmail", "frmFarewell", QT_TRANSLATE_NOOP("frmFarewell", "Friend's Email Address")},
    {"frmFarewell", "txtMessage", "frmFarewell", QT_TRANSLATE_NOOP("frmFarewell", "Your Message")},
};

struct WindowText {
    const char *window;
    const char *description;
};

// Translated under "Accessibility" when the window of that object name is finished.
constexpr WindowText kWindowDescriptions[] = {
    {"frmAbout", QT_TRANSLATE_NOOP("Accessibility", "About this program")},
    {"frmFarewell", QT_TRANSLATE_NOOP("Accessibility",
                                      "Exit window: refer a friend, visit the discussion board, or exit")},
    {"frmDisplay", QT_TRANSLATE_NOOP("Accessibility", "Result window")},
};

// Pairs of window and control object names: the control takes focus when that window is finished.
constexpr std::pair<const char *, const char *> kStartFocus[] = {
    {"frmMain", "OptShiatsuSelfMassage"},
    {"frmAbout", "cmdOK"},
};

// A null panel, or any panel other than the two named, gives the text for the method choice.
QString mainWindowDescription(const QWidget *panel)
{
    const QString name = panel ? panel->objectName() : QString();
    if (name == QLatin1String("fraReflexology"))
        return Texts::tr("Main window: choose an ailment");
    if (name == QLatin1String("fraShiatsu"))
        return Texts::tr("Main window: choose a goal");
    return Texts::tr("Main window: choose Reflexology or Shiatsu Self Massage");
}

void describeMainWindow(QWidget *window)
{
    // Without the panel stack, the window gets neither a description nor Enter handling.
    auto *panels = window->findChild<QStackedWidget *>(QStringLiteral("panelStack"));
    if (!panels)
        return;
    const auto describe = [window, panels] {
        window->setAccessibleDescription(mainWindowDescription(panels->currentWidget()));
    };
    describe();

    // Each panel's default button, and where the keyboard starts on it.
    struct Panel {
        const char *panel;
        const char *defaultButton;
        const char *start;
    };
    static constexpr Panel kPanels[] = {
        {"fraMain", "cmdProceed", nullptr},
        {"fraReflexology", "cmdEffectedPart", "cmbDiseaseName"},
        {"fraShiatsu", "cmdGetMessageTechnique", "cmbShiatsuList"},
    };
    // Enter on a panel presses its default button, when both the panel and the button exist.
    for (const Panel &panel : kPanels) {
        QWidget *p = control(window, panel.panel);
        auto *b = qobject_cast<QAbstractButton *>(control(window, panel.defaultButton));
        if (p && b)
            pressOnEnter(p, b);
    }
    // Every panel switch refreshes the description, then moves the focus as described below.
    QObject::connect(panels, &QStackedWidget::currentChanged, window, [window, panels, describe] {
        describe();
        // The focus moves with the panel, onto its picker (or the chosen
        // method), when it was left on the panel that went behind.
        QWidget *shown = panels->currentWidget();
        QWidget *focus = window->focusWidget();
        // The focus stays put when no panel is shown or when it is already inside the new panel.
        if (!shown || (focus && shown->isAncestorOf(focus)))
            return;
        for (const Panel &panel : kPanels) {
            if (shown->objectName() != QLatin1String(panel.panel))
                continue;
            QWidget *start = panel.start ? control(window, panel.start) : nullptr;
            if (!start) {
                // fraMain has no start control, so the checked checkable button inside it takes
                // the focus; if several are checked, the last one found wins.
                for (auto *option : shown->findChildren<QAbstractButton *>()) {
                    if (option->isCheckable() && option->isChecked())
                        start = option;
                }
            }
            if (start)
                start->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace

bool isCoveredBySibling(const QWidget *control)
{
    // Top-level windows and widgets without a parent are never covered.
    const QWidget *container = control->parentWidget();
    if (!container || control->isWindow())
        return false;
    const QObjectList &siblings = container->children();
    // Children are stacked in list order, the last one in front.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(control)) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(container)
            && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents)
            && sibling->geometry().contains(control->geometry()))
            return true;
    }
    return false;
}

void installAccessibleInterfaces()
{
    // A function-local static runs its initialiser once, so the factory is installed once however
    // many windows call finishAccess.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void finishAccess(QWidget *window)
{
    installAccessibleInterfaces();
    ActiveWindowKeeper::install();
    const QString windowName = window->objectName();
    for (const ControlText &text : kNames) {
        if (windowName != QLatin1String(text.window))
            continue;
        if (QWidget *w = control(window, text.control)) {
            // Each entry is translated under its own context, "frmDisplay" or "frmFarewell" for
            // texts shared with those windows.
            const QString name = QCoreApplication::translate(text.context, text.name);
            w->setAccessibleName(name);
            // Line edits also show their name as the hint while empty.
            if (auto *box = qobject_cast<QLineEdit *>(w))
                box->setPlaceholderText(name);
            // A picker's accessible name is its entry on some desktops
            // (AT-SPI): there, a label tells what it picks.
            if (qobject_cast<QComboBox *>(w) && w->parentWidget()) {
                // The hidden label is the picker's buddy, and its object name is the control's
                // name plus "Name", e.g. "cmbShiatsuListName". One label is created on each run
                // for that window.
                auto *label = new QLabel(name, w->parentWidget());
                label->setObjectName(w->objectName() + QLatin1String("Name"));
                label->setBuddy(w);
                label->hide();
            }
        }
    }
    for (const WindowText &text : kWindowDescriptions) {
        if (windowName == QLatin1String(text.window))
            window->setAccessibleDescription(QCoreApplication::translate("Accessibility", text.description));
    }
    // Only the main window gets the description that follows its panels and the Enter handling.
    if (windowName == QLatin1String("frmMain"))
        describeMainWindow(window);
    // Where the keyboard starts: the chosen method, the about window's OK
    // (so that Enter closes it), not the links that come first in order.
    for (const auto &[name, start] : kStartFocus) {
        if (windowName == QLatin1String(name)) {
            if (QWidget *w = control(window, start))
                w->setFocus(Qt::OtherFocusReason);
        }
    }
    // F10 handling needs a QMainWindow; other windows skip it.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        openMenuBarWithF10(mainWindow);
    FocusRing::install(window);
}

void describeAilment(QWidget *resultWindow, const reflexology::Ailment &ailment)
{
    // e.g. "Reflexology points for " followed by the ailment's picker entry, translated under
    // "Ailments".
    resultWindow->setAccessibleDescription(
        Texts::tr("Reflexology points for %1").arg(catalogueText("Ailments", ailment.pickerEntry)));
}

void describeGoal(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal)
{
    resultWindow->setAccessibleDescription(
        Texts::tr("Shiatsu self massage for %1").arg(catalogueText("Goals", goal.caption)));
}

void describeTechnique(QWidget *resultWindow, const shiatsu::ShiatsuGoal &goal, int technique)
{
    // An out-of-range technique index leaves the window's texts as they were.
    if (technique < 0 || size_t(technique) >= goal.techniques.size())
        return;
    const shiatsu::MassageTechnique &shown = goal.techniques[size_t(technique)];
    const QString goalName = catalogueText("Goals", goal.caption);
    if (QWidget *picture = control(resultWindow, "picMassageTechnique")) {
        // Two-technique goals number the picture from 1: index 1 gives "<goal>, massage technique
        // 2". Single-technique goals are not numbered.
        picture->setAccessibleName(goal.techniques.size() > 1
                                       ? Texts::tr("%1, massage technique %2").arg(goalName).arg(technique + 1)
                                       : Texts::tr("%1, massage technique").arg(goalName));
        QStringList steps;
        for (std::string_view step : shown.steps)
            steps << catalogueText("Goals", step);
        // The steps keep their letter prefixes, so a single spaced line still separates them.
        picture->setAccessibleDescription(steps.join(QLatin1Char(' ')));
    }
    const char *circles[] = {"shpColorOne", "shpColorTwo"};
    // Names at most two circles; a technique with fewer meridians leaves the other circle's name
    // as it was.
    for (size_t i = 0; i < 2 && i < shown.meridians.size(); ++i) {
        if (QWidget *circle = control(resultWindow, circles[i])) {
            const shiatsu::Meridian &meridian = *shown.meridians[i];
            circle->setAccessibleName(Texts::tr("%1, %2 circle")
                                          .arg(catalogueText("Meridians", meridian.name),
                                               colourName(meridian.rgb)));
        }
    }
}

QString colourName(unsigned rgb)
{
    // Only these exact values have names. Any other value falls back to QColor::name, the
    // "#rrggbb" form, e.g. 0x123456 gives "#123456".
    switch (rgb) {
    case 0xFFD700:
        return Texts::tr("gold");
    case 0x87CEFA:
        return Texts::tr("light blue");
    case 0x000000:
        return Texts::tr("black");
    case 0xCD5C5C:
        return Texts::tr("red");
    case 0xCDBE70:
        return Texts::tr("khaki");
    case 0xFF69B4:
        return Texts::tr("pink");
    case 0xF8F8FF:
        return Texts::tr("white");
    case 0x191970:
        return Texts::tr("dark blue");
    default:
        break;
    }
    return QColor::fromRgb(rgb).name();
}

} // namespace ui

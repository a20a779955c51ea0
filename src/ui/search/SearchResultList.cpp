/*
 * Fills the list with a heading row for each run of results of one method, then one row per
 * result, and keeps the results so that a row can be mapped back to its result. Each row carries
 * its data in item roles: the index into the kept results (-1 for headings and the note), bold
 * marks as start and length pairs, and the detail line. The delegate reads these roles to size a
 * row at one or two lines and to draw it with the marked words bold. The search field steps
 * through rows with nextResultRow and firstResultRow, which skip rows that hold no result, and
 * sizes the popup by contentHeight.
 */
#include "ui/search/SearchResultList.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace {

// Roles start at Qt::UserRole so they never clash with Qt's own; DetailMarksRole holds a
// QList<QPoint> like NameMarksRole, its starts counted in the detail text.
enum Role {
    ResultRole = Qt::UserRole,     // index into the results; -1 for a heading or the note
    HeadingRole,                   // true for a method's heading
    NameMarksRole,                 // QList<QPoint>: start and length of each bold word
    DetailRole,                    // why it matched, one line
    DetailMarksRole,
};

// Packs each mark as a QPoint, x the start and y the length, the form the delegate reads back with
// value<QList<QPoint>>().
QVariant toVariant(const QList<search::Mark> &marks)
{
    QList<QPoint> points;
    for (const search::Mark &m : marks)
        points << QPoint(int(m.start), int(m.length));
    return QVariant::fromValue(points);
}

// The label put before a matched text in the detail line; a match in the name gets an empty
// string.
QString fieldName(search::Field field)
{
    switch (field) {
    case search::Field::Name:
        break;
    case search::Field::ReflexPoint:
        return SearchResultList::tr("Reflex point");
    case search::Field::AffectedArea:
        return SearchResultList::tr("Affected area");
    case search::Field::BodySystem:
        return SearchResultList::tr("Body system");
    case search::Field::Effect:
        return SearchResultList::tr("Effect");
    case search::Field::Step:
        return SearchResultList::tr("Step");
    }
    return {};
}

// One line of text with some words bold, cut at the right edge.
void drawMarkedLine(QPainter *painter, const QRect &rect, const QString &text, const QList<QPoint> &marks,
                    const QFont &font)
{
    // Each mark becomes a bold format range over the same characters of the text.
    QTextLayout layout(text, font);
    QList<QTextLayout::FormatRange> formats;
    for (const QPoint &mark : marks) {
        QTextLayout::FormatRange range;
        range.start = mark.x();
        range.length = mark.y();
        range.format.setFontWeight(QFont::Bold);
        formats << range;
    }
    layout.setFormats(formats);
    QTextOption option;
    // No wrapping and a line as wide as the rect keep the text on one line; the clip below cuts
    // what runs past the right edge.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(rect.width());
    layout.endLayout();
    // Saved and restored so the clip does not stay on the painter for the next line or row.
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    layout.draw(painter, rect.topLeft());
    painter->restore();
}

class ResultDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One line for a heading, the note or a result without detail, two with a detail, plus 6 for
    // the 3 pixels top and bottom that paint takes off; with a font 16 high a two-line row is 38.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int line = option.fontMetrics.height();
        const int lines = index.data(DetailRole).toString().isEmpty() ? 1 : 2;
        return {option.rect.width(), lines * line + 6};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy with its text cleared, so the style draws the frame and selection but its own
        // text never overlaps the marked lines drawn below.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const bool heading = index.data(HeadingRole).toBool();
        const bool result = index.data(ResultRole).toInt() >= 0;
        // The frame and the selection as the style draws them, without text.
        plain.text.clear();
        // Headings get a flat alternate-base fill instead of the item background, so they never
        // look selected.
        if (heading)
            painter->fillRect(option.rect, option.palette.alternateBase());
        else
            option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);

        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect inner = option.rect.adjusted(6, 3, -6, -3);
        const int line = option.fontMetrics.height();
        QFont font = option.font;
        // Headings are bold in the placeholder colour; a row with no result (the note) is italic.
        if (heading) {
            font.setBold(true);
            painter->setPen(option.palette.color(QPalette::PlaceholderText));
        } else if (!result) {
            font.setItalic(true);
        }
        // Only the first section of the display text: a result's display text holds the name, a
        // line break and the detail, and the detail is drawn separately below.
        drawMarkedLine(painter, QRect(inner.left(), inner.top(), inner.width(), line),
                       index.data(Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0),
                       index.data(NameMarksRole).value<QList<QPoint>>(), font);
        const QString detail = index.data(DetailRole).toString();
        if (!detail.isEmpty()) {
            // The detail is dimmed except in a selected row, which keeps the highlighted text
            // colour.
            if (!selected)
                painter->setPen(option.palette.color(QPalette::PlaceholderText));
            drawMarkedLine(painter, QRect(inner.left() + 12, inner.top() + line, inner.width() - 12, line),
                           detail, index.data(DetailMarksRole).value<QList<QPoint>>(), option.font);
        }
    }
};

} // namespace

SearchResultList::SearchResultList(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("lstSearchResults"));
    setAccessibleName(tr("Search results"));
    // The list never takes the focus, so the search field keeps it while the current row moves;
    // item sizes are not uniform because rows have one or two lines.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    setItemDelegate(new ResultDelegate(this));
    // Clicks on a heading or the note emit nothing, as resultAt gives nullptr for them.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int r = row(item);
        if (resultAt(r))
            emit resultClicked(r);
    });
}

void SearchResultList::showResults(const QList<search::Result> &results)
{
    // Kept before the rows are built, because resultAt maps each row's ResultRole index into this
    // list.
    m_results = results;
    clear();
    if (results.isEmpty()) {
        auto *note = new QListWidgetItem(tr("No ailment, reflex point or goal matches"), this);
        // Enabled but not selectable, so the note can never become the current result.
        note->setFlags(Qt::ItemIsEnabled);
        note->setData(ResultRole, -1);
        return;
    }
    for (qsizetype i = 0; i < results.size(); ++i) {
        const search::Result &result = results[i];
        // A heading starts each run of results of one method; results that alternate between
        // methods would get a heading at every change.
        if (i == 0 || results[i - 1].method != result.method) {
            const QString heading = result.method == search::Method::Reflexology ? tr("Reflexology") : tr("Shiatsu");
            auto *item = new QListWidgetItem(heading, this);
            item->setFlags(Qt::ItemIsEnabled);
            item->setData(ResultRole, -1);
            item->setData(HeadingRole, true);
        }
        // Why it matched: the texts other than the name, each after the
        // name of its kind, with the marks moved along.
        QString detail;
        QList<search::Mark> detailMarks;
        for (const search::MatchedText &reason : result.reasons) {
            // Each mark is shifted by the detail's length once the label is added: after a first
            // label "Step: " (6 characters), a mark at 2 in the cut text lands at 8.
            const search::MatchedText cut = search::excerpt(reason, 48);
            if (!detail.isEmpty())
                detail += QStringLiteral("  \u00B7  ");
            detail += fieldName(cut.field) + QStringLiteral(": ");
            for (const search::Mark &mark : cut.marks)
                detailMarks << search::Mark{detail.size() + mark.start, mark.length};
            detail += cut.text;
        }
        // The display text joins name and detail with a line break; the delegate takes the name
        // from its first section.
        auto *item = new QListWidgetItem(detail.isEmpty() ? result.name : result.name + QLatin1Char('\n') + detail, this);
        item->setData(ResultRole, int(i));
        item->setData(NameMarksRole, toVariant(result.nameMarks));
        item->setData(DetailRole, detail);
        item->setData(DetailMarksRole, toVariant(detailMarks));
        // Screen readers get name and detail on one line, joined by a colon.
        item->setData(Qt::AccessibleTextRole, detail.isEmpty() ? result.name : result.name + QStringLiteral(": ") + detail);
    }
}

const search::Result *SearchResultList::resultAt(int row) const
{
    const QListWidgetItem *it = item(row);
    const int index = it ? it->data(ResultRole).toInt() : -1;
    // Headings and the note store -1, and any index outside the kept results also gives nullptr.
    return index >= 0 && index < m_results.size() ? &m_results[index] : nullptr;
}

int SearchResultList::nextResultRow(int step) const
{
    // Starts one step from the current row (row 0 when there is none and the step is 1) and skips
    // headings; with rows heading, result, result, heading, result and the current row 2, step 1
    // skips 3 and returns 4.
    for (int r = currentRow() + step; r >= 0 && r < count(); r += step) {
        if (resultAt(r))
            return r;
    }
    // At either end the current row stays, so Up on the first result does not move.
    return currentRow();
}

int SearchResultList::firstResultRow() const
{
    for (int r = 0; r < count(); ++r) {
        if (resultAt(r))
            return r;
    }
    return -1;
}

int SearchResultList::contentHeight() const
{
    // The frame on both sides plus every row's own height, since rows differ; the field caps this
    // by the room left in the window.
    int height = 2 * frameWidth();
    for (int r = 0; r < count(); ++r)
        height += sizeHintForRow(r);
    return height;
}

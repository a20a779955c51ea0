/*
 * Lays out a one-page sheet for either a reflexology ailment or a shiatsu goal, and draws it to a
 * printer, to a PDF file, or only measures it. The constructor that is used sets either m_ailment
 * or m_goal, and draw dispatches on m_ailment. All layout goes through Pen: with a null painter it
 * only measures, so the same code yields heights for fitting and chart rectangles for chartPlaces.
 * paint measures first, lowering textScale in 0.05 steps until the sheet fits or the scale reaches
 * its floor, and then draws once with the painter. Lengths are device pixels, and pen.pt converts
 * typographic points at the device's logical DPI.
 */
#include "ui/print/TreatmentSheet.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/artwork/Artwork.h"
#include "ui/design/ApplicationTitle.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

using reflexology::ChartPicture;

namespace {

// The position in this array matters: the first three are the foot chart's pictures from left to
// right, and the fourth is the hand chart. drawReflexology indexes kPictures and charts by that
// position.
constexpr std::array<ChartPicture, 4> kPictures{ChartPicture::RightSole, ChartPicture::LeftSole,
                                                ChartPicture::FootSides, ChartPicture::Hands};
// The gap between the foot chart's pictures, as on screen.
constexpr qreal kPictureGap = 2;

QColor ink()
{
    return QColor(0x20, 0x20, 0x20);
}

QColor heading()
{
    return QColor(0, 64, 0); // the dark green of the result window's panel titles
}

} // namespace

// Where and at what scale the sheet is drawn; without a painter only measured.
struct TreatmentSheet::Pen {
    // A null painter makes every Pen call measure only; the device still supplies the font
    // metrics.
    QPainter *painter;
    QPaintDevice *device;
    qreal pt;          // device pixels per typographic point
    qreal textScale;   // 1, or less where a long text must still fit

    QFont font(qreal points, bool bold = false, bool italic = false) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Every font passes through textScale, so shrinking in paint shrinks all of the text at
        // once.
        f.setPointSizeF(points * textScale);
        f.setBold(bold);
        f.setItalic(italic);
        // No ligatures: "fl" stays two letters for search and copy in a PDF.
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }

    // Wrapped text in `width` from `topLeft`; returns its height.
    qreal text(QPointF topLeft, qreal width, const QString &text, const QFont &f,
               const QColor &colour, int flags = Qt::AlignLeft) const
    {
        const QFontMetricsF metrics(f, device);
        const QRectF box(topLeft, QSizeF(width, 1e7));
        // The box is 1e7 tall so that only the width wraps the text. The used height is returned
        // whether or not the text is drawn, which keeps the measuring pass and the drawing pass in
        // step.
        const QRectF used = metrics.boundingRect(box, flags | Qt::TextWordWrap, text);
        if (painter) {
            painter->setFont(f);
            painter->setPen(colour);
            painter->drawText(QRectF(topLeft, QSizeF(width, used.height())), flags | Qt::TextWordWrap, text);
        }
        return used.height();
    }

    void rule(QPointF from, QPointF to, const QColor &colour, qreal widthPoints) const
    {
        if (!painter)
            return;
        // Line width is given in points and converted to device pixels through pt.
        painter->setPen(QPen(colour, widthPoints * pt));
        painter->drawLine(from, to);
    }

    // A disc with a number in it, as the legend shows a point.
    void disc(QPointF centre, qreal diameter, const QColor &colour, const QString &number) const
    {
        if (!painter)
            return;
        // save and restore keep the antialiasing, the brush and the empty pen from leaking into
        // later drawing.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        const QRectF circle(centre - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
        painter->drawEllipse(circle);
        if (!number.isEmpty()) {
            painter->setFont(font(7.5, true));
            // A dark number goes on a light disc. Example: colour (0xe0, 0x7b, 0x00) has HSL
            // lightness (224 + 0) / 2 = 112, which is not above 150, so its number is white.
            painter->setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
            painter->drawText(circle, Qt::AlignCenter, number);
        }
        painter->restore();
    }
};

TreatmentSheet::TreatmentSheet(const reflexology::Ailment &ailment, QDate date)
    : m_ailment(&ailment)
    , m_date(date)
    , m_title(catalogueText("Ailments", ailment.pickerEntry))
{
    // Each point lights its spots in its own colour; a spot two points share
    // keeps the colour of the first.
    const auto points = reflexology::labelPoints(ailment);
    // Example: if points 0 and 2 both list spot 5 of RightSole, the spot gets pointColour(0) and
    // point 2's entry is skipped. A null entry is skipped but n still advances, so a colour stays
    // tied to its position n.
    for (size_t n = 0; n < points.size(); ++n) {
        if (!points[n])
            continue;
        for (const reflexology::SpotRef &ref : reflexology::spotsOf(*points[n])) {
            // m_lit is indexed by the ChartPicture value, one list of lit spots for each picture.
            QList<LitSpot> &lit = m_lit[size_t(ref.picture)];
            const bool litBefore = std::any_of(lit.cbegin(), lit.cend(),
                                               [&ref](const LitSpot &spot) { return spot.index == ref.index; });
            if (!litBefore)
                lit.append({ref.index, pointColour(int(n))});
        }
    }
    // Drawn in the order of the chart's layout, as on screen.
    for (QList<LitSpot> &lit : m_lit)
        std::sort(lit.begin(), lit.end(), [](const LitSpot &a, const LitSpot &b) { return a.index < b.index; });
}

TreatmentSheet::TreatmentSheet(const shiatsu::ShiatsuGoal &goal, QDate date)
    : m_goal(&goal)
    , m_date(date)
    , m_title(catalogueText("Goals", goal.caption))
{
}

TreatmentSheet::~TreatmentSheet() = default;

QColor TreatmentSheet::pointColour(int index)
{
    // Eight colours far from each other and from the charts' own tints; red
    // stays the colour of the screen.
    static const std::array<QColor, 8> colours{
        QColor(0x1f, 0x4e, 0xd8), QColor(0xe0, 0x7b, 0x00), QColor(0x0a, 0x8a, 0x2e),
        QColor(0x8e, 0x2b, 0xc4), QColor(0x00, 0x9c, 0xb0), QColor(0xc8, 0x1e, 0x8c),
        QColor(0x6b, 0x4a, 0x12), QColor(0x5a, 0x5a, 0x5a)};
    // The colours wrap around, so index 9 gets the same colour as index 1.
    return colours[size_t(index) % colours.size()];
}

QPageLayout TreatmentSheet::pageLayout(const QLocale &locale)
{
    // Letter where the US customary units rule and in the Americas that
    // follow them; A4 everywhere else.
    static const QList<QLocale::Territory> letter{
        QLocale::Canada,     QLocale::Mexico,     QLocale::Philippines, QLocale::Chile,
        QLocale::Colombia,   QLocale::Venezuela,  QLocale::PuertoRico,  QLocale::Guatemala,
        QLocale::CostaRica,  QLocale::Panama,     QLocale::DominicanRepublic,
        QLocale::ElSalvador, QLocale::Nicaragua};
    // A US measurement system, or any listed territory, selects Letter; every other locale gets
    // A4, in each case with 15 mm margins all round.
    const bool useLetter = locale.measurementSystem() == QLocale::ImperialUSSystem
                           || letter.contains(locale.territory());
    return QPageLayout(QPageSize(useLetter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void TreatmentSheet::paint(QPainter &painter, const QRectF &page) const
{
    QPaintDevice *device = painter.device();
    // Example: at 300 dpi, pt is 300 / 72, about 4.17 device pixels per point.
    const qreal pt = device->logicalDpiY() / 72.0;
    Pen pen{nullptr, device, pt, 1.0};
    // A long shiatsu text shrinks until the sheet fits its page.
    while (pen.textScale > 0.55 && draw(pen, page, nullptr) > page.height())
        pen.textScale -= 0.05;
    // The second pass draws for real at the scale that was found, and save and restore leave the
    // caller's painter as it was.
    pen.painter = &painter;
    painter.save();
    draw(pen, page, nullptr);
    painter.restore();
}

QList<std::pair<ChartPicture, QRectF>> TreatmentSheet::chartPlaces(QPaintDevice *device,
                                                                   const QRectF &page) const
{
    QList<std::pair<ChartPicture, QRectF>> places;
    // This is a measuring pass at full scale that only collects the chart rectangles; a shiatsu
    // sheet adds none, because drawShiatsu takes no list.
    draw(Pen{nullptr, device, device->logicalDpiY() / 72.0, 1.0}, page, &places);
    return places;
}

qreal TreatmentSheet::draw(const Pen &pen, const QRectF &page,
                           QList<std::pair<ChartPicture, QRectF>> *places) const
{
    if (m_ailment)
        return drawReflexology(pen, page, places);
    return drawShiatsu(pen, page);
}

qreal TreatmentSheet::drawHeader(const Pen &pen, const QRectF &page, const QString &kind) const
{
    const qreal pt = pen.pt;
    const QFont small = pen.font(8.5);
    // The date uses the default locale's long format and is right-aligned on the same line as the
    // title; only the title's height moves y down.
    const QString date = QLocale().toString(m_date, QLocale::LongFormat);
    const qreal h = pen.text(page.topLeft(), page.width(), ui::applicationTitle(), small, ink());
    pen.text(page.topLeft(), page.width(), date, small, ink(), Qt::AlignRight);
    qreal y = page.top() + h + 3 * pt;
    pen.rule({page.left(), y}, {page.right(), y}, heading(), 0.8);
    y += 8 * pt;
    y += pen.text({page.left(), y}, page.width(), m_title, pen.font(18, true), ink());
    y += pen.text({page.left(), y}, page.width(), kind, pen.font(10, false, true), heading());
    // Returns the header's height measured from the page top, including 8 pt of space below it.
    return y + 8 * pt - page.top();
}

qreal TreatmentSheet::drawReflexology(const Pen &pen, const QRectF &page,
                                      QList<std::pair<ChartPicture, QRectF>> *places) const
{
    const qreal pt = pen.pt;
    const reflexology::Ailment &ailment = *m_ailment;
    qreal y = page.top() + drawHeader(pen, page, tr("Reflexology sheet"));

    const QFont label = pen.font(10, true);
    const QFont body = pen.font(10);
    // Labels sit in a 100 pt column, with their values wrapped in the width to the right of it.
    const qreal labelWidth = 100 * pt;
    pen.text({page.left(), y}, labelWidth, tr("Body system:"), label, heading());
    y += pen.text({page.left() + labelWidth, y}, page.width() - labelWidth,
                  catalogueText("Ailments", ailment.bodySystem), body, ink());
    y += 4 * pt;
    pen.text({page.left(), y}, labelWidth, tr("Affected areas:"), label, heading());
    y += pen.text({page.left() + labelWidth, y}, page.width() - labelWidth,
                  catalogueLines("Ailments", ailment.affectedAreas, QLatin1String("\n")), body, ink());
    y += 10 * pt;

    // The legend in a column at the right, the charts at the left.
    const qreal legendWidth = std::min(150 * pt, page.width() * 0.3);
    const qreal legendLeft = page.right() - legendWidth;
    qreal legendY = y;
    legendY += pen.text({legendLeft, legendY}, legendWidth, tr("Reflex points"), pen.font(11, true), heading());
    legendY += 4 * pt;
    const qreal discSize = 13 * pt;
    for (size_t i = 0; i < ailment.reflexPoints.size(); ++i) {
        const QString caption = catalogueText("ReflexPoints", ailment.reflexPoints[i]);
        const qreal textLeft = legendLeft + discSize + 6 * pt;
        const qreal h = pen.text({textLeft, legendY}, legendLeft + legendWidth - textLeft,
                                 caption, body, ink());
        // The disc is centred on a short caption; for a caption of several lines it sits at 0.6 of
        // its own size, near the first line. Example: with a 13 pt disc and a 40 pt caption, the
        // centre is min(40, 15.6) / 2 = 7.8 pt below the row top.
        pen.disc({legendLeft + discSize / 2, legendY + std::min(h, discSize * 1.2) / 2}, discSize,
                 pointColour(int(i)), QString::number(i + 1));
        // Each row advances by the taller of its text and its disc, plus 6 pt.
        legendY += std::max(h, discSize) + 6 * pt;
    }

    // The charts take what the notes leave: at least four ruled lines.
    const qreal lineSpacing = 22 * pt;
    const QFont chartTitle = pen.font(11, true);
    const qreal titleHeight = QFontMetricsF(chartTitle, pen.device).height() + 3 * pt;
    const qreal notesHeight = titleHeight + 4 * lineSpacing;
    const std::array<ChartPainter, 4> charts{ChartPainter(kPictures[0]), ChartPainter(kPictures[1]),
                                             ChartPainter(kPictures[2]), ChartPainter(kPictures[3])};
    const ChartPainter::Style printed{ChartPainter::OrganAreas::Solid, QColor()};
    const QSizeF footBox(charts[0].boxSize().width() + charts[1].boxSize().width()
                             + charts[2].boxSize().width() + 2 * kPictureGap,
                         charts[0].boxSize().height());
    const QSizeF handBox = charts[3].boxSize();
    // The foot row and the hand chart are drawn at the same width, so their total height is width
    // times the sum of their height-to-width ratios.
    const qreal heightPerWidth = footBox.height() / footBox.width() + handBox.height() / handBox.width();
    // The space for the charts leaves room for the notes title and four ruled lines, for both
    // chart titles, and for the 8 pt gaps after each chart.
    const qreal chartSpace = page.bottom() - y - notesHeight - 2 * titleHeight - 16 * pt;
    // The width is limited both by the legend column, with a 12 pt gap, and by the height
    // available. Example: with 600 px of space and a ratio sum of 1.2, the width is at most 500
    // px.
    const qreal width = std::min(legendLeft - 12 * pt - page.left(), chartSpace / heightPerWidth);
    const qreal unit = width / footBox.width(); // device pixels per chart pixel

    y += pen.text({page.left(), y}, width, tr("Foot chart"), chartTitle, heading()) + 3 * pt;
    qreal x = page.left();
    for (size_t i = 0; i < 3; ++i) {
        // Each foot picture keeps its own width in chart pixels but takes the height of the first
        // picture.
        const QRectF target(x, y, charts[i].boxSize().width() * unit, footBox.height() * unit);
        if (places)
            places->append({kPictures[i], target});
        if (pen.painter)
            charts[i].paint(*pen.painter, target, m_lit[size_t(kPictures[i])], printed);
        x += target.width() + kPictureGap * unit;
    }
    y += footBox.height() * unit + 8 * pt;
    const qreal handUnit = width / handBox.width();
    y += pen.text({page.left(), y}, width, tr("Hand chart"), chartTitle, heading()) + 3 * pt;
    // handUnit stretches the hand chart to the same device width as the whole foot row.
    const QRectF handTarget(page.left(), y, width, handBox.height() * handUnit);
    if (places)
        places->append({ChartPicture::Hands, handTarget});
    if (pen.painter)
        charts[3].paint(*pen.painter, handTarget, m_lit[size_t(ChartPicture::Hands)], printed);
    // The notes start below whichever is lower, the hand chart or the legend.
    y = std::max(y + handTarget.height(), legendY) + 8 * pt;

    // Notes, ruled to the foot of the page.
    y += pen.text({page.left(), y}, page.width(), tr("Notes"), chartTitle, heading());
    // The rules begin one line spacing below the Notes title and continue down to the page bottom.
    for (qreal line = y + lineSpacing; line <= page.bottom(); line += lineSpacing)
        pen.rule({page.left(), line}, {page.right(), line}, QColor(0xa0, 0xa0, 0xa0), 0.5);
    // The result is at least the page height; it is larger only when fewer than four lines fit,
    // which makes paint shrink the text.
    return std::max(y + 4 * lineSpacing, page.bottom()) - page.top();
}

qreal TreatmentSheet::drawShiatsu(const Pen &pen, const QRectF &page) const
{
    const qreal pt = pen.pt;
    const shiatsu::ShiatsuGoal &goal = *m_goal;
    qreal y = page.top() + drawHeader(pen, page, tr("Shiatsu self massage sheet"));
    const QFont title = pen.font(12, true);
    const QFont label = pen.font(10, true);
    const QFont body = pen.font(10);
    // The picture column takes 34% of the width at the right, and the text column takes the rest
    // less a 14 pt gap.
    const qreal pictureWidth = page.width() * 0.34;
    const qreal textWidth = page.width() - pictureWidth - 14 * pt;
    const qreal pictureLeft = page.right() - pictureWidth;

    for (size_t t = 0; t < goal.techniques.size(); ++t) {
        const shiatsu::MassageTechnique &technique = goal.techniques[t];
        // Techniques are numbered only when the goal has more than one.
        const QString name = goal.techniques.size() > 1 ? tr("Massage technique %1").arg(t + 1)
                                                        : tr("Massage technique");
        y += pen.text({page.left(), y}, page.width(), name, title, heading()) + 4 * pt;
        const qreal top = y;

        // The steps and the effects at the left.
        qreal textY = top;
        for (std::string_view step : technique.steps)
            textY += pen.text({page.left(), textY}, textWidth, catalogueText("Goals", step), body, ink()) + 3 * pt;
        textY += 5 * pt;
        textY += pen.text({page.left(), textY}, textWidth, tr("Effects"), label, heading()) + 2 * pt;
        for (std::string_view effect : technique.effects)
            textY += pen.text({page.left(), textY}, textWidth, catalogueText("Goals", effect), body, ink()) + 3 * pt;

        // The picture and the meridians at the right.
        const QStringList layers = artwork::techniqueLayers(technique.picture);
        const QSizeF natural = artwork::naturalSize(layers);
        qreal pictureY = top;
        // When there is no picture (an empty natural size), nothing is drawn here and the
        // meridians start at the technique's top.
        if (!natural.isEmpty()) {
            // The picture also scales with textScale, so shrinking helps fit; its height follows
            // the natural aspect ratio.
            const qreal w = pictureWidth * pen.textScale;
            const QRectF target(pictureLeft, top, w, w * natural.height() / natural.width());
            if (pen.painter) {
                pen.painter->save();
                // Clip, translate and scale map the artwork's natural coordinates onto target, and
                // the restore call undoes all three.
                pen.painter->setClipRect(target, Qt::IntersectClip);
                pen.painter->translate(target.topLeft());
                pen.painter->scale(target.width() / natural.width(), target.height() / natural.height());
                artwork::render(*pen.painter, layers);
                pen.painter->restore();
            }
            pictureY += target.height() + 10 * pt;
        }
        if (!technique.meridians.empty()) {
            pictureY += pen.text({pictureLeft, pictureY}, pictureWidth, tr("Meridians"), label, heading()) + 2 * pt;
            // Meridian discs scale with the text; each takes the meridian's own colour and has no
            // number.
            const qreal discSize = 11 * pt * pen.textScale;
            for (const shiatsu::Meridian *meridian : technique.meridians) {
                const qreal h = pen.text({pictureLeft + discSize + 6 * pt, pictureY},
                                         pictureWidth - discSize - 6 * pt,
                                         catalogueText("Meridians", meridian->name), body, ink());
                pen.disc({pictureLeft + discSize / 2, pictureY + h / 2}, discSize,
                         QColor::fromRgb(meridian->rgb), QString());
                pictureY += std::max(h, discSize) + 4 * pt;
            }
        }
        // The next technique starts 10 pt below whichever column ended lower.
        y = std::max(textY, pictureY) + 10 * pt;
    }
    // Unlike the reflexology layout, this height can exceed the page, and paint's loop relies on
    // that to shrink the text.
    return y - page.top();
}

void TreatmentSheet::print(QPrinter *printer) const
{
    QPainter painter(printer);
    // A painter that fails to start on the printer prints nothing and gives no error.
    if (!painter.isActive())
        return;
    // The page rectangle is the printable area in printer pixels, starting at the painter's
    // origin.
    const QRectF page(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    paint(painter, page);
}

bool TreatmentSheet::exportPdf(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed export
    // leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        // This inner scope destroys the painter and then the writer, which finishes the PDF data
        // before the file is checked and committed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        // The page size follows the default locale, as in pageLayout.
        writer.setPageLayout(pageLayout(QLocale()));
        writer.setTitle(m_title);
        writer.setCreator(ui::applicationTitle());
        QPainter painter(&writer);
        if (!painter.isActive()) {
            *error = tr("The PDF file could not be started.");
            // cancelWriting discards the temporary file, so nothing is written at path.
            file.cancelWriting();
            return false;
        }
        // The page rectangle is the printable area at the PDF resolution, measured from the
        // writer's page layout.
        const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kPdfResolution).size());
        paint(painter, page);
    }
    // A write error or a failed commit reports the file's error string and returns false.
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

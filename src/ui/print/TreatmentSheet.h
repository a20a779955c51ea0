#pragma once

#include "reflexology/ChartLayout.h"
#include "ui/chart/ChartPainter.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <array>

class QLocale;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct ShiatsuGoal;
}

// A one-page sheet of a result to take home, for a printer or a PDF file.
//
// A reflexology sheet holds the ailment, its body system, the affected
// areas, the reflex points as a numbered legend, the foot chart and the hand
// chart with every spot of the ailment lit - each point's spots in the
// colour of its legend entry - and ruled space for notes. A shiatsu sheet
// holds the goal and, per technique, its steps, effects, picture and
// meridians. Both carry the program's name and version and the date.
//
// Texts are drawn as text and charts and pictures as vectors (the charts by
// the ChartPainter the screen uses), so a PDF stays sharp, small and
// searchable.
class TreatmentSheet
{
    Q_DECLARE_TR_FUNCTIONS(TreatmentSheet)

public:
    TreatmentSheet(const reflexology::Ailment &ailment, QDate date);
    TreatmentSheet(const shiatsu::ShiatsuGoal &goal, QDate date);
    ~TreatmentSheet();

    // The ailment or the goal, as its picker shows it.
    QString title() const { return m_title; }

    // The colour of the spots and the legend entry of the point at this
    // place (0-based) among the ailment's reflex points.
    static QColor pointColour(int index);

    // Draws the sheet to fill `page`, in the painter's device pixels.
    void paint(QPainter &painter, const QRectF &page) const;
    // Where each chart picture lies when the sheet fills `page` on `device`;
    // none on a shiatsu sheet.
    QList<std::pair<reflexology::ChartPicture, QRectF>> chartPlaces(QPaintDevice *device,
                                                                    const QRectF &page) const;

    // Draws the sheet on the printer's page.
    void print(QPrinter *printer) const;
    // Writes the sheet as a one-page PDF file, whole or not at all: a
    // temporary file in the same folder takes the place of `path` once it
    // is complete. On failure `error` says why.
    bool exportPdf(const QString &path, QString *error) const;

    // A4 or Letter, as is usual where the locale is, with margins.
    static QPageLayout pageLayout(const QLocale &locale);
    // The resolution of exported PDF files, in dots per inch.
    static constexpr int kPdfResolution = 300;

private:
    struct Pen;
    // Lays the sheet out on `page` and, with a painter, draws it. Returns
    // the height used; the charts' places go to `places`.
    qreal draw(const Pen &pen, const QRectF &page,
               QList<std::pair<reflexology::ChartPicture, QRectF>> *places) const;
    qreal drawHeader(const Pen &pen, const QRectF &page, const QString &kind) const;
    qreal drawReflexology(const Pen &pen, const QRectF &page,
                          QList<std::pair<reflexology::ChartPicture, QRectF>> *places) const;
    qreal drawShiatsu(const Pen &pen, const QRectF &page) const;

    const reflexology::Ailment *m_ailment = nullptr;
    const shiatsu::ShiatsuGoal *m_goal = nullptr;
    QDate m_date;
    QString m_title;
    // The spots lit on each chart picture (in ChartPicture order), in the
    // colours of their points.
    std::array<QList<LitSpot>, 4> m_lit;
};

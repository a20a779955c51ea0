#pragma once

#include "ui/chart/ChartPainter.h"

#include <QList>
#include <QWidget>

class ChartSpot;

namespace reflexology {
struct ReflexPoint;
}

// One chart picture in a window (see ChartPainter.h for how the charts fit
// together): its reflex spots, dark until lit, drawn by the picture's
// ChartPainter. Spots light by reflex point: lightReflexPoint() lights the
// point's spots that lie on this picture, clearReflexSpots() darkens them
// all.
class ChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(reflexology::ChartPicture picture READ picture WRITE setPicture)

public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    reflexology::ChartPicture picture() const { return m_painter.picture(); }
    // Takes this picture's artwork and spots (all dark).
    void setPicture(reflexology::ChartPicture picture);
    const ChartPainter &chartPainter() const { return m_painter; }

    // In layout order: a spot's place in the list is its index among the
    // picture's spots.
    const QList<ChartSpot *> &spots() const { return m_spots; }
    // The lit spots as the painter takes them.
    QList<LitSpot> litSpots() const;

    // The spot whose circle holds this point of the widget, lit or not;
    // nullptr where there is none.
    ChartSpot *spotAt(const QPointF &position) const;
    // The spot of the zone under this point (ChartPainter::zoneAt); nullptr
    // in the open.
    ChartSpot *zoneAt(const QPointF &position) const;
    // Where the circle of a spot lies when the box fills `target`.
    QRectF spotCircle(const ChartSpot *spot, const QRectF &target) const;

    // A ring inside every lit spot, in this colour (High Contrast); none
    // while invalid.
    void setSpotOutline(const QColor &outline);
    // How the view draws: organ areas see-through, with its outline.
    ChartPainter::Style style() const { return m_style; }
    // Draws the view as it shows on screen, with its lit spots, so that the
    // box fills `target`.
    void paint(QPainter &painter, const QRectF &target) const;

    QSize sizeHint() const override;

signals:
    // A click of the left button on a spot or its zone (see zoneAt); `spot`
    // is nullptr for a click in the open.
    void spotClicked(ChartSpot *spot, QPoint position);
    // A spot went on or off.
    void spotLitChanged(ChartSpot *spot);

public slots:
    void lightReflexPoint(const reflexology::ReflexPoint &point);
    void clearReflexSpots();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void spotChanged(ChartSpot *spot);

    ChartPainter m_painter{reflexology::ChartPicture::Hands};
    ChartPainter::Style m_style;
    QList<ChartSpot *> m_spots;
};

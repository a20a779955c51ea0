#pragma once

// What an area of a chart is for: clicking a spot or its zone on a chart
// names its reflex point in a card beside the click and lists every ailment
// whose reflex points include it. Choosing an ailment (click, or Enter on
// the list) hands it upward; the card does not know who shows it.
//
// The card lies over the window, inside the area it is given, so that the
// designed controls stay as they are; it goes away with a click in the open
// or when its chart goes to the back.

#include <QFrame>

class ChartSpot;
class QLabel;
class QListWidget;

class ChartPointCard : public QFrame
{
    Q_OBJECT

public:
    explicit ChartPointCard(QWidget *window);

    // Names the points of `spot` and lists their ailments, beside `where`
    // (window coordinates) and inside `area`; hides the card for a spot of
    // no point or none.
    void showFor(const ChartSpot *spot, QPoint where, const QRect &area);

signals:
    void ailmentChosen(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void choose(int row);

    QLabel *m_point;
    QLabel *m_heading;
    QListWidget *m_ailments;
    QList<int> m_positions; // picker positions, one per row
};

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ChartZoomWindow;
}
class ChartPointCard;
class ChartView;
class ChartZoomCanvas;
class SettingsStore;
class QListWidgetItem;

// A window of its own for reading a chart up close: the chart page in front
// of the result window, as large as the window allows and zoomable, beside
// the list of the ailment's reflex points. Resting on or selecting a point
// asks for its spots to light (reflexPointEntered); the spots are the result
// window's own, so lighting shows in both windows at once.
//
// The window belongs to the result window and goes with it. It remembers
// its size and place in the settings store.
class ChartZoomWindow : public QWidget
{
    Q_OBJECT

public:
    // One reflex point of the list: the number of the result window's label
    // that shows it, and its caption.
    struct Point {
        int labelNumber;
        QString caption;
    };

    explicit ChartZoomWindow(SettingsStore &settings, QWidget *parent = nullptr);
    ~ChartZoomWindow() override;

    // The page to show: its title and its pictures, left to right.
    void showPage(const QString &title, const QList<ChartView *> &charts);
    void setReflexPoints(const QList<Point> &points);

    ChartZoomCanvas *canvas() const;

signals:
    // Label `number`'s point should light, alone.
    void reflexPointEntered(int number);
    void reflexSpotsCleared();
    // An ailment chosen on the card of a clicked chart point (its picker
    // position).
    void ailmentChosen(int position);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lightItem(QListWidgetItem *item);

    const std::unique_ptr<Ui::ChartZoomWindow> m_ui;
    SettingsStore &m_settings;
    QListWidgetItem *m_litItem = nullptr;
    ChartPointCard *m_pointCard;
    bool m_placed = false;
};

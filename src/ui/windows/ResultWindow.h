#pragma once

#include "reflexology/SpotCatalogue.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

namespace Ui {
class ResultWindow;
}
namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct MassageTechnique;
struct ShiatsuGoal;
}
struct Services;
class ChartPointCard;
class ChartSpot;
class ChartView;
class ChartZoomWindow;
class ReflexPointList;
class LinkLabel;
class QAction;
class QFrame;
class QLabel;
class QPrinter;
class TitledPanel;
class TreatmentSheet;

// The result window: the reflexology result (reflex points, foot and hand
// charts) and the shiatsu result (technique tabs, picture, meridians), two
// panels in one place with one of them in front. It is made hidden, in its
// design state, and shows one ailment or one goal for its whole life.
//
// Resting the pointer on a reflex-point label lights that point's spots on
// both charts; moving on over the window's background, the banner band, the
// reflex-point panel, a chart panel, or the charts of the left sole, the
// foot's sides and the hands clears them. Everything else (the right sole's
// chart among them) keeps them lit.
//
// Clicking a chart names the reflex point there and lists its ailments
// (ChartPointCard); the search field in the menu bar's corner finds any
// ailment or goal. Either hands the chosen entry upward, to be shown as a
// lookup shows it.
//
// The chart in front opens large in a zoom window (File, Zoom Chart, or a
// double-click on a chart) that lights the same spots. The File menu also
// prints the result, or saves it as a PDF file, as a one-page sheet
// (TreatmentSheet).
class ResultWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ResultWindow(Services &services, QWidget *parent = nullptr);
    ~ResultWindow() override;

    // Writes the ailment's body system, affected areas and reflex points,
    // hides the labels of points the hand chart cannot show, and brings the
    // reflexology result to the front.
    void showAilment(const reflexology::Ailment &ailment);
    // Writes the goal's technique (or two, on tabs), its effects, picture
    // and meridians, and brings the shiatsu result to the front.
    void showGoal(const shiatsu::ShiatsuGoal &goal);
    // Checks the View > Language entry of this choice ("en", ..., "system").
    void showLanguageChoice(const QString &choice);

signals:
    void backRequested();
    // The user closed the window (close box or Exit).
    void closedByUser();
    // The user picked a language in View > Language.
    void languageChosen(const QString &choice);
    // An ailment or a goal chosen from the search or from a chart, to be
    // shown in this window's place.
    void ailmentChosen(const reflexology::Ailment &ailment);
    void goalChosen(const shiatsu::ShiatsuGoal &goal);

public slots:
    // Brings a chart to the front. Labels of points without a hand spot are
    // shown with the foot chart and hidden with the hand chart.
    void showFootChart();
    void showHandChart();
    // Lights the spots of the point that reflex-point label `number` (1 to 8)
    // shows, on both charts; spots lit before stay lit.
    void lightReflexPoint(int number);
    void clearReflexSpots();

    // The chart in front, large, in a window of its own.
    void openChartZoom();
    // The result as a sheet: on a printer the user chooses, in a preview, in
    // a PDF file the user names.
    void printSheet();
    void previewSheet();
    void exportSheetAsPdf();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void watchPointerMoves();
    void showLabelsOfPointsWithoutHandSpots(bool visible);
    void showTechniqueOfTab(int tab);
    void showPictureAndMeridians(const shiatsu::MassageTechnique &technique);
    // Names the technique picture and meridian circles for technique 0 or 1
    // of the goal shown.
    void describeTechnique(int technique);
    void writeAilmentTexts();
    void writeGoalTexts();
    void writeMeridianNames();
    void retranslate();
    void findAreaOfChart(ChartView *chart, ChartSpot *spot, QPoint position);
    void addSearchAndChartLookup();
    void showChartInFrontZoomed();
    // The sheet of the result in front; none before a lookup.
    std::unique_ptr<TreatmentSheet> sheet() const;
    void paintSheet(QPrinter *printer);

    // Designed controls whose design names say little of what they are.
    ChartView *rightSoleChart() const;
    ChartView *leftSoleChart() const;
    ChartView *footSidesChart() const;
    ChartView *handChart() const;
    QFrame *bannerBand() const;
    TitledPanel *reflexPointPanel() const;
    LinkLabel *discussionBoardLink() const;
    QAction *makeMoneyOnlineEntry() const;

    Services &m_services;
    const std::unique_ptr<Ui::ResultWindow> m_ui;
    std::array<QLabel *, reflexology::kReflexPointLabelCount> m_labels{};
    // The point each label shows; nullptr where it shows none.
    std::array<const reflexology::ReflexPoint *, reflexology::kReflexPointLabelCount> m_labelPoints{};
    std::array<ChartView *, 4> m_charts{};
    // The record shown (one of them at most), kept so that its texts can be
    // written again in another language.
    const reflexology::Ailment *m_ailment = nullptr;
    // The goal shown; its techniques follow the technique and effects tabs.
    const shiatsu::ShiatsuGoal *m_goal = nullptr;
    // The technique whose picture and meridians are shown.
    const shiatsu::MassageTechnique *m_technique = nullptr;
    ReflexPointList *m_pointList = nullptr; // the labels by keyboard
    ChartPointCard *m_pointCard = nullptr;
    QPointer<ChartZoomWindow> m_zoom;
};

#pragma once

#include "ui_frmDisplay.h"

#include <QMainWindow>

#include <array>

class Navigator;
class ChartSpot;
class PictureBox;

// The result window: the reflexology result (reflex points, foot and hand
// charts) and the shiatsu result (technique tabs, picture, meridians), two
// panels in one place with one of them in front.
class frmDisplay : public QMainWindow, public Ui::frmDisplay
{
    Q_OBJECT

public:
    explicit frmDisplay(Navigator &navigator, QWidget *parent = nullptr);
    ~frmDisplay() override;

    // lblReflexPoints1 to lblReflexPoints8, top to bottom.
    const std::array<QLabel *, 8> &reflexPointLabels() const { return m_reflexPointLabels; }
    // The hand chart's spot with this index (0 to 58).
    ChartSpot *shpHand(int index) const;
    // The foot chart's spot with this name, e.g. "shpNeck1Of5"; nullptr if none.
    ChartSpot *footSpot(QStringView name) const;
    // All spots, the 73 foot spots first, then shpHand(0) to shpHand(58).
    QList<ChartSpot *> allSpots() const;

    // Brings fraReflexologyResult or fraShiatsuResult to the front.
    void showResultPanel(QWidget *panel);

    // Shows (true) or hides (false) every reflex-point label whose caption
    // names a point without a spot on the hand chart.
    void ApplyHandChartLabelRule(bool visible);
    void HideAllReflexSpots();

public slots:
    void CmdBaCk_Click();
    void mnuFileBack_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void cmdFootChart_Click();
    void cmdHandChart_Click();
    void sstabTech_Click();
    void sstabEffects_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void createSpots();
    void setUpPointerMoves();
    void lightReflexPoint(int labelNumber);

    Navigator &m_navigator;
    std::array<QLabel *, 8> m_reflexPointLabels{};
    std::array<ChartSpot *, 73> m_footSpots{};
    std::array<ChartSpot *, 59> m_handSpots{};
};

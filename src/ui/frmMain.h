#pragma once

#include "ui_frmMain.h"

#include <QMainWindow>

namespace app {
enum class Promotion;
}
class ImageList;
class Navigator;

// The main window: the choice of method, the ailment picker and the goal
// picker, three panels in one place with one of them in front.
class frmMain : public QMainWindow, public Ui::frmMain
{
    Q_OBJECT

public:
    explicit frmMain(Navigator &navigator, QWidget *parent = nullptr);
    ~frmMain() override;

    // Brings one of the two promotional labels of the bottom band to the front.
    void showPromotion(app::Promotion promotion);

    // The technique pictures (non-visual; see ImageList).
    ImageList *IMGList = nullptr;

public slots:
    void cmdProceed_Click();
    void cmdReflexologyBack_Click();
    void cmdShiatsuBack_Click();
    void mnuProceed_Click();
    void cmdEffectedPart_Click();
    void cmdGetMessageTechnique_Click();
    void mnuExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void showPanel(QWidget *panel, const QString &proceedCaption);

    Navigator &m_navigator;
};

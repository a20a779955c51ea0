#pragma once

#include "ui_frmAbout.h"

#include <QDialog>

// The about window: the program's name and version, a short description and
// three links to the project's web site.
class frmAbout : public QDialog, public Ui::frmAbout
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Opens a new about window modally, without an owner window, and returns
    // once it has been closed.
    static void showModal();

public slots:
    void cmdOK_Click();
};

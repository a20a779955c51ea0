#pragma once

#include "ui_frmFarewell.h"

#include <QWidget>

struct Services;

// The exit window, shown when the user closes the main or the result window:
// a farewell with a refer-a-friend form and links. Leaving it ends the
// program.
class frmFarewell : public QWidget, public Ui::frmFarewell
{
    Q_OBJECT

public:
    explicit frmFarewell(Services &services, QWidget *parent = nullptr);
    ~frmFarewell() override;

public slots:
    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();

    Services &m_services;
};

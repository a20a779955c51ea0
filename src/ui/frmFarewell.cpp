#include "ui/frmFarewell.h"

#include "app/AppInfo.h"
#include "app/Services.h"
#include "app/modHelp.h"
#include "links/PageLinks.h"
#include "ui/Artwork.h"
#include "ui/WindowDesign.h"

#include <QCloseEvent>

frmFarewell::frmFarewell(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setupUi(this);
    Form_Load();
    ui::finishDesign(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);

    connect(cmdClose, &QPushButton::clicked, this, &frmFarewell::cmdClose_Click);
    links::connectPageLinks(this);
}

frmFarewell::~frmFarewell() = default;

void frmFarewell::Form_Load()
{
    setWindowTitle(app::title());
    lblFarewellCaption->setText(app::title());
    picFarewellIcon->setPicture(Artwork::applicationIcon().pixmap(32, 32));
}

void frmFarewell::cmdClose_Click()
{
    modHelp::EndApplication();
}

void frmFarewell::closeEvent(QCloseEvent *event)
{
    event->accept();
    modHelp::EndApplication();
}

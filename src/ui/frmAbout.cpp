#include "ui/frmAbout.h"

#include "app/modHelp.h"
#include "links/PageLinks.h"
#include "ui/Artwork.h"
#include "ui/WindowDesign.h"

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    picIcon->setPicture(Artwork::applicationIcon().pixmap(32, 32));
    lblHomePage->setText(tr("Visit us on the web at %1").arg(modHelp::webHost()));
    // An ownerless dialog: the desktop makes it transient for the program's
    // windows, so it gets no taskbar button of its own.
    ui::finishDesign(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    links::connectPageLinks(this);
}

void frmAbout::showModal()
{
    frmAbout about;
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

void frmAbout::cmdOK_Click()
{
    accept();
}

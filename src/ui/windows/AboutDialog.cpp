#include "ui/windows/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "links/WebPages.h"
#include "ui/artwork/Artwork.h"
#include "ui/design/WindowDesign.h"
#include "ui/desktop/PageLinks.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    m_ui->picIcon->setPicture(artwork::applicationIcon().pixmap(32, 32));
    m_ui->lblHomePage->setText(tr("Visit us on the web at %1").arg(links::webHost()));
    ui::finishDesign(this);
    // The keyboard starts on OK, so that Enter closes the window, rather
    // than on the links that come first in order.
    m_ui->cmdOK->setFocus(Qt::OtherFocusReason);

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &AboutDialog::accept);
    ui::linkToPage(m_ui->lblHomePage, links::WebPage::Home);
    ui::linkToPage(fullBrandLink(), links::WebPage::FullyBranded);
    ui::linkToPage(m_ui->lblCobrand, links::WebPage::CoBrand);
}

AboutDialog::~AboutDialog() = default;

LinkLabel *AboutDialog::fullBrandLink() const
{
    return m_ui->Label3;
}

void AboutDialog::showModal()
{
    // An ownerless dialog: the desktop makes it transient for the program's
    // windows, so it gets no taskbar button of its own.
    AboutDialog about;
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

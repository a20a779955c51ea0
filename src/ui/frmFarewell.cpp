/*
 * Shows the farewell window: it sets the title, the icon and one appeal text drawn at random, then
 * wires the buttons, the check box and the page links. The five text boxes get this window as
 * their event filter, which swaps each box's hint text in and out as focus enters and leaves it,
 * and drops blanks typed into the two email boxes. Submitting trims the five fields, checks them
 * with links::referralProblem, and then either shows the problem or opens the address built from
 * them. Both the Close button and the window frame's close end the program through
 * modHelp::EndApplication.
 */
#include "ui/frmFarewell.h"

#include "app/AppInfo.h"
#include "app/MessageBoxes.h"
#include "app/RandomSource.h"
#include "app/Services.h"
#include "app/modHelp.h"
#include "links/FarewellAppeals.h"
#include "links/PageLinks.h"
#include "links/Referral.h"
#include "ui/Artwork.h"
#include "ui/WindowDesign.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>

namespace {

// The text boxes of the form and the hint each shows while empty.
struct Placeholder {
    const char *box;
    const char *text;
};
// Each box name must be the objectName of a widget on the form, because the constructor uses the
// findChild result directly and eventFilter matches watched widgets by objectName.
constexpr Placeholder kPlaceholders[] = {
    {"txtName", "Your Name"},
    {"txtEmail", "Your Email Address"},
    {"txtFriendName", "Friend's Name"},
    {"txtFriendEmail", "Friend's Email Address"},
    {"txtMessage", "Your Message"},
};

// Reads the "text" property by name, so one filter serves every watched box whatever its class; a
// widget without that property gives an empty string.
QString textOf(QObject *box)
{
    return box->property("text").toString();
}

} // namespace

frmFarewell::frmFarewell(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    // setupUi must run before Form_Load, which writes into the form's labels and picture.
    setupUi(this);
    Form_Load();
    ui::finishDesign(this);
    // The window stays above others, and showing it does not take activation away from the window
    // that is active.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The message box lies out of sight below the panel: Tab never takes the
    // user into it.
    txtMessage->setFocusPolicy(Qt::NoFocus);

    connect(cmdClose, &QPushButton::clicked, this, &frmFarewell::cmdClose_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmFarewell::cmdSubmit_Click);
    connect(Check1, &QCheckBox::clicked, this, &frmFarewell::Check1_Click);
    links::connectPageLinks(this);
    // Each hint box reports its focus and key events to eventFilter before the box itself handles
    // them.
    for (const Placeholder &p : kPlaceholders)
        findChild<QWidget *>(QLatin1String(p.box))->installEventFilter(this);
}

frmFarewell::~frmFarewell() = default;

void frmFarewell::Form_Load()
{
    setWindowTitle(app::title());
    lblFarewellCaption->setText(app::title());
    picFarewellIcon->setPicture(Artwork::applicationIcon().pixmap(32, 32));
    // The generator is seeded from the clock, so each run can draw a different appeal;
    // appealNumber maps the drawn value to an index into kFarewellAppeals.
    m_services.random.seedFromClock();
    const auto appeal = links::kFarewellAppeals[size_t(links::appealNumber(m_services.random.draw()))];
    Label2->setText(QString::fromLatin1(appeal));
}

void frmFarewell::cmdClose_Click()
{
    // Leaving by this button ends the whole program; it does not just hide this window.
    modHelp::EndApplication();
}

void frmFarewell::closeEvent(QCloseEvent *event)
{
    // The close is accepted and the program ends, so closing from the window frame acts the same
    // as cmdClose.
    event->accept();
    modHelp::EndApplication();
}

void frmFarewell::Check1_Click()
{
    // Acts when the box becomes checked, and clears the check again.
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    // Each click that checks the box opens the home page once, because the check is cleared first.
    modHelp::OpenHomePage();
}

void frmFarewell::cmdSubmit_Click()
{
    // Every field is trimmed before the check, so leading and trailing blanks never count as
    // content.
    const links::Referral referral{
        links::trimBlanks(txtName->text()),       links::trimBlanks(txtEmail->text()),
        links::trimBlanks(txtMessage->text()),    links::trimBlanks(txtFriendName->text()),
        links::trimBlanks(txtFriendEmail->text()),
    };
    const QString problem = links::referralProblem(referral);
    // An empty problem text means the referral passed; otherwise the problem is shown and no
    // address is opened.
    if (!problem.isEmpty()) {
        m_services.boxes.critical(this, problem);
        return;
    }
    // The built address goes to the desktop's default handler for its scheme.
    QDesktopServices::openUrl(links::referralAddress(referral));
}

bool frmFarewell::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus moving between controls counts, not the window losing
        // it to a message box or another program.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Without this check, the window losing focus to the critical box raised below would
        // rewrite the box's text as if the user had left it.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        for (const Placeholder &p : kPlaceholders) {
            if (watched->objectName() != QLatin1String(p.box))
                continue;
            const QString trimmed = links::trimBlanks(textOf(watched));
            // Example: txtName shows "Your Name"; on focus in the trimmed text equals the hint, so
            // the box is emptied. If the user leaves it holding only blanks, the text trims to
            // empty on focus out and "Your Name" is put back.
            if (event->type() == QEvent::FocusIn && trimmed == QLatin1String(p.text))
                watched->setProperty("text", QString());
            else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
                watched->setProperty("text", QString::fromLatin1(p.text));
        }
        break;
    }
    case QEvent::KeyPress:
        if ((watched == txtEmail || watched == txtFriendEmail)
            && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            m_services.boxes.critical(this, QStringLiteral("Email Address Cannot Contain Space"));
            // Focus goes back to the email box after the message box, so typing carries on there.
            static_cast<QWidget *>(watched)->setFocus();
            return true; // the blank is dropped
        }
        break;
    default:
        break;
    }
    // Focus events and other keys still reach the base filter, so the boxes go on handling them
    // normally.
    return QWidget::eventFilter(watched, event);
}

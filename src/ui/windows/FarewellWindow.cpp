#include "ui/windows/FarewellWindow.h"
#include "ui_FarewellWindow.h"

#include "core/CatalogueText.h"
#include "core/RandomSource.h"
#include "links/FarewellAppeals.h"
#include "links/Referral.h"
#include "ui/artwork/Artwork.h"
#include "ui/design/ApplicationTitle.h"
#include "ui/design/WindowDesign.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/PageLinks.h"
#include "ui/desktop/Services.h"
#include "ui/desktop/WebBrowser.h"
#include "ui/widgets/CrLfTextEdit.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace {

// A line box's or the message box's text.
QString textOf(QObject *box)
{
    return box->property("text").toString();
}

QString problemText(links::ReferralProblem problem)
{
    using links::ReferralProblem;
    switch (problem) {
    case ReferralProblem::None:
        break;
    case ReferralProblem::SameAddresses:
        return FarewellWindow::tr("Please Enter Distinct Email Addresses");
    case ReferralProblem::ImproperAddress:
        return FarewellWindow::tr("Please Enter Proper Email Address");
    case ReferralProblem::MissingName:
        return FarewellWindow::tr("Please Enter Your Name");
    case ReferralProblem::MissingEmail:
        return FarewellWindow::tr("Please Enter Your Email");
    case ReferralProblem::MissingMessage:
        return FarewellWindow::tr("Please Enter Your Message");
    case ReferralProblem::MissingFriendName:
        return FarewellWindow::tr("Please Enter Your Friend's Name");
    case ReferralProblem::MissingFriendEmail:
        return FarewellWindow::tr("Please Enter Your Friend's Email");
    }
    return {};
}

} // namespace

FarewellWindow::FarewellWindow(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FarewellWindow>())
    , m_services(services)
{
    m_ui->setupUi(this);
    load();
    ui::finishDesign(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The message box lies out of sight below the panel: Tab never takes the
    // user into it, and a screen reader does not read it out. (It still
    // holds the message the referral sends.)
    m_ui->txtMessage->setFocusPolicy(Qt::NoFocus);
    m_ui->txtMessage->hide();

    connect(m_ui->cmdClose, &QPushButton::clicked, this, &FarewellWindow::exitRequested);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, &FarewellWindow::referAFriend);
    connect(discussionBoardBox(), &QCheckBox::clicked, this, &FarewellWindow::visitDiscussionBoard);
    ui::linkToPage(otherSoftwareLink(), links::WebPage::OtherSoftware);
    for (const auto &[box, hint] : boxesWithHints())
        box->installEventFilter(this);
    limitLengths();
}

QLabel *FarewellWindow::appealLabel() const
{
    return m_ui->Label2;
}

QCheckBox *FarewellWindow::discussionBoardBox() const
{
    return m_ui->Check1;
}

LinkLabel *FarewellWindow::otherSoftwareLink() const
{
    return m_ui->lblGoToHome;
}

links::Referral FarewellWindow::hints()
{
    // The texts the design gives the boxes, so that the hints share their
    // translations.
    return {
        .name = tr("Your Name"),
        .email = tr("Your Email Address"),
        .message = tr("Your Message"),
        .friendName = tr("Friend's Name"),
        .friendEmail = tr("Friend's Email Address"),
    };
}

std::array<std::pair<QWidget *, QString>, 5> FarewellWindow::boxesWithHints() const
{
    links::Referral hint = hints();
    return {{
        {m_ui->txtName, std::move(hint.name)},
        {m_ui->txtEmail, std::move(hint.email)},
        {m_ui->txtMessage, std::move(hint.message)},
        {m_ui->txtFriendName, std::move(hint.friendName)},
        {m_ui->txtFriendEmail, std::move(hint.friendEmail)},
    }};
}

void FarewellWindow::limitLengths()
{
    // Each box takes what its content needs, so that the address built from
    // them always fits the browser launcher. Typing or pasting beyond a
    // limit shows the limit at the box rather than losing text unseen.
    const std::pair<QLineEdit *, int> lineBoxes[] = {
        {m_ui->txtName, links::kLongestName},
        {m_ui->txtEmail, links::kLongestEmailAddress},
        {m_ui->txtFriendName, links::kLongestName},
        {m_ui->txtFriendEmail, links::kLongestEmailAddress},
    };
    for (const auto &[lineBox, limit] : lineBoxes) {
        QLineEdit *box = lineBox;
        box->setMaxLength(limit);
        connect(box, &QLineEdit::inputRejected, this, [this, box] { showLimitReached(box, box->maxLength()); });
    }
    CrLfTextEdit *message = m_ui->txtMessage;
    message->setMaxLength(links::kLongestMessage);
    connect(message, &CrLfTextEdit::inputRejected, this,
            [this, message] { showLimitReached(message, message->maxLength()); });
}

void FarewellWindow::showLimitReached(QWidget *box, int limit)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       tr("This box takes at most %n characters.", nullptr, limit), box);
}

FarewellWindow::~FarewellWindow() = default;

void FarewellWindow::load()
{
    setWindowTitle(ui::applicationTitle());
    m_ui->lblFarewellCaption->setText(ui::applicationTitle());
    m_ui->picFarewellIcon->setPicture(artwork::applicationIcon().pixmap(32, 32));
    m_services.random.seedFromClock();
    const auto appeal = links::kFarewellAppeals[size_t(links::appealNumber(m_services.random.draw()))];
    appealLabel()->setText(catalogueText("FarewellAppeals", appeal));
}

void FarewellWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // The last window takes the keys at once, in its first box. The box
    // keeps its text, selected, so that typing replaces it.
    m_ui->txtName->setFocus(Qt::ActiveWindowFocusReason);
    m_ui->txtName->selectAll();
    activateWindow();
}

void FarewellWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit exitRequested();
}

void FarewellWindow::visitDiscussionBoard()
{
    // Acts when the box becomes checked, and clears the check again.
    if (!discussionBoardBox()->isChecked())
        return;
    discussionBoardBox()->setChecked(false);
    ui::openPage(links::WebPage::Home);
}

void FarewellWindow::referAFriend()
{
    const links::Referral referral{
        links::trimBlanks(m_ui->txtName->text()),
        links::trimBlanks(m_ui->txtEmail->text()),
        links::trimBlanks(m_ui->txtMessage->text()),
        links::trimBlanks(m_ui->txtFriendName->text()),
        links::trimBlanks(m_ui->txtFriendEmail->text()),
    };
    const links::ReferralProblem problem = links::referralProblem(referral, hints());
    if (problem != links::ReferralProblem::None) {
        m_services.boxes.critical(this, problemText(problem));
        return;
    }
    if (!ui::openWebAddress(links::referralAddress(referral)))
        m_services.boxes.critical(this, tr("Your web browser could not be started, so the referral "
                                           "was not sent."));
}

bool FarewellWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus moving between controls counts, not the window losing
        // it to a message box or another program.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        for (const auto &[box, hint] : boxesWithHints()) {
            if (box != watched)
                continue;
            const QString trimmed = links::trimBlanks(textOf(box));
            if (event->type() == QEvent::FocusIn && trimmed == hint)
                box->setProperty("text", QString());
            else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
                box->setProperty("text", hint);
        }
        break;
    }
    case QEvent::KeyPress:
        if ((watched == m_ui->txtEmail || watched == m_ui->txtFriendEmail)
            && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            m_services.boxes.critical(this, tr("Email Address Cannot Contain Space"));
            static_cast<QWidget *>(watched)->setFocus();
            return true; // the blank is dropped
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

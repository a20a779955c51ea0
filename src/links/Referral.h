#pragma once

#include <QString>
#include <QUrl>

namespace links {

// What the refer-a-friend form of the exit window sends.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Removes leading and trailing blanks (not line breaks or tabs).
QString trimBlanks(const QString &text);

// The message of the first check the referral fails, in the order the form
// checks them; empty when it may be sent.
QString referralProblem(const Referral &referral);

// The page that takes the referral, with the five values and the address of
// the program's folder on the web site as parameters taf1 to taf6. Every
// value is percent-encoded, so that whatever was typed ("&", "=", "#", "+",
// blanks, line breaks, any letter) arrives exactly as typed.
QUrl referralAddress(const Referral &referral);

} // namespace links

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

// The first check a referral fails, in the order the form checks them.
enum class ReferralProblem {
    None,
    SameAddresses,      // both e-mail addresses are the same
    ImproperAddress,    // an address without "@" or without "."
    MissingName,        // empty, or still its placeholder
    MissingEmail,
    MissingMessage,
    MissingFriendName,
    MissingFriendEmail,
};

// `placeholders` holds the hint each box shows while empty: a value still
// equal to its hint counts as missing.
ReferralProblem referralProblem(const Referral &referral, const Referral &placeholders);

// The page that takes the referral, with the five values and the address of
// the program's folder on the web site as parameters taf1 to taf6. Every
// value is percent-encoded, so that whatever was typed ("&", "=", "#", "+",
// blanks, line breaks, any letter) arrives exactly as typed.
QUrl referralAddress(const Referral &referral);

} // namespace links

#pragma once

#include "links/WebPages.h"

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

// How many characters each box of the form takes: a name; an e-mail address
// as the mail standards bound it (a path of 256 octets, brackets included,
// leaves 254); a message of a few thousand characters (a line break counts
// once).
constexpr int kLongestName = 100;
constexpr int kLongestEmailAddress = 254;
constexpr int kLongestMessage = 4000;

// The longest referral address the form can build: the fixed part (a host
// name of at most 253 characters, twice, the second percent-encoded) and
// the five values, each character at most nine once percent-encoded (three
// bytes of UTF-8; a line break becomes CR LF, six). It fits the launcher.
constexpr qsizetype kLongestReferralAddress =
    1300 + 9 * (2 * kLongestName + 2 * kLongestEmailAddress + kLongestMessage);
static_assert(kLongestReferralAddress <= kLongestWebAddress);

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

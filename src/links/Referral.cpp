/*
 * Checks the refer-a-friend form and builds the address that sends it. referralProblem tests the
 * values in a fixed order and returns the first failure. referralAddress keeps the page's own
 * query and appends the five values plus the program folder's address.
 */
#include "links/Referral.h"

#include "links/WebPages.h"

namespace links {

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only spaces are stripped. For a text of nothing but spaces, first reaches last and the
    // result is empty.
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

ReferralProblem referralProblem(const Referral &r, const Referral &placeholders)
{
    const auto missing = [](const QString &value, const QString &placeholder) {
        return value.isEmpty() || value == placeholder;
    };
    // This test runs first, so a form with both addresses empty reports SameAddresses rather than
    // a missing value.
    if (r.email == r.friendEmail)
        return ReferralProblem::SameAddresses;
    if (!r.email.contains(u'@') || !r.friendEmail.contains(u'@'))
        return ReferralProblem::ImproperAddress;
    if (!r.email.contains(u'.') || !r.friendEmail.contains(u'.'))
        return ReferralProblem::ImproperAddress;
    if (missing(r.name, placeholders.name))
        return ReferralProblem::MissingName;
    if (missing(r.email, placeholders.email))
        return ReferralProblem::MissingEmail;
    if (missing(r.message, placeholders.message))
        return ReferralProblem::MissingMessage;
    if (missing(r.friendName, placeholders.friendName))
        return ReferralProblem::MissingFriendName;
    if (missing(r.friendEmail, placeholders.friendEmail))
        return ReferralProblem::MissingFriendEmail;
    return ReferralProblem::None;
}

QUrl referralAddress(const Referral &r)
{
    // values[i] becomes parameter taf(i+1), so the name goes in taf1 and the program folder in
    // taf6.
    const QString values[] = {r.name, r.email, r.message, r.friendName, r.friendEmail,
                              programFolderAddress()};
    QUrl url = pageAddress(WebPage::ReferAFriend);
    // The existing page=... query stays in front, and each added parameter starts with an
    // ampersand.
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (int i = 0; i < 6; ++i)
        query += "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(values[i]);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace links

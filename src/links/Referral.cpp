#include "links/Referral.h"

#include "app/modHelp.h"

namespace links {

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString referralProblem(const Referral &r)
{
    const auto missing = [](const QString &value, const char *placeholder) {
        return value.isEmpty() || value == QLatin1String(placeholder);
    };
    if (r.email == r.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!r.email.contains(u'@') || !r.friendEmail.contains(u'@'))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!r.email.contains(u'.') || !r.friendEmail.contains(u'.'))
        return QStringLiteral("Please Enter Proper Email Address");
    if (missing(r.name, "Your Name"))
        return QStringLiteral("Please Enter Your Name");
    if (missing(r.email, "Your Email Address"))
        return QStringLiteral("Please Enter Your Email");
    if (missing(r.message, "Your Message"))
        return QStringLiteral("Please Enter Your Message");
    if (missing(r.friendName, "Friend's Name"))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (missing(r.friendEmail, "Friend's Email Address"))
        return QStringLiteral("Please Enter Your Friend's Email");
    return {};
}

QUrl referralAddress(const Referral &r)
{
    const QString folder = QStringLiteral("http://%1/zantor-free-reflexology-chart/").arg(modHelp::webHost());
    const QString values[] = {r.name, r.email, r.message, r.friendName, r.friendEmail, folder};

    QByteArray query = "page=kovra-refer-a-friend";
    for (int i = 0; i < 6; ++i)
        query += "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(values[i]);

    QUrl url = modHelp::pageAddress(QStringLiteral("kovra-refer-a-friend"));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace links

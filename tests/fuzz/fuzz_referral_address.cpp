// Fuzzes the refer-a-friend address with any five values: each parses back
// from the address exactly as it was typed, in its place.

#include "links/Referral.h"

#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Five values, separated by zero bytes.
    QStringList values = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                             .split(QChar(u'\0'));
    while (values.size() < 5)
        values << QString();
    const links::Referral referral{values[0], values[1], values[2], values[3], values[4]};

    const QUrl address = links::referralAddress(referral);
    if (!address.isValid())
        std::abort();
    const QUrlQuery query(QUrl::fromEncoded(address.toEncoded()));
    const QStringList keys{"taf1", "taf2", "taf3", "taf4", "taf5"};
    for (int i = 0; i < 5; ++i) {
        if (query.queryItemValue(keys[i], QUrl::FullyDecoded) != values[i])
            std::abort();
    }
    if (query.queryItemValue(QStringLiteral("page")) != QLatin1String("kovra-refer-a-friend"))
        std::abort();
    return 0;
}

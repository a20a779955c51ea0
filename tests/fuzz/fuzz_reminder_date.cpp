// Fuzzes reading the stored reminder date from a value of any bytes, as
// the settings file may hold it: the result is a date or "missing", in
// locales with different short date formats, and never a crash.

#include "links/ReminderDate.h"
#include "links/SettingEncoding.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locales[] = {QLocale(QLocale::C), QLocale(QStringLiteral("en_US")),
                                      QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("ja_JP")),
                                      QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("ko_KR"))};
    static const QDate today(2026, 12, 12);

    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = links::decodeSetting(stored);
    for (const QLocale &locale : locales) {
        const QDate date = links::dateFromSettingText(decoded, locale, today);
        if (!date.isValid())
            continue; // treated as missing
        // A date the program could have stored (the program stores today)
        // reads back as itself. Two-digit years only say which year within
        // the century nearest to today, so far dates are left out.
        if (qAbs(date.daysTo(today)) > 365 * 49)
            continue;
        const QString kept = links::decodeSetting(
            links::encodeSetting(links::dateToSettingText(date, locale)));
        if (links::dateFromSettingText(kept, locale, today) != date)
            std::abort();
    }
    return 0;
}

#include "links/ReminderDate.h"

#include <algorithm>

namespace links {

namespace {

// Codes above 170 do not come back from the setting encoding's shift of 85.
bool survivesEncoding(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 170; });
}

bool hasTwoDigitYear(const QString &format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

QString dateToSettingText(QDate date, const QLocale &locale)
{
    const QString text = locale.toString(date, QLocale::ShortFormat);
    return survivesEncoding(text) ? text : date.toString(Qt::ISODate);
}

QDate dateFromSettingText(const QString &text, const QLocale &locale, QDate today)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate date = locale.toDate(text, format);
    if (date.isValid() && hasTwoDigitYear(format)) {
        // Parsing puts a two-digit year in the 1900s; move it to the century
        // that brings it nearest to today.
        while (date.daysTo(today) > 365 * 50)
            date = date.addYears(100);
        while (today.daysTo(date) > 365 * 50)
            date = date.addYears(-100);
    }
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    return date;
}

} // namespace links

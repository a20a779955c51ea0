#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace links {

// The text under which a date is kept in the settings store: the locale's
// short date format. Where that text would not survive the setting encoding
// (characters beyond code 170, as in locales with their own digits), the ISO
// form (2026-12-12) is kept instead.
QString dateToSettingText(QDate date, const QLocale &locale);

// A stored date text read back with the same locale rules. Two-digit years
// are taken in the century nearest to `today`. Returns an invalid date when
// the text is not a date.
QDate dateFromSettingText(const QString &text, const QLocale &locale, QDate today);

} // namespace links

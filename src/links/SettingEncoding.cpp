/*
 * Shifts each Latin-1 code of a setting text up or down by 85. Any character whose code would
 * leave 0 to 255 is dropped.
 */
#include "links/SettingEncoding.h"

namespace links {

namespace {

QString shifted(const QString &text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode() + shift;
        // For example, 'A' (65) encodes to 150, while code 200 would become 285 and is dropped.
        if (c.unicode() <= 0xFF && code >= 0 && code <= 0xFF)
            result.append(QChar(char16_t(code)));
    }
    return result;
}

} // namespace

QString encodeSetting(const QString &text)
{
    return shifted(text, 85);
}

QString decodeSetting(const QString &text)
{
    return shifted(text, -85);
}

} // namespace links

#include "app/modHelp.h"

namespace modHelp {

namespace {

// Shifts every character's code by `shift`. Codes are those of Latin-1, the
// program's 8-bit code page; a character whose shifted code leaves 0 to 255
// is dropped, and the rest go on.
QString shifted(const QString &text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode() + shift;
        if (c.unicode() <= 0xFF && code >= 0 && code <= 0xFF)
            result.append(QChar(char16_t(code)));
    }
    return result;
}

} // namespace

QString EncodeSetting(const QString &text)
{
    return shifted(text, 85);
}

QString DecodeSetting(const QString &text)
{
    return shifted(text, -85);
}

} // namespace modHelp

// Fuzzes the setting encoding with texts of any characters: decoding an
// encoded text gives it back whenever every code is 170 or below, the
// encoded text only holds codes 85 to 255, and nothing ever crashes.

#include "links/SettingEncoding.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as UTF-16 code units: every character, surrogates included.
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));

    const QString encoded = links::encodeSetting(text);
    bool allKept = true;
    for (QChar c : text)
        allKept = allKept && c.unicode() <= 170;
    for (QChar c : encoded) {
        if (c.unicode() < 85 || c.unicode() > 255)
            std::abort();
    }
    if (encoded.size() > text.size())
        std::abort();
    if (allKept && links::decodeSetting(encoded) != text)
        std::abort();

    // Decoding any text never crashes and never grows it.
    if (links::decodeSetting(text).size() > text.size())
        std::abort();
    return 0;
}

#pragma once

#include <QString>

namespace links {

// The character shift applied to every key and value the program keeps in
// the settings store: each character's code moves by 85 (encode) or back by
// 85 (decode). Codes are those of Latin-1, the program's 8-bit code page; a
// character whose shifted code leaves 0 to 255 is dropped, and the rest go
// on. So decoding an encoded text gives it back when every code is 170 or
// below.
QString encodeSetting(const QString &text);
QString decodeSetting(const QString &text);

} // namespace links

#pragma once

// The catalogues keep their texts as string literals marked for translation
// (QT_TRANSLATE_NOOP) under a context of their own; this turns one into the
// text the user reads.

#include <QCoreApplication>
#include <QString>

#include <string_view>

// `source` is one of the catalogue's literals, so it ends with a zero.
inline QString catalogueText(const char *context, std::string_view source)
{
    return QCoreApplication::translate(context, source.data());
}

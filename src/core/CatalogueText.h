#pragma once

// The catalogues keep their texts as string literals marked for translation
// (QT_TRANSLATE_NOOP) under a context of their own; this turns one into the
// text the user reads.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

// `source` is one of the catalogue's literals, so it ends with a zero.
inline QString catalogueText(const char *context, std::string_view source)
{
    return QCoreApplication::translate(context, source.data());
}

// Lines of a catalogue (steps, effects, affected areas) as one text: the
// lines joined by `separator`, none after the last.
inline QString catalogueLines(const char *context, std::span<const std::string_view> lines,
                              QLatin1String separator)
{
    QStringList list;
    for (std::string_view line : lines)
        list << catalogueText(context, line);
    return list.join(separator);
}

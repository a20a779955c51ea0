#pragma once

// The language the program speaks. The user's choice in View > Language is
// one of the languages below or "system"; it is kept in the settings store
// (encoded, like every setting) and applied at every start. "system"
// follows the environment the way gettext programs do: LANGUAGE (a list,
// the first of ours wins), then LC_ALL, LC_MESSAGES and LANG. A language
// the program does not speak falls back to English, the language its texts
// are written in.
//
// Installing a language replaces the translators installed before, so every
// widget receives a LanguageChange event and retranslates itself at once.

#include <QString>
#include <QStringList>

class SettingsStore;

namespace app {

// The languages the program speaks, by code: "en", "de", "fr", "es".
QStringList availableLanguages();

// The choice that follows the system's language.
inline constexpr char kSystemLanguage[] = "system";

// The language the environment asks for; "en" when it names none of ours.
QString systemLanguage();

// The language a choice stands for: the choice itself when the program
// speaks it, the system's language otherwise.
QString languageOf(const QString &choice);

// The choice kept in the settings; "system" when none is kept.
QString languageChoice(const SettingsStore &settings);
void setLanguageChoice(SettingsStore &settings, const QString &choice);

// Installs the program's and Qt's translations for a choice, replacing any
// installed before. Call after the QApplication exists. Returns the
// language now spoken.
QString installTranslation(const QString &choice = QString::fromLatin1(kSystemLanguage));

} // namespace app

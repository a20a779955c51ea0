#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace ui {

// The View menu's Language entries: one checkable entry per language, each
// carrying its code ("en", "de", "fr", "es", or "system" for the system's
// language) in the dynamic property "language". Only one is checked at a
// time; `chosen` runs with the code of the entry the user picks.
void connectLanguageMenu(QMenu *menu, std::function<void(const QString &)> chosen);

// Checks the entry of this code (none when no entry has it).
void checkLanguage(QMenu *menu, const QString &code);

} // namespace ui

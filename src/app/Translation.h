#pragma once

namespace app {

// Installs the program's translation for the system locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), where it has one; otherwise the program
// speaks English, the language its texts are written in. Call once, after
// the QApplication exists and before any window is created.
void installTranslation();

} // namespace app

#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the colour and folder dialogs,
// the context menus of edit boxes) in the language the user chose: Qt's
// translations for language n (1 to 8, in the order of the language table)
// are installed into the application, in place of the previous language's.
namespace qttranslations {

// The locale of language n: "fr", "en", "it", "de", "es", "nl", "pt_PT",
// "pt_BR"; French for a number outside 1 to 8.
QString localeName(int language);

// Installs Qt's translations of the language (none for English, whose texts
// are Qt's own). False when the language's files were not found: Qt's texts
// then stay in English.
bool install(int language);

// The language the language number file holds (1 to 8); `fallback` when the
// file is missing or its first line is not a language number. Reads only.
int storedLanguage(const QString& languageNumberPath, int fallback = 1);

} // namespace qttranslations

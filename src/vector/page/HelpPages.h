#pragma once

#include <QString>

// The editor's help pages are laid out one folder per language under their
// folder (aides/aidev/en/index.html …), named by the language's locale
// ("fr", "en", "it", "de", "es", "nl", "pt_PT", "pt_BR"); a folder of one
// language holds its pages itself.
namespace helppages {

// The page `file` of the help folder in language n (1 to 8): the language's
// own when it is there, else the folder's own, else French; empty when none
// of them exists.
QString pageInLanguage(const QString& folder, const QString& file, int language);

} // namespace helppages

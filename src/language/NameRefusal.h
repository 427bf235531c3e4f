#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

struct LanguageState;

// What the user reads when a name typed for a file or a folder is too long for
// the file system (see fileNameFault in text/Names.h).
namespace namerefusal {

// The first of `names` that cannot name a file or folder (the name typed, then
// the file names it becomes: with its extension, its suffixes) when it fails
// by its length: the message names it and gives its encoded length and the
// limit, in the interface language (French when no table is loaded). Empty
// when every name can be one, or when the first that cannot fails otherwise
// (the caller's own message says so).
QString tooLong(const LanguageState* language, std::initializer_list<QString> names);
// The same with the texts looked up by number (empty: the French text).
QString tooLong(const std::function<QString(int)>& text, std::initializer_list<QString> names);

} // namespace namerefusal

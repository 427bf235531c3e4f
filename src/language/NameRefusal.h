#pragma once

#include <QString>

#include <functional>

struct LanguageState;

// What the user reads when a name typed for a file or a folder cannot be one
// (see fileNameFault in text/Names.h).
namespace namerefusal {

// The message that names `name` and says why it cannot name a file or folder,
// in the interface language (French when no table is loaded): a name too long
// gives its encoded length and the limit. Empty when the name can be one. The
// caller passes the name as the file system will hold it (with the extension
// or the suffixes it takes).
QString message(const LanguageState* language, const QString& name);
// The same with the texts looked up by number (empty: the French text).
QString message(const std::function<QString(int)>& text, const QString& name);

} // namespace namerefusal

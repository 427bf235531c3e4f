#pragma once

#include <QString>
#include <QStringList>

// The names of files as the lists show them: in their order, made readable,
// and those no path of text reaches.

// Sorts names as the file lists sort them: by name, case ignored.
void sortNames(QStringList& names);

// The name as a list or a message shows it, on one line: a line break shown as
// "¶", a tab as "→", any other control character as the replacement sign
// (U+FFFD), each a sign the program's fonts draw.
QString readableName(const QString& name);

// The bare names of the files of a folder that no path of text reaches: their
// bytes are not UTF-8 (as the names old archives unpack), and the folder
// listings leave them out. Each is made readable (its bytes read as
// Windows-1252), sorted as the lists sort. A name read that way leads to no
// file: it only shows one.
QStringList unreachableFileNames(const QString& folder);

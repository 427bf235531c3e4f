#pragma once

#include "IndexWords.h"

#include <QString>

// The word index files: a keys file and a records file, one scrambled line per
// key (sources/uinf0004.txt and uinf0005.txt for the catalogue index,
// uinf0006.txt and uinf0007.txt for the library index).
//
// The two files are written one after the other, so a failed write can leave the
// keys of one build beside the records of another. A pair is read only when both
// files read, they hold as many lines, and the keys are strictly ascending in key
// order; anything else counts as unreadable and the index is rebuilt.
namespace indexwords {

// Reads a pair; false (index empty) when it cannot be used.
bool readIndexFiles(const QString& keysPath, const QString& recordsPath, WordIndex& index);
// Writes a pair; false with the reason when a file could not be written.
bool writeIndexFiles(const WordIndex& index, const QString& keysPath, const QString& recordsPath,
                     QString* error = nullptr);

} // namespace indexwords

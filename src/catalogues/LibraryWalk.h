#pragma once

#include <QString>
#include <QStringList>

// The picture files of a shield library for its word index
// (ListerFichiersBibliotheque): the folder's own files first, then each
// sub-folder's, depth first, names in the order folder listings sort them, files
// matching the mask (";"-separated wildcards, case ignored) appended as full paths.
//
// Links are followed, but each folder (by its canonical path) is walked once, so
// a link back to a parent ends the walk instead of circling. A file whose path
// holds a control character or "¤" is left out: it could not stand on one line of
// the index files, or would be cut in two in its record. A folder that does not
// exist adds nothing.
void ListerFichiersBibliotheque(const QString& folder, QStringList& files, const QString& mask);

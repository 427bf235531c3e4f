#pragma once

#include <QString>
#include <QStringList>

// Folder listings, sorted as a file list sorts them: by name, case ignored.
// Hidden entries (names beginning with ".") are never listed. A missing folder
// gives an empty list. `folder` is used as given, so callers pass it with its
// trailing separator when they want "folder/name".

// kind "Dossiers": sub-folders, each as folder + name + "/"; any other kind: files,
// each as folder + name.
QStringList ListerDossier(const QString& folder, const QString& kind);
// Files whose names begin with prefix (case ignored), as folder + name.
QStringList ListerFichiersPrefixe(const QString& folder, const QString& prefix);
// The same files as bare names.
QStringList ListerNomsFichiersPrefixe(const QString& folder, const QString& prefix);
// Appends to the list the files of the folder whose names begin with prefix, as
// folder + name.
void AjouterFichiersDossier(QStringList& list, const QString& folder, const QString& prefix);

// The picture mask of the file lists (text 398 of the language table).
QString defaultPictureMask();
// Picture files of the folder matching the mask ("*.bmp;*.jpg;…", case ignored),
// as folder + "/" + name.
QStringList ListerImagesDossier(const QString& folder, const QString& mask = defaultPictureMask());

// Bare names of the entries of a folder, sorted; `folders` chooses sub-folders or files.
QStringList sortedEntryNames(const QString& folder, bool folders);
// True when the name matches one of the ";"-separated wildcard patterns (case ignored).
bool matchesMask(const QString& name, const QString& mask);

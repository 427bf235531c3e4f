#pragma once

#include <QString>

// File copies through a temporary file renamed into place: a failed copy leaves
// the target as it was. The copy takes the permissions of the source, made
// readable and writable by its owner.

bool CopierFichier(const QString& source, const QString& target, QString* error = nullptr);
// folder/name copied to folder/newName.
bool CopierFichierDossier(const QString& folder, const QString& name, const QString& newName,
                          QString* error = nullptr);
// Renames `from` over `to` in one step (both on one file system): `to` is
// replaced whole or stays as it was.
bool moveIntoPlace(const QString& from, const QString& to, QString* error = nullptr);

// Renames `from` to `to` without ever replacing what stands at `to`: false with
// errno set (EEXIST when something is there).
bool renameNoReplace(const QString& from, const QString& to);

// True when the path is an existing file its owner made read-only (no write
// permission for the owner, or none for this process): such a file is never
// replaced by a save, even though a rename into place could.
bool isReadOnlyFile(const QString& path);

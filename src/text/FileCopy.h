#pragma once

#include <QString>

// File copies through a temporary file renamed into place: a failed copy leaves
// the target as it was. The copy takes the permissions of the source, made
// writable by its owner.

bool CopierFichier(const QString& source, const QString& target, QString* error = nullptr);
// folder/name copied to folder/newName.
bool CopierFichierDossier(const QString& folder, const QString& name, const QString& newName,
                          QString* error = nullptr);
// Renames `from` over `to` in one step (both on one file system): `to` is
// replaced whole or stays as it was.
bool moveIntoPlace(const QString& from, const QString& to, QString* error = nullptr);

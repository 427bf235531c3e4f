#pragma once

#include <QString>

struct ProgramPaths;

// The documents' working folders: a document named N is unpacked into
// DossierTemporaire/N/sauv000/ (and further sauv<NNN>/ snapshots). Removal
// never reaches outside the working base, and its failures are ignored.

// The root working folder of the document `name`: workingBase + name + "/".
QString documentWorkingFolder(const QString& workingBase, const QString& name);
// The folder of composition `number` of that document: root + "sauv" + the
// number on three digits + "/" (sauv000 is the document as opened).
QString compositionFolder(const QString& workingBase, const QString& name, int number);

// The file types a working folder holds; only these are deleted by ViderDossier.
QString workingFileMask();

// Deletes every ordinary file of the folder matching workingFileMask(). Other
// files and sub-folders stay.
void ViderDossier(const QString& folder);

// Empties and removes the working folder of the document `name` under the
// working base, with its snapshot sub-folders: every file in them goes, whatever
// its type (an archive may hold members of any name). A name that is not a plain
// file name ("", ".", "..", a path) is refused: nothing is removed. A link met on
// the way is removed itself, never followed, so nothing outside the base is touched.
bool SupprimerDossierTravail(const QString& workingBase, const QString& name);

// Empties and removes one sub-folder (a plain name) of the document's root
// working folder, as SupprimerDossierTravail does: links removed, never followed.
bool SupprimerSousDossierTravail(const QString& workingBase, const QString& name, const QString& folderName);

// Removes every document working folder under the working base, then empties the
// colouring and armorial work folders.
void PurgerDossiersTravail(const ProgramPaths& paths);

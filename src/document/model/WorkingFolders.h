#pragma once

#include <QString>
#include <QStringList>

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
// files and sub-folders stay. A folder that is itself a link is left alone: its
// target is never emptied.
void ViderDossier(const QString& folder);

// True when the working base (temp/, tempcol/, temparm/) may be purged: it is
// not a link and, resolved, lies inside the program folder.
bool isPurgeableWorkingBase(const QString& base, const QString& programFolder);

// Empties and removes the working folder of the document `name` under the
// working base, with its snapshot sub-folders: every file in them goes, whatever
// its type (an archive may hold members of any name). A name that is not a plain
// file name ("", ".", "..", a path) is refused: nothing is removed. A link met on
// the way is removed itself, never followed, so nothing outside the base is touched.
bool SupprimerDossierTravail(const QString& workingBase, const QString& name);

// Empties and removes one sub-folder (a plain name) of the document's root
// working folder, as SupprimerDossierTravail does: links removed, never followed.
bool SupprimerSousDossierTravail(const QString& workingBase, const QString& name, const QString& folderName);

// The name a file of a composition folder takes when its document is renamed from
// oldName to newName: a file named after the document (its name begins with
// oldName) takes newName in its place; any other file keeps its name, as does
// every file when either name is empty.
QString renamedWorkFile(const QString& file, const QString& oldName, const QString& newName);

// Copies every ordinary file of the folder `source` into `target` (made when
// missing) under renamedWorkFile's names; links are skipped, never followed.
// When a renamed file and a kept one would meet under one name, the document's
// own (renamed) file is the one copied. A file of that name in `target` is
// replaced. The copy is made by the system in one call per file, without going
// through memory. Stops at the first failure with its reason: the callers build
// into a folder they remove or leave unused on failure.
bool copyCompositionFiles(const QString& source, const QString& target, const QString& oldName = {},
                          const QString& newName = {}, QString* error = nullptr);

// Removes every document working folder under the working base, then empties the
// colouring and armorial work folders. A base that isPurgeableWorkingBase()
// refuses is left whole; the refused bases are returned.
QStringList PurgerDossiersTravail(const ProgramPaths& paths);

#pragma once

#include <QString>
#include <QStringList>

// The program folder (`DossierBase`) and every fixed folder and file under it.
// Folder paths end with "/", except `dessins`. Built once from the program folder;
// the process's current directory is never changed afterwards.
struct ProgramPaths {
    QString DossierBase; // the program folder, without a trailing "/"

    // Working folders made at start.
    QString images, temp, temparm, tempcol, fourrures, semesPers, semesPersAff, motifPers;
    QString bibliopers, armoriaux, dessins, imgvtg, imgptg, imagvs, imabmp, imagif, imajpg;
    QString modfiltxt;

    // Configuration.
    QString sources;          // "sources/"
    QString sourcesPack;      // "sources/sources.zip"
    QString preferences;      // "sources/preferences.txt"
    QString languageNumber;   // "sources/QORLangues.txt"
    QString recentFiles;      // "sources/Anciens.txt"
    QString libraries;        // "sources/Bibliotheques.txt"
    QString formats;          // "sources/Formats.txt"
    QString drawingsCatalogue; // "sources/vtg/Dessins.txt"
    QString plus, plusAff, palettes, palettesAff, motifs, filtres22;
    QString vexdevis, vextexts;
    QString instanceLock;     // held while a Vorn runs in this program folder

    // The folder of the documents' working folders (`DossierTemporaire`).
    QString DossierTemporaire;

    // The eighteen working folders, in the order they are made.
    QStringList workingFolders() const;
    // The eight exercise folders.
    QStringList exerciseFolders() const;

    // Any fixed relative name ("sources/plus/x.zip", or "\sources\x" from a data
    // file) under the program folder.
    QString under(const QString& relative) const;

    static ProgramPaths forBase(const QString& programFolder);
};

// Makes the folder with its missing parents. On failure returns false and sets
// `error` to the path that could not be made (callers show text 566 before it).
bool VerifierDossier(const QString& path, QString* error = nullptr);

// A program of the project's own beside the running executable (the helpers laid
// in the program folder with Vorn and Pellimar): its path, never looked up
// through PATH. Empty before the application object exists.
QString besideExecutable(const QString& fileName);
// The folder besideExecutable looks in instead of the executable's (the tests,
// whose executables lie elsewhere); empty gives back the executable's own.
void setExecutableFolder(const QString& folder);

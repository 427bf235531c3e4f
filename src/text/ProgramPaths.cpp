/*
 * Builds the program's fixed folder and file paths from one program folder, lists the working and
 * exercise folders under it, makes folders with their parents, and finds files beside the running
 * executable. forBase fills every field once; workingFolders, exerciseFolders and under only read
 * them. besideExecutable and setExecutableFolder share one record under a mutex: a folder given to
 * setExecutableFolder is used first, otherwise the application's own folder, read on demand.
 */
#include "ProgramPaths.h"

#include "Names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

ProgramPaths ProgramPaths::forBase(const QString& programFolder)
{
    ProgramPaths p;
    // cleanPath drops a trailing slash and "." parts, so "C:/Vorn/" and "C:/Vorn/." both give
    // "C:/Vorn", and each field is exactly base + "/" + name with no doubled slash.
    QString base = QDir::cleanPath(QDir(programFolder).absolutePath());
    p.DossierBase = base;
    // The names ending in "/" keep it, so folder("images/") gives "C:/Vorn/images/"; "dessins" is
    // given without one.
    auto folder = [&base](const char* name) { return base + u'/' + QLatin1String(name); };

    p.images = folder("images/");
    p.temp = folder("temp/");
    p.temparm = folder("temparm/");
    p.tempcol = folder("tempcol/");
    p.fourrures = folder("sources/fourrures/");
    p.semesPers = folder("semes_pers/");
    p.semesPersAff = folder("semes_pers_aff/");
    p.motifPers = folder("motif_pers/");
    p.bibliopers = folder("bibliopers/");
    p.armoriaux = folder("armoriaux/");
    p.dessins = folder("dessins");
    p.imgvtg = folder("imgvtg/");
    p.imgptg = folder("imgptg/");
    p.imagvs = folder("imagvs/");
    p.imabmp = folder("imabmp/");
    p.imagif = folder("imagif/");
    p.imajpg = folder("imajpg/");
    p.modfiltxt = folder("modfiltxt/");

    p.sources = folder("sources/");
    p.sourcesPack = folder("sources/sources.zip");
    p.preferences = folder("sources/preferences.txt");
    p.languageNumber = folder("sources/QORLangues.txt");
    p.recentFiles = folder("sources/Anciens.txt");
    p.libraries = folder("sources/Bibliotheques.txt");
    p.formats = folder("sources/Formats.txt");
    p.drawingsCatalogue = folder("sources/vtg/Dessins.txt");
    p.plus = folder("sources/plus/");
    p.plusAff = folder("sources/plus_aff/");
    p.palettes = folder("sources/plus/palettes/");
    p.palettesAff = folder("sources/plus_aff/palettes22/");
    p.motifs = folder("sources/motifs/");
    p.filtres22 = folder("sources/filtres22/");
    p.vexdevis = folder("sourcesv/vexdevis.txt");
    p.vextexts = folder("sourcesv/vextexts.txt");
    p.instanceLock = folder(".vorn.lock");

    // Each open document is unpacked into temp/<name>/sauv<NNN>/.
    p.DossierTemporaire = p.temp;
    return p;
}

QStringList ProgramPaths::workingFolders() const
{
    // This order is the order the header promises the folders are made in; keep it when a folder
    // is added.
    return {images,    temp,   fourrures, semesPers, semesPersAff, bibliopers,
            armoriaux, temparm, tempcol,  dessins,   imgvtg,       imagvs,
            imabmp,    imagif, imajpg,    motifPers, imgptg,       modfiltxt};
}

QStringList ProgramPaths::exerciseFolders() const
{
    // DossierBase has no trailing slash, so the root must begin with "/".
    const QString root = DossierBase + QLatin1String("/VORN EXERCICES/Exercices/");
    return {root + "Armorial/Armes", root + "Armorial/Ecus", root + "Bmp", root + "Gif",
            root + "Jpg",            root + "Perso",         root + "PTG", root + "Vtg"};
}

QString ProgramPaths::under(const QString& relative) const { return joinPath(DossierBase, relative); }

bool VerifierDossier(const QString& path, QString* error)
{
    // An existing folder returns at once; otherwise mkpath makes it and every missing parent.
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    if (error)
        *error = path;
    return false;
}

namespace {

struct ExecutableFolder {
    std::mutex mutex;
    QString set;    // by setExecutableFolder
    QString found;  // the executable's, read once
};

ExecutableFolder& executableFolder()
{
    static ExecutableFolder folder;
    return folder;
}

} // namespace

QString besideExecutable(const QString& fileName)
{
    ExecutableFolder& f = executableFolder();
    // Under the lock: worker threads ask too.
    std::lock_guard lock(f.mutex);
    // The application folder is read only while no folder is set and none was read before, and
    // only once an application object exists; until then the result is empty and a later call
    // tries again.
    if (f.set.isEmpty() && f.found.isEmpty() && QCoreApplication::instance())
        f.found = QCoreApplication::applicationDirPath();
    // A set folder wins; setting it back to empty falls back to the one read from the application.
    const QString& folder = f.set.isEmpty() ? f.found : f.set;
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

void setExecutableFolder(const QString& folder)
{
    ExecutableFolder& f = executableFolder();
    std::lock_guard lock(f.mutex);
    f.set = folder;
}

#include "WorkingFolders.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

QString documentWorkingFolder(const QString& workingBase, const QString& name)
{
    return joinPath(workingBase, name) + u'/';
}

QString compositionFolder(const QString& workingBase, const QString& name, int number)
{
    return documentWorkingFolder(workingBase, name) + QStringLiteral("sauv") + NombreAvecZeros(number, 3)
        + u'/';
}

QString workingFileMask()
{
    return QStringLiteral("*.bmp;*.gif;*.hqm;*.tmp;*.fil;*.fge;*.fvt;*.html;*.jpg;*.ptg");
}

void ViderDossier(const QString& folder)
{
    const QString mask = workingFileMask();
    const QStringList names = sortedEntryNames(folder, false);
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        if (matchesMask(names[i], mask))
            QFile::remove(joinPath(folder, names[i]));
}

namespace {

// Removes every entry of the folder at any depth, hidden ones included, whatever
// its type: an archive may hold members of any name, and one file left behind
// would keep the folder (and so refuse the document's name) for good. A link is
// removed itself, never followed; sub-folders go after their own entries. The
// walk keeps its own stack of folders, so no depth ends it.
void removeContents(const QString& top)
{
    // Folders still to empty, and the folders emptied, to remove deepest first.
    std::vector<QString> pending{top};
    std::vector<QString> emptied;
    while (!pending.empty()) {
        const QString folder = pending.back();
        pending.pop_back();
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink() || !entry.isDir())
                QFile::remove(entry.filePath());
            else
                pending.push_back(entry.filePath());
        }
        if (folder != top)
            emptied.push_back(folder);
    }
    // A folder is listed after its parent: removing in reverse takes children first.
    for (auto it = emptied.rbegin(); it != emptied.rend(); ++it)
        QDir().rmdir(*it);
}

} // namespace

bool SupprimerDossierTravail(const QString& workingBase, const QString& name)
{
    if (!isSafeFileName(name) || workingBase.isEmpty())
        return false;
    const QString folder = joinPath(workingBase, name);
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    removeContents(folder);
    return QDir(workingBase).rmdir(name);
}

bool SupprimerSousDossierTravail(const QString& workingBase, const QString& name, const QString& folderName)
{
    if (!isSafeFileName(name) || !isSafeFileName(folderName) || workingBase.isEmpty())
        return false;
    const QString root = joinPath(workingBase, name);
    const QString folder = joinPath(root, folderName);
    if (QFileInfo(root).isSymLink())
        return false;
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    removeContents(folder);
    return QDir(root).rmdir(folderName);
}

void PurgerDossiersTravail(const ProgramPaths& paths)
{
    ViderDossier(paths.DossierTemporaire);
    for (const QString& name : sortedEntryNames(paths.DossierTemporaire, true))
        SupprimerDossierTravail(paths.DossierTemporaire, name);
    ViderDossier(paths.tempcol);
    ViderDossier(paths.temparm);
}

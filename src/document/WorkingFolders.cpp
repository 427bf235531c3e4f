#include "WorkingFolders.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// How deep a document's working folder goes: its composition folders, and one
// level more for anything put below them.
constexpr int kWorkingFolderDepth = 3;

// Removes every entry of the folder, hidden ones included, whatever its type: an
// archive may hold members of any name, and one file left behind would keep the
// folder (and so refuse the document's name) for good. A link is removed itself,
// never followed; sub-folders go after their own entries, `depth` levels down.
void removeContents(const QString& folder, int depth)
{
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isDir()) {
            QFile::remove(entry.filePath());
        } else if (depth > 0) {
            removeContents(entry.filePath(), depth - 1);
            dir.rmdir(entry.fileName());
        }
    }
}

} // namespace

bool SupprimerDossierTravail(const QString& workingBase, const QString& name)
{
    if (!isSafeFileName(name) || workingBase.isEmpty())
        return false;
    const QString folder = joinPath(workingBase, name);
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    removeContents(folder, kWorkingFolderDepth);
    return QDir(workingBase).rmdir(name);
}

void PurgerDossiersTravail(const ProgramPaths& paths)
{
    ViderDossier(paths.DossierTemporaire);
    for (const QString& name : sortedEntryNames(paths.DossierTemporaire, true))
        SupprimerDossierTravail(paths.DossierTemporaire, name);
    ViderDossier(paths.tempcol);
    ViderDossier(paths.temparm);
}

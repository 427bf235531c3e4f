#include "WorkingFolders.h"

#include "common/FolderListing.h"
#include "common/Names.h"
#include "common/ProgramPaths.h"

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

bool SupprimerDossierTravail(const QString& workingBase, const QString& name)
{
    if (!isSafeFileName(name) || workingBase.isEmpty())
        return false;
    const QString folder = joinPath(workingBase, name);
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    ViderDossier(folder);
    QDir dir(folder);
    for (const QString& sub : sortedEntryNames(folder, true)) {
        const QString path = joinPath(folder, sub);
        if (QFileInfo(path).isSymLink()) {
            QFile::remove(path);
            continue;
        }
        ViderDossier(path);
        dir.rmdir(sub);
    }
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

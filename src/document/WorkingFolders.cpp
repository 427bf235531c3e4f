#include "WorkingFolders.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <map>
#include <system_error>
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

QString renamedWorkFile(const QString& file, const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty() || newName.isEmpty() || !file.startsWith(oldName))
        return file;
    return newName + file.mid(oldName.size());
}

bool copyCompositionFiles(const QString& source, const QString& target, const QString& oldName,
                          const QString& newName, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QDir().mkpath(target))
        return fail(QStringLiteral("cannot create %1").arg(target));
    // Target name -> source name; a renamed file goes in after a kept one of the
    // same name and so takes its place.
    std::map<QString, QString> copies;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const bool renamed : {false, true})
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink() || !entry.isFile())
                continue;
            const QString to = renamedWorkFile(entry.fileName(), oldName, newName);
            if ((to != entry.fileName()) == renamed)
                copies[to] = entry.fileName();
        }
    namespace fs = std::filesystem;
    for (const auto& [to, from] : copies) {
        std::error_code ec;
        fs::copy_file(fs::path(QFile::encodeName(joinPath(source, from)).toStdString()),
                      fs::path(QFile::encodeName(joinPath(target, to)).toStdString()),
                      fs::copy_options::overwrite_existing, ec);
        // The copy stays the program's to rewrite, whatever the source allowed.
        if (!ec)
            fs::permissions(fs::path(QFile::encodeName(joinPath(target, to)).toStdString()),
                            fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
        if (ec)
            return fail(QStringLiteral("%1: %2").arg(joinPath(target, to), QString::fromStdString(ec.message())));
    }
    return true;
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

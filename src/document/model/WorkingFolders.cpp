#include "document/model/WorkingFolders.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"
#include "text/SystemReason.h"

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

namespace {

// The folder's path without its trailing "/": a link must be looked at, not
// through.
QString withoutTrailingSlash(const QString& folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

void ViderDossier(const QString& folder)
{
    if (QFileInfo(withoutTrailingSlash(folder)).isSymLink())
        return;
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
        return fail(systemreason::couldNot(systemreason::Failed::Create, target));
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

bool isPurgeableWorkingBase(const QString& base, const QString& programFolder)
{
    const QString path = withoutTrailingSlash(base);
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true; // nothing to purge
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    return !program.isEmpty() && resolved.startsWith(program + u'/');
}

QStringList PurgerDossiersTravail(const ProgramPaths& paths)
{
    QStringList refused;
    for (const QString& base : {paths.DossierTemporaire, paths.tempcol, paths.temparm}) {
        if (!isPurgeableWorkingBase(base, paths.DossierBase)) {
            refused.append(withoutTrailingSlash(base));
            continue;
        }
        ViderDossier(base);
        if (base == paths.DossierTemporaire)
            for (const QString& name : sortedEntryNames(base, true))
                SupprimerDossierTravail(base, name);
    }
    return refused;
}

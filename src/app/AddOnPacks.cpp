#include "AddOnPacks.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"
#include "archive/SafeZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

namespace {

void setAside(const QString& packPath, const QString& why, PackReport& report)
{
    QString aside = packPath + QLatin1String(".bad");
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = packPath + QLatin1String(".bad") + QString::number(n);
    // The report names the pack as the user will find it.
    const bool renamed = QFile::rename(packPath, aside);
    if (renamed)
        report.setAside.append(aside);
    report.fail(fileNamePart(renamed ? aside : packPath), why);
}

// Removes a scratch folder and everything in it (links removed, never followed).
void removeTree(const QString& folder)
{
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ec);
}

// Moves every entry of `from` into `to` (made when missing): files replace the
// files of the same name, folders are merged. An entry of the target that stands
// in the way of a folder or file (a link, a file where a folder goes) is removed
// first, never followed. False with the reason when a move fails.
bool moveInto(const QString& from, const QString& to, QString& why)
{
    if (!QFileInfo(to).isDir() || QFileInfo(to).isSymLink()) {
        if (QFileInfo(to).isSymLink() || QFileInfo::exists(to))
            QFile::remove(to);
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
        if (ec)
            why = QStringLiteral("cannot move %1: %2").arg(to, QString::fromStdString(ec.message()));
        return !ec;
    }
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!moveInto(entry.filePath(), target, why))
                return false;
            continue;
        }
        const QFileInfo existing(target);
        if (existing.isDir() && !existing.isSymLink())
            removeTree(target);
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(entry.filePath()).toStdString(),
                                QFile::encodeName(target).toStdString(), ec);
        if (ec) {
            why = QStringLiteral("cannot move %1: %2").arg(target, QString::fromStdString(ec.message()));
            return false;
        }
    }
    return true;
}

} // namespace

bool installPack(const QString& packPath, const QString& folder, PackReport& report)
{
    // The pack is unpacked into a scratch folder beside its target (inside the
    // target when that is there already, e.g. the program folder itself) and
    // moved in only once complete: a refused or truncated pack leaves nothing
    // behind but itself, set aside.
    const QString target = QDir::cleanPath(folder);
    const bool targetExists = QFileInfo(target).isDir();
    const QString scratchParent = targetExists ? target : folderPart(target);
    if (!QFileInfo(scratchParent).isDir()) {
        QString error;
        if (!VerifierDossier(scratchParent, &error)) {
            report.fail(fileNamePart(packPath), scratchParent);
            return false;
        }
    }
    QTemporaryDir scratch(scratchParent + QStringLiteral("/.pack-XXXXXX"));
    if (!scratch.isValid()) {
        report.fail(fileNamePart(packPath), scratch.errorString());
        return false;
    }
    // It may become the target itself: the permissions of an ordinary folder.
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const ZipExtraction result = SafeZip::extractArchive(packPath, scratch.path());
    if (!result.ok || !result.refused.isEmpty()) {
        QString why = result.error;
        if (!result.refused.isEmpty())
            why = (why.isEmpty() ? QString() : why + QLatin1String("; ")) + result.refused.join(QLatin1String(", "));
        scratch.remove();
        setAside(packPath, why, report);
        return false;
    }
    QString why;
    if (!moveInto(scratch.path(), target, why)) {
        scratch.remove();
        report.fail(fileNamePart(packPath), why);
        return false;
    }
    scratch.remove();
    QFile::remove(packPath);
    report.extracted.append(packPath);
    return true;
}

void installProgramPacks(const QString& programFolder, PackReport& report)
{
    const QString folder = programFolder + u'/';
    for (const QString& name : ListerNomsFichiersPrefixe(folder, QStringLiteral("roz")))
        if (matchesMask(name, QStringLiteral("roz*.zip")))
            installPack(folder + name, programFolder, report);
}

void installFirstRunPack(const QString& sourcesFolder, PackReport& report)
{
    const QString pack = joinPath(sourcesFolder, QStringLiteral("sources.zip"));
    if (QFileInfo::exists(pack))
        installPack(pack, sourcesFolder, report);
}

void installSourcePacks(const QString& sourcesFolder, PackReport& report)
{
    for (const QString& name : sortedEntryNames(sourcesFolder, false))
        if (matchesMask(name, QStringLiteral("*.zip")))
            installPack(joinPath(sourcesFolder, name), joinPath(sourcesFolder, NomSansExtension(name)),
                        report);
}

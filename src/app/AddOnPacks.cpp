#include "AddOnPacks.h"

#include "AppTexts.h"
#include "text/SystemReason.h"

#include "text/FileCopy.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"
#include "text/SetAside.h"
#include "text/TextFile.h"
#include "archive/SafeZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// A member or entry name as a message shows it: control characters as "?", and
// no longer than a line (a hostile pack may name a member with kilobytes).
QString shortened(const QString& name)
{
    constexpr qsizetype kKept = 30;
    QString shown = name;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    if (shown.size() > 2 * kKept + 1)
        shown = shown.left(kKept) + QChar(0x2026) + shown.right(kKept);
    return shown;
}

void fail(PackReport& report, const QString& name, PackProblem problem, const QString& subject = {},
          int systemError = 0)
{
    report.failures.append({name, problem, shortened(subject), systemError});
}

void setAside(const QString& packPath, PackProblem problem, const QString& subject, PackReport& report,
              int systemError = 0)
{
    // The report names the pack as the user will find it.
    const QString aside = setFileAside(packPath);
    if (!aside.isEmpty())
        report.setAside.append(aside);
    fail(report, fileNamePart(aside.isEmpty() ? packPath : aside), problem, subject, systemError);
}

// A write the system refuses for what the pack holds (a name too long for the
// file system, a name or a size it cannot take) fails again the same way at
// every start; a full disk, a read-only or forbidden folder may be mended.
bool failsAgain(int systemError)
{
    switch (systemError) {
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
    case EFBIG:
    case EOVERFLOW:
    case EMLINK:
    case ELOOP:
        return true;
    default:
        return false;
    }
}

// The failure of a write: set aside when it will fail again, else reported for
// the next start to try again. `subject` names the member for the first, the
// file for the second.
void writeFailed(const QString& packPath, const QString& member, const QString& file, int systemError,
                 PackReport& report)
{
    if (failsAgain(systemError))
        setAside(packPath, PackProblem::CannotStore, member, report, systemError);
    else
        fail(report, fileNamePart(packPath), PackProblem::CannotWrite, file, systemError);
}

PackProblem packProblem(ZipProblem problem)
{
    switch (problem) {
    case ZipProblem::Damaged: return PackProblem::Damaged;
    case ZipProblem::TooManyMembers: return PackProblem::TooManyMembers;
    case ZipProblem::TooLarge: return PackProblem::TooLarge;
    case ZipProblem::UnsafeMember: return PackProblem::UnsafeMember;
    case ZipProblem::CannotWrite: return PackProblem::CannotWrite;
    case ZipProblem::None:
    case ZipProblem::Cancelled: // pack installation never stops half way
    case ZipProblem::Unreadable: break;
    }
    return PackProblem::Unreadable;
}

// The first entry of `from` (the unpacked pack) that would take the place of an
// entry of another kind in `to`: a link, a file where a folder goes, a folder
// (or anything but a plain file) where a file goes. `relative` names `to` in the
// message. Empty when the pack fits.
QString firstClash(const QString& from, const QString& to, const QString& relative)
{
    const QFileInfo target(to);
    if (target.isSymLink())
        return relative;
    if (!target.exists())
        return {}; // nothing stands there: the whole folder moves in
    if (!target.isDir())
        return relative;
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
        const QString there = to + u'/' + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            const QString clash = firstClash(entry.filePath(), there, name);
            if (!clash.isEmpty())
                return clash;
            continue;
        }
        const QFileInfo existing(there);
        if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
            return name;
    }
    return {};
}

// The first entry of `from` (the unpacked pack) that would land on one of the
// program's own files, its target lying at `place` in the program folder;
// `relative` names `from` in the pack. Empty when there is none.
QString firstProgramsOwn(const QString& from, const QString& place, const QString& relative)
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
        if (isProgramsOwn(place.isEmpty() ? name : place + u'/' + name))
            return name;
        if (entry.isDir() && !entry.isSymLink()) {
            const QString own = firstProgramsOwn(entry.filePath(), place, name);
            if (!own.isEmpty())
                return own;
        }
    }
    return {};
}

// Moves every entry of `from` into `to`: a folder missing there moves whole,
// folders met are merged, files replace plain files of the same name. Nothing of
// `to` is removed: an entry that is no longer of the kind firstClash() found
// (changed meanwhile) stops the move. False with the entry and errno.
bool moveInto(const QString& from, const QString& to, QString& failed, int& systemError)
{
    const auto failure = [&](const QString& path) {
        failed = path;
        systemError = errno;
        return false;
    };
    const QFileInfo target(to);
    if (!target.exists() && !target.isSymLink())
        return renameNoReplace(from, to) || failure(to);
    if (target.isSymLink() || !target.isDir()) {
        errno = EEXIST;
        return failure(to);
    }
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString there = to + u'/' + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!moveInto(entry.filePath(), there, failed, systemError))
                return false;
            continue;
        }
        const QFileInfo existing(there);
        if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
            errno = EEXIST;
            return failure(there);
        }
        if (std::rename(QFile::encodeName(entry.filePath()).constData(), QFile::encodeName(there).constData()) != 0)
            return failure(there);
    }
    return true;
}

ZipLimits packLimits(const QString& packPath)
{
    ZipLimits limits;
    limits.maxMembers = kPackMaxMembers;
    const qint64 packed = QFileInfo(packPath).size();
    const qint64 byRatio = packed > kPackMaxBytes / kPackMaxRatio ? kPackMaxBytes : packed * kPackMaxRatio;
    limits.maxTotalBytes = std::min(kPackMaxBytes, std::max(kPackFreeBytes, byRatio));
    return limits;
}

} // namespace

bool isProgramsOwn(const QString& inProgramFolder)
{
    // Laid by each install beside the program (the glossary library's data
    // under sourcecus/), and the program's state at the top of its folder.
    static const QStringList topLevel = {QStringLiteral("Vorn"),        QStringLiteral("Pellimar"),
                                         QStringLiteral("vorn-decode"), QStringLiteral("Tessavel"),
                                         QStringLiteral("Brunovel"),    QStringLiteral(".vorn.lock"),
                                         QStringLiteral(".vorn-packs-laid")};
    static const QStringList glossaryData = {QStringLiteral("ecus.txt"), QStringLiteral("images")};
    const QStringList parts = inProgramFolder.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    if (topLevel.contains(parts[0]))
        return true;
    if (parts[0] == QLatin1String("sourcecus") && parts.size() > 1 && glossaryData.contains(parts[1]))
        return true;
    for (const QString& part : parts)
        if (part.startsWith(QLatin1String(kScratchPrefix)) || part == QLatin1String(kScratchMark))
            return true;
    return false;
}

bool installPack(const QString& packPath, const QString& folder, const QString& place, PackReport& report)
{
    const QString packName = fileNamePart(packPath);
    // The pack is unpacked into a scratch folder beside its target (inside the
    // target when that is there already, e.g. the program folder itself) and
    // moved in only once complete: a refused or truncated pack leaves nothing
    // behind but itself, set aside.
    const QString target = QDir::cleanPath(folder);
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink() || (targetInfo.exists() && !targetInfo.isDir())) {
        setAside(packPath, PackProblem::Clash, fileNamePart(target), report);
        return false;
    }
    const bool targetExists = targetInfo.exists();
    const QString scratchParent = targetExists ? target : folderPart(target);
    if (!QFileInfo(scratchParent).isDir()) {
        QString failed;
        if (!VerifierDossier(scratchParent, &failed)) {
            fail(report, packName, PackProblem::CannotWrite, scratchParent, errno);
            return false;
        }
    }
    QTemporaryDir scratch(scratchParent + u'/' + QLatin1String(kScratchPrefix) + QStringLiteral("XXXXXX"));
    if (!scratch.isValid()) {
        fail(report, packName, PackProblem::CannotWrite, scratchParent, errno);
        return false;
    }
    // The scratch folder holds its mark, which tells a later start that it is
    // an install's own, and the folder the pack is unpacked into: a pack cannot
    // write the mark, which lies outside what it unpacks to.
    const QString unpacked = scratch.path() + QStringLiteral("/pack");
    errno = 0;
    if (!textfile::writeBytes(joinPath(scratch.path(), QLatin1String(kScratchMark)), packName.toUtf8())
        || !QDir().mkdir(unpacked)) {
        fail(report, packName, PackProblem::CannotWrite, scratchParent, errno);
        return false;
    }
    // It may become the target itself: the permissions of an ordinary folder.
    QFile::setPermissions(unpacked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const ZipExtraction result = SafeZip::extractArchive(packPath, unpacked, packLimits(packPath));
    if (!result.ok) {
        scratch.remove();
        const PackProblem problem = packProblem(result.problem);
        // A full disk or a folder that cannot be written is not the pack's
        // fault: it stays where it is and is tried again at the next start.
        if (problem == PackProblem::CannotWrite)
            writeFailed(packPath, result.subject, joinPath(target, result.subject), result.systemError, report);
        else
            setAside(packPath, problem, result.subject, report);
        return false;
    }
    // Everything is checked before anything moves.
    const QString own = firstProgramsOwn(unpacked, place, QString());
    if (!own.isEmpty()) {
        scratch.remove();
        setAside(packPath, PackProblem::ProgramFile, own, report);
        return false;
    }
    const QString clash = firstClash(unpacked, target, QString());
    if (!clash.isEmpty()) {
        scratch.remove();
        setAside(packPath, PackProblem::Clash, clash, report);
        return false;
    }
    QString failed;
    int systemError = 0;
    if (!moveInto(unpacked, target, failed, systemError)) {
        scratch.remove();
        if (systemError == EEXIST)
            fail(report, packName, PackProblem::Clash, QDir(target).relativeFilePath(failed));
        else
            writeFailed(packPath, QDir(target).relativeFilePath(failed), failed, systemError, report);
        return false;
    }
    scratch.remove();
    QFile::remove(packPath);
    report.extracted.append(packPath);
    return true;
}

bool isPackScratch(const QFileInfo& folder)
{
    if (!isPackScratchName(folder.fileName()) || folder.isSymLink() || !folder.isDir())
        return false;
    const QFileInfo mark(joinPath(folder.filePath(), QLatin1String(kScratchMark)));
    return mark.isFile() && !mark.isSymLink();
}

bool isPackScratchName(const QString& name)
{
    const QLatin1String prefix(kScratchPrefix);
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

QStringList removeAbandonedPackScratch(const QString& programFolder, const QString& sourcesFolder)
{
    // Where installs make their scratch folders: beside or inside their target.
    QStringList places = {programFolder, sourcesFolder};
    const QFileInfo sources(QDir::cleanPath(sourcesFolder));
    if (sources.isDir() && !sources.isSymLink())
        for (const QString& name : sortedEntryNames(sourcesFolder, true))
            places.append(joinPath(sourcesFolder, name));
    const auto hidden = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    QStringList removed;
    for (const QString& place : std::as_const(places)) {
        const QFileInfo folder(QDir::cleanPath(place));
        if (!folder.isDir() || folder.isSymLink())
            continue;
        for (const QFileInfo& entry : QDir(folder.filePath()).entryInfoList(hidden)) {
            if (!isPackScratch(entry))
                continue;
            // removeRecursively removes a link met inside, never what it leads to.
            if (QDir(entry.filePath()).removeRecursively())
                removed.append(entry.filePath());
        }
    }
    return removed;
}

void installProgramPacks(const QString& programFolder, PackReport& report)
{
    const QString folder = programFolder + u'/';
    for (const QString& name : ListerNomsFichiersPrefixe(folder, QStringLiteral("roz")))
        if (matchesMask(name, QStringLiteral("roz*.zip")))
            installPack(folder + name, programFolder, QString(), report);
}

void installFirstRunPack(const QString& sourcesFolder, PackReport& report)
{
    const QString pack = joinPath(sourcesFolder, QStringLiteral("sources.zip"));
    if (QFileInfo::exists(pack))
        installPack(pack, sourcesFolder, QStringLiteral("sources"), report);
}

void installSourcePacks(const QString& sourcesFolder, PackReport& report)
{
    for (const QString& name : sortedEntryNames(sourcesFolder, false))
        if (matchesMask(name, QStringLiteral("*.zip")))
            installPack(joinPath(sourcesFolder, name), joinPath(sourcesFolder, NomSansExtension(name)),
                        QStringLiteral("sources/") + NomSansExtension(name), report);
}

QString packFailuresText(const PackReport& report, const std::function<QString(int, const QString&)>& text)
{
    // The sentence and the pack's name, then the reason.
    QStringList lines;
    for (const PackReport::Failure& failure : report.failures) {
        QString reason;
        switch (failure.problem) {
        case PackProblem::Unreadable:
            reason = text(apptexts::kPackUnreadable, QStringLiteral("Ce n'est pas une archive lisible."));
            break;
        case PackProblem::Damaged:
            reason = text(apptexts::kPackDamaged, QStringLiteral("L'archive est endommagée : ")) + failure.subject;
            break;
        case PackProblem::UnsafeMember:
            reason = text(apptexts::kPackUnsafeMember,
                               QStringLiteral("Un élément sortirait de son dossier ou est un lien : "))
                   + failure.subject;
            break;
        case PackProblem::TooManyMembers:
            reason = text(apptexts::kPackTooManyMembers,
                               QStringLiteral("Il compte plus d'éléments que permis, au plus : "))
                   + QString::number(kPackMaxMembers);
            break;
        case PackProblem::TooLarge:
            reason = text(apptexts::kPackTooLarge,
                               QStringLiteral("Il occuperait trop de place une fois décompressé."));
            break;
        case PackProblem::ProgramFile:
            reason = text(apptexts::kPackProgramFile,
                          QStringLiteral("Un élément remplacerait un fichier du programme lui-même : "))
                   + failure.subject;
            break;
        case PackProblem::Clash:
            reason = text(apptexts::kPackClash, QStringLiteral("Il prendrait la place d'un dossier, d'un "
                                                                    "fichier ou d'un lien déjà présent : "))
                   + failure.subject;
            break;
        case PackProblem::CannotWrite:
            reason = text(apptexts::kCannotWriteFile, QStringLiteral("Impossible d'écrire le fichier : "))
                   + failure.subject;
            if (failure.systemError != 0)
                reason += u'\n' + systemreason::text(failure.systemError);
            break;
        case PackProblem::CannotStore:
            if (failure.systemError == ENAMETOOLONG)
                reason = text(apptexts::kPackNameTooLong,
                              QStringLiteral("Un nom d'élément est trop long pour ce système de fichiers : "))
                       + failure.subject;
            else
                reason = text(apptexts::kPackMemberNotStorable,
                              QStringLiteral("Un élément ne peut pas être écrit sur ce système de fichiers : "))
                       + failure.subject + u'\n' + systemreason::text(failure.systemError);
            break;
        }
        const bool setAside = failure.problem != PackProblem::CannotWrite;
        const QString sentence =
            setAside ? text(apptexts::kPackSetAside, QStringLiteral("Paquet refusé, mis de côté sous le nom : "))
                     : text(apptexts::kPackNotInstalled,
                                 QStringLiteral("Paquet non installé, il sera repris au prochain démarrage : "));
        lines.append(sentence + failure.name + u'\n' + reason);
    }
    return lines.join(u'\n');
}

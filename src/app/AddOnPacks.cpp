#include "AddOnPacks.h"

#include "AppTexts.h"
#include "text/SystemReason.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"
#include "archive/SafeZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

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

void setAside(const QString& packPath, PackProblem problem, const QString& subject, PackReport& report)
{
    QString aside = packPath + QLatin1String(".bad");
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = packPath + QLatin1String(".bad") + QString::number(n);
    // The report names the pack as the user will find it.
    const bool renamed = QFile::rename(packPath, aside);
    if (renamed)
        report.setAside.append(aside);
    fail(report, fileNamePart(renamed ? aside : packPath), problem, subject);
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

// Renames without ever replacing what stands at `to`: false with errno set
// (EEXIST when something is there).
bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: look, then rename.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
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

bool installPack(const QString& packPath, const QString& folder, PackReport& report)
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
    QTemporaryDir scratch(scratchParent + QStringLiteral("/.pack-XXXXXX"));
    if (!scratch.isValid()) {
        fail(report, packName, PackProblem::CannotWrite, scratchParent, errno);
        return false;
    }
    // It may become the target itself: the permissions of an ordinary folder.
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const ZipExtraction result = SafeZip::extractArchive(packPath, scratch.path(), packLimits(packPath));
    if (!result.ok) {
        scratch.remove();
        const PackProblem problem = packProblem(result.problem);
        // A full disk or a folder that cannot be written is not the pack's
        // fault: it stays where it is and is tried again at the next start.
        if (problem == PackProblem::CannotWrite)
            fail(report, packName, problem, joinPath(target, result.subject), result.systemError);
        else
            setAside(packPath, problem, result.subject, report);
        return false;
    }
    // Everything is checked before anything moves.
    const QString clash = firstClash(scratch.path(), target, QString());
    if (!clash.isEmpty()) {
        scratch.remove();
        setAside(packPath, PackProblem::Clash, clash, report);
        return false;
    }
    QString failed;
    int systemError = 0;
    if (!moveInto(scratch.path(), target, failed, systemError)) {
        scratch.remove();
        if (systemError == EEXIST)
            fail(report, packName, PackProblem::Clash, QDir(target).relativeFilePath(failed));
        else
            fail(report, packName, PackProblem::CannotWrite, failed, systemError);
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

/*
 * Copies, renames and checks files at the byte level. CopierFichier streams the source into a
 * QSaveFile, so the target changes only at commit, and CopierFichierDossier joins both names onto
 * one folder before calling it. moveIntoPlace replaces the target whole in one rename, while
 * renameNoReplace refuses to touch an existing target. isReadOnlyFile tells whether an existing
 * regular file has lost write access.
 */
#include "FileCopy.h"

#include "ProgramFolderGuard.h"
#include "SaveFileWrite.h"

#include <QFileInfo>

#include "Names.h"
#include "text/SystemReason.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>

bool CopierFichier(const QString& source, const QString& target, QString* error)
{
    // Records the reason only when the caller asked for one, then yields false, so each failure
    // can return through it.
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    QSaveFile out(target);
    if (!savefile::open(out, error))
        return false;
    QByteArray chunk;
    while (!in.atEnd()) {
        // Reads up to 1 MiB per pass, so memory stays bounded for any source size; an empty chunk
        // counts as a failure only when the device reports an error.
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(in.errorString());
        }
        // On any failure from here the output stays uncommitted; a QSaveFile destroyed without
        // commit discards its temporary file, so the target is left as it was.
        if (!savefile::write(out, chunk, error))
            return false;
    }
    if (!savefile::commit(out, error))
        return false;
    // Set after commit, once the renamed file stands at the target; the added owner bits keep a
    // copy of a read-only source readable and writable by its owner.
    QFile::setPermissions(target, in.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool CopierFichierDossier(const QString& folder, const QString& name, const QString& newName,
                          QString* error)
{
    return CopierFichier(joinPath(folder, name), joinPath(folder, newName), error);
}

bool moveIntoPlace(const QString& from, const QString& to, QString* error)
{
    if (!programfolder::mayWrite(to, error))
        return false;
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec && error)
        *error = systemreason::couldNot(systemreason::Failed::PutInPlace, to) + QStringLiteral(": ") + systemreason::text(ec.value());
    return !ec;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel checks and renames in one step, failing with EEXIST when anything stands at the
    // target.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS mean the file system or kernel lacks the flag; any other errno is a real
    // failure and is left set for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: look, then rename.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
}

bool isReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    // Missing paths, symlinks and non-regular entries all give false.
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return false;
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

/*
 * Copies or moves a document archive under a new name and renames the members inside it to match.
 * copyRenamed builds the copy as a dotted .part~ file in the target's folder, renames its members
 * there, and only then moves it over the target. moveDocument finds the length of the old
 * member-name prefix, calls copyRenamed, and removes the source last.
 */
#include "document/model/ArchiveCopy.h"

#include "document/model/PtgMembers.h"

#include "archive/SafeZip.h"
#include "text/FileCopy.h"
#include "text/Names.h"
#include "text/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace archivecopy {

bool copyRenamed(const QString& source, const QString& target, qsizetype oldLength, Failure* failure)
{
    Failure failed;
    // Sets copying only when the byte copy failed; failure may be null, and the result is always
    // false.
    const auto fail = [&](bool copying) {
        if (failure) {
            failure->copying = copying;
            failure->reason = failed.reason;
        }
        return false;
    };
    // The copy is worked on beside the target under another name, so the target stays untouched
    // until the last step.
    const QString part = joinPath(folderPart(QFileInfo(target).absoluteFilePath()),
                                  QStringLiteral(".") + fileNamePart(target) + QStringLiteral(".part~"));
    if (!CopierFichier(source, part, &failed.reason)) {
        QFile::remove(part);
        return fail(true);
    }
    SafeZip zip;
    bool done = zip.open(part, SafeZip::OpenMode::Update)
        && ptgmembers::renameAfter(zip, oldLength, NomSansExtension(target), &failed.reason) && zip.commit();
    // Renaming can fail without giving a reason of its own; the zip's error string is used then.
    if (!done && failed.reason.isEmpty())
        failed.reason = zip.errorString();
    done = done && moveIntoPlace(part, target, &failed.reason);
    // Any failure after the copy removes the part file; copying stays false.
    if (!done) {
        QFile::remove(part);
        return fail(false);
    }
    return true;
}

bool moveDocument(const QString& source, const QString& target, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The same path means there is nothing to move: true, with the file left as it is.
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    qsizetype oldLength = NomSansExtension(source).size();
    {
        SafeZip zip;
        if (!zip.open(source, SafeZip::OpenMode::ReadOnly))
            return fail(QDir::toNativeSeparators(source) + u'\n' + zip.errorString());
        const QStringList names = ptgmembers::documentNames(zip);
        // An archive renamed outside the program holds one document under its former name, and
        // that name's length is what gets replaced; otherwise the file's own name length is used.
        if (names.size() == 1)
            oldLength = names.front().size();
    }
    // The source's folder must let it go before anything is copied.
    if (!QFileInfo(folderPart(QFileInfo(source).absoluteFilePath())).isWritable())
        return fail(QDir::toNativeSeparators(source) + u'\n' + systemreason::text(EACCES));
    // Taken before the copy, so a failed removal below deletes only a target that this call
    // created.
    const bool targetExisted = QFileInfo::exists(target);
    Failure failed;
    if (!copyRenamed(source, target, oldLength, &failed))
        return fail(QDir::toNativeSeparators(target) + u'\n' + failed.reason);
    QFile old(source);
    if (!old.remove()) {
        // The document stays where it was; a copy made where nothing stood goes.
        const QString why = old.errorString();
        if (!targetExisted)
            QFile::remove(target);
        return fail(QDir::toNativeSeparators(source) + u'\n' + why);
    }
    return true;
}

} // namespace archivecopy

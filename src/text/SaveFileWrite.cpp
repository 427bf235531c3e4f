/*
 * Wraps QSaveFile's open, write and commit so that each step reports a failure with a reason,
 * taking the system error's text when errno has a number and Qt's string otherwise. Callers go
 * open, then write as often as needed, then commit; a failed write or flush cancels the writing,
 * so the commit never renames a short file over the old one.
 */
#include "SaveFileWrite.h"

#include "ProgramFolderGuard.h"
#include "SystemReason.h"

#include <QSaveFile>

#include <cerrno>

namespace savefile {
namespace {

bool failed(QSaveFile& file, int errnoAfterFailure, QString* error)
{
    const int number = systemreason::errorNumberOf(file, errnoAfterFailure);
    if (error)
        *error = number != 0 ? systemreason::text(number) : file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace

bool open(QSaveFile& file, QString* error)
{
    if (!programfolder::mayWrite(file.fileName(), error))
        return false;
    // errno is cleared before each call, so a nonzero value afterwards comes from that call and
    // not from an earlier one.
    errno = 0;
    if (file.open(QIODevice::WriteOnly))
        return true;
    const int number = errno;
    if (error)
        *error = number != 0 ? systemreason::text(number) : file.errorString();
    return false;
}

bool write(QSaveFile& file, const QByteArray& bytes, QString* error)
{
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError)
        return true;
    // A short count with no error set is a full disk for QSaveFile.
    const int number = errno;
    return failed(file, number != 0 ? number : ENOSPC, error);
}

bool commit(QSaveFile& file, QString* error)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int number = errno;
        return failed(file, number, error);
    }
    errno = 0;
    if (!file.commit()) {
        const int number = errno;
        if (error)
            *error = number != 0 ? systemreason::text(systemreason::errorNumberOf(file, number)) : file.errorString();
        return false;
    }
    return true;
}

} // namespace savefile

/*
 * Turns the text-file reader's problems into picture load errors with a readable reason; a null
 * reason pointer is allowed and left unwritten.
 */
#include "FileBytes.h"

#include "text/TextFile.h"

namespace pictures {

LoadError readWholeFile(const QString& path, QByteArray& bytes, QString* reason, qint64 maxBytes)
{
    QString why;
    switch (textfile::readFile(path, bytes, maxBytes, &why)) {
    case textfile::ReadProblem::None:
        return LoadError::None;
    case textfile::ReadProblem::Missing:
        if (reason)
            *reason = QStringLiteral("no such file: %1").arg(path);
        return LoadError::Missing;
    case textfile::ReadProblem::TooLarge:
    // A line-count limit is reported the same way as a file too large.
    case textfile::ReadProblem::TooManyLines:
        if (reason)
            *reason = QStringLiteral("file too large: %1").arg(path);
        return LoadError::TooLarge;
    case textfile::ReadProblem::NotAFile:
        if (reason)
            *reason = QStringLiteral("not a file: %1").arg(path);
        return LoadError::Unreadable;
    case textfile::ReadProblem::Unreadable:
        break;
    }
    // Only an unreadable file passes on the reader's own reason.
    if (reason)
        *reason = why;
    return LoadError::Unreadable;
}

} // namespace pictures

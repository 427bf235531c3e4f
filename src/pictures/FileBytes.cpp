#include "FileBytes.h"

#include <QFile>
#include <QFileInfo>

namespace pictures {

LoadError readWholeFile(const QString& path, QByteArray& bytes, QString* reason, qint64 maxBytes)
{
    bytes.clear();
    const auto failWith = [&](LoadError error, const QString& why) {
        if (reason)
            *reason = why;
        return error;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return failWith(LoadError::Missing, QStringLiteral("no such file: %1").arg(path));
    if (!info.isFile())
        return failWith(LoadError::Unreadable, QStringLiteral("not a file: %1").arg(path));
    if (info.size() > maxBytes)
        return failWith(LoadError::TooLarge, QStringLiteral("file too large: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(LoadError::Unreadable, file.errorString());
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return failWith(LoadError::TooLarge, QStringLiteral("file too large: %1").arg(path));
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return failWith(LoadError::Unreadable, file.errorString());
    }
    return LoadError::None;
}

} // namespace pictures

#include "FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    // The file's own size is read, never the cap: a small picture costs its bytes.
    // A file that grows while it is read is read in steps up to the cap.
    const qint64 announced = std::max<qint64>(file.size(), 0);
    bytes.resize(qsizetype(announced));
    qint64 done = 0;
    while (done < announced) {
        const qint64 n = file.read(bytes.data() + done, announced - done);
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(qsizetype(done));
    char chunk[64 * 1024];
    for (qint64 n; (n = file.read(chunk, sizeof chunk)) > 0;) {
        if (qint64(bytes.size()) + n > maxBytes) {
            bytes.clear();
            return failWith(LoadError::TooLarge, QStringLiteral("file too large: %1").arg(path));
        }
        bytes.append(chunk, qsizetype(n));
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return failWith(LoadError::Unreadable, file.errorString());
    }
    return LoadError::None;
}

} // namespace pictures

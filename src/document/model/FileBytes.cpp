#include "document/model/FileBytes.h"

#include <QFile>

#include <algorithm>
#include <cstring>

bool fileHoldsBytes(const QString& path, const QByteArray& bytes, QByteArray& chunk)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    chunk.resize(kChunk);
    for (qint64 at = 0; at < bytes.size(); at += kChunk) {
        const qint64 wanted = std::min(kChunk, bytes.size() - at);
        if (file.read(chunk.data(), wanted) != wanted
            || std::memcmp(chunk.constData(), bytes.constData() + at, std::size_t(wanted)) != 0)
            return false;
    }
    return true;
}

/*
 * Serves decoded pictures from a memory-bounded cache keyed by path, calling the loader only on a
 * miss and counting those calls.
 */
#include "PictureCache.h"

#include <utility>

namespace pellimar {

PictureCache::PictureCache(Loader loader, qint64 maxBytes)
    : m_loader(std::move(loader))
    , m_cache(qsizetype(maxBytes / 1024))
{
}

QImage PictureCache::picture(const QString& path)
{
    if (const QImage* cached = m_cache.object(path))
        return *cached;
    ++m_loads;
    QImage image = m_loader(path);
    // Cost is in KiB with a floor of 1, so even null pictures take a slot and are remembered.
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    m_cache.insert(path, new QImage(image), cost);
    return image;
}

} // namespace pellimar

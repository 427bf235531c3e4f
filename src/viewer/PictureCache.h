#pragma once

#include <QCache>
#include <QImage>
#include <QString>

#include <functional>

namespace pellimar {

// Decoded shield pictures kept by file path, so that paging, resizing or changing
// the number of thumbnails does not decode the same files again. Bounded by the
// memory the pictures take; a file that cannot be read is remembered as a null
// picture too.
class PictureCache {
public:
    using Loader = std::function<QImage(const QString& path)>;

    explicit PictureCache(Loader loader, qint64 maxBytes = 128LL * 1024 * 1024);

    QImage picture(const QString& path);
    void clear() { m_cache.clear(); }
    int loads() const { return m_loads; } // files decoded so far

private:
    Loader m_loader;
    QCache<QString, QImage> m_cache; // cost in KiB
    int m_loads = 0;
};

} // namespace pellimar

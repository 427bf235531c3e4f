/*
 * Reads each stock picture once, from the `:/stock/` PNG of that name, converts it to 32-bit RGB,
 * and caches it by name so later calls skip the read.
 */
#include "ResourceStore.h"

#include "common/Resources.h"
#include "pictures/Pixels.h"

ResourceStore::ResourceStore() { initCommonResources(); }

QImage ResourceStore::picture(const QString& name) const
{
    if (const auto it = m_pictures.constFind(name); it != m_pictures.constEnd())
        return *it;
    QImage image = pixels::readStockPng(QStringLiteral(":/stock/%1.png").arg(name));
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    // Unreadable names are cached too, as null images, so a missing file is looked up only once;
    // insert returns the stored entry, which is what gets returned.
    return *m_pictures.insert(name, image);
}

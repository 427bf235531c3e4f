/*
 * Gives the in-memory picture when it is not null; otherwise it loads the work file from the
 * folder, giving null on failure.
 */
#include "document/model/StoredPictures.h"

#include "text/Names.h"
#include "pictures/PictureLoader.h"

QImage pictureOrFile(const QImage& inMemory, const QString& folder, const QString& fileName)
{
    if (!inMemory.isNull() || folder.isEmpty() || fileName.isEmpty())
        return inMemory;
    const pictures::LoadResult loaded = pictures::loadPicture(joinPath(folder, fileName));
    return loaded.ok() ? loaded.image : QImage();
}

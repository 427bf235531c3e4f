#include "HqmPicture.h"

#include "pictures/LibraryPicture.h"

namespace pellimar {

QImage LireHqm(const QString& path)
{
    // The shield pictures are library pictures; a refused one is shown empty and
    // its refusal message is not shown.
    const pictures::LoadResult result = ChargerGif(path);
    return result.ok() ? result.image : QImage();
}

} // namespace pellimar

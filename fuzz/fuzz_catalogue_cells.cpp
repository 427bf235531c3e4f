// Hostile members of a catalogue display archive, as the picture board's cells
// decode them: every input reads without a crash or a sanitizer report, and a
// cell is either nothing or a picture of 83 x 107.

#include "FuzzSupport.h"

#include "catalogues/ThumbnailBoard.h"
#include "pictures/LibraryPicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray member(reinterpret_cast<const char*>(data), qsizetype(size));
    // The member is named after the name it embeds, so that the decoding past the
    // name check is reached (the check itself has its own tests).
    const QString stored = librarypicture::storedName(member);
    const qsizetype dot = stored.lastIndexOf(u'.');
    const QString name = (dot > 0 ? stored.left(dot) : QStringLiteral("manbo100-Lion")) + QStringLiteral(".hqm");
    const QImage cell = thumbnailboard::catalogueCell(member, name);
    require(cell.isNull() || cell.size() == QSize(83, 107), "a cell is 83 x 107");
    return 0;
}

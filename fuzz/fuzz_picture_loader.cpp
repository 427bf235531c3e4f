// Hostile picture files of every format the loader reads. The first byte of the
// input chooses the file's extension (a file whose contents carry no signature
// is read by it), the rest is the file. Properties: every input loads or is
// refused without a crash, a sanitizer report or an allocation beyond the
// limits; a loaded picture is a system picture of an acceptable size, a refused
// one comes back null with a reason. (The GraphicsMagick formats are decoded by
// the decoder helper, a process apart: with no helper beside the fuzz target,
// they come back refused; fuzz_decode_answer reads its answers.)

#include "FuzzSupport.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const kExtensions[] = {"bmp", "jpg", "gif", "tif", "tga", "pcx", "pcd", "sgi",
                                              "ppm", "cut", "rla", "psd", "cel", "emf", "wmf", "pic"};
    if (size < 1)
        return 0;
    const QString name = QStringLiteral("picture.") + QLatin1String(kExtensions[data[0] % std::size(kExtensions)]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const pictures::LoadResult result = pictures::loadPictureData(bytes, name);
    if (result.ok()) {
        require(result.image.format() == QImage::Format_RGB32, "a loaded picture is a system picture");
        require(pixels::isAcceptableSize(result.image.width(), result.image.height()),
                "a loaded picture is within the limits");
    } else {
        require(result.image.isNull(), "a refused picture is null");
        require(!result.reason.isEmpty(), "a refusal says why");
    }
    return 0;
}

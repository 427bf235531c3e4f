// The GraphicsMagick formats, through the decoder module opened on first use
// (see src/magickcodec/MagickCodec.h).
#include "PictureDecoders.h"

#include "DecodeBudget.h"
#include "Pixels.h"
#include "StreamIntegrity.h"

#include "magickcodec/MagickCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <mutex>

namespace pictures {
namespace {

using InitialiseFunction = void (*)(qint64, qint64);
using PingFunction = bool (*)(const QByteArray*, const char*, bool, qint64*, qint64*);
using DecodeFunction = int (*)(const QByteArray*, const char*, bool, QImage*, QString*);

struct MagickModule {
    InitialiseFunction initialise = nullptr;
    PingFunction ping = nullptr;
    DecodeFunction decode = nullptr;
    QString problem;
};

// Opens the module once: next to the program first, then in the build's program
// folder (tests and tools run from elsewhere).
const MagickModule& magickModule()
{
    static MagickModule module;
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList folders;
        if (QCoreApplication::instance())
            folders.append(QCoreApplication::applicationDirPath());
        folders.append(QStringLiteral(VORN_MODULE_DIR));
        for (const QString& folder : folders) {
            QLibrary library(QDir(folder).filePath(QStringLiteral("libvornmagick")));
            if (!library.load()) {
                module.problem = library.errorString();
                continue;
            }
            module.initialise = reinterpret_cast<InitialiseFunction>(library.resolve("vornMagickInitialise"));
            module.ping = reinterpret_cast<PingFunction>(library.resolve("vornMagickPing"));
            module.decode = reinterpret_cast<DecodeFunction>(library.resolve("vornMagickDecode"));
            if (module.initialise && module.ping && module.decode) {
                module.initialise(pixels::kMaxSide, pixels::kMaxPixels);
                module.problem.clear();
                return;
            }
            module.problem = QStringLiteral("the GraphicsMagick module is incomplete");
        }
    });
    return module;
}

const char* magickName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Targa: return "TGA";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::PhotoCd: return "PCD";
    case PictureFormat::Sgi: return "SGI";
    case PictureFormat::Pnm: return "PNM";
    case PictureFormat::DrHaloCut: return "CUT";
    case PictureFormat::WavefrontRla: return "RLA";
    default: return nullptr;
    }
}

} // namespace

void initialiseGraphicsMagick() { magickModule(); }

LoadResult decodeWithMagick(const QByteArray& data, PictureFormat format)
{
    const char* magick = magickName(format);
    if (!magick)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("no GraphicsMagick reader for this format"));
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    const MagickModule& module = magickModule();
    if (!module.decode)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("no GraphicsMagick decoder: %1").arg(module.problem));

    // A PhotoCD file holds one picture at several resolutions, and there the
    // first-picture setting would choose the resolution: left alone, its base
    // picture (768 x 512) is read.
    const bool firstOnly = format != PictureFormat::PhotoCd;
    // The decoder's pixels (16 bits a channel, four channels) and the system
    // picture, reserved from the size the header declares.
    qint64 width = 0;
    qint64 height = 0;
    if (!module.ping(&data, magick, firstOnly, &width, &height))
        width = height = 0;
    if (!sizeFitsStream(width, height, data.size(), kPackedPixelsPerByte))
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("%1 x %2 pixels from a %3 stream of %4 bytes")
                                                           .arg(width)
                                                           .arg(height)
                                                           .arg(QLatin1String(magick))
                                                           .arg(data.size()));
    const DecodeReservation reservation(width * height * (8 + 4));
    QImage picture;
    QString reason;
    switch (module.decode(&data, magick, firstOnly, &picture, &reason)) {
    case VornMagickDecoded:
        return LoadResult::success(std::move(picture));
    case VornMagickTooLarge:
        return LoadResult::failure(LoadError::TooLarge, reason);
    default:
        return LoadResult::failure(LoadError::Corrupt, reason);
    }
}

} // namespace pictures

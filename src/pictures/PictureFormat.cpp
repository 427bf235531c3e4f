/*
 * Maps a picture file to a PictureFormat, first by fixed bytes at its start and then by the
 * lowercased extension of its name, and names each format for messages. detectFormat is the entry
 * point. formatFromSignature looks only at the bytes it is given, so a head too short for a test
 * just fails that test. Only when no signature matches does the extension decide.
 */
#include "PictureFormat.h"

#include <QFileInfo>

#include <utility>

namespace pictures {

PictureFormat formatFromExtension(const QString& path)
{
    // Several extensions share one format, but each suffix appears only once, so table order never
    // decides. The entries are lowercase because the suffix is lowered before it is compared.
    static const std::pair<const char*, PictureFormat> kExtensions[] = {
        {"bmp", PictureFormat::Bmp},        {"dib", PictureFormat::Bmp},
        {"jpg", PictureFormat::Jpeg},       {"jpeg", PictureFormat::Jpeg},
        {"jpe", PictureFormat::Jpeg},       {"jfif", PictureFormat::Jpeg},
        {"gif", PictureFormat::Gif},        {"tif", PictureFormat::Tiff},
        {"tiff", PictureFormat::Tiff},      {"tga", PictureFormat::Targa},
        {"vda", PictureFormat::Targa},      {"icb", PictureFormat::Targa},
        {"vst", PictureFormat::Targa},      {"pcx", PictureFormat::Pcx},
        {"pcd", PictureFormat::PhotoCd},    {"sgi", PictureFormat::Sgi},
        {"rgb", PictureFormat::Sgi},        {"rgba", PictureFormat::Sgi},
        {"bw", PictureFormat::Sgi},         {"ppm", PictureFormat::Pnm},
        {"pgm", PictureFormat::Pnm},        {"pbm", PictureFormat::Pnm},
        {"pnm", PictureFormat::Pnm},        {"cut", PictureFormat::DrHaloCut},
        {"rla", PictureFormat::WavefrontRla}, {"psd", PictureFormat::Photoshop},
        {"cel", PictureFormat::AnimatorCel}, {"pic", PictureFormat::AnimatorCel},
        {"emf", PictureFormat::Emf},        {"wmf", PictureFormat::Wmf},
    };
    // QFileInfo::suffix is the text after the last dot, so "photo.JPEG" gives "jpeg" and
    // "a.tar.tga" gives "tga". A name without a dot gives an empty suffix, which no entry matches.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto& [ext, format] : kExtensions)
        if (suffix == QLatin1String(ext))
            return format;
    return PictureFormat::Unknown;
}

PictureFormat formatFromSignature(const QByteArray& head)
{
    // Reads byte i as unsigned, and as 0 past the end, so a short head can fail a test below but
    // never overrun it; the EMF test, which expects zeros, checks the size first.
    const auto at = [&](qsizetype i) { return i < head.size() ? quint8(head[i]) : 0; };
    // Two letters are a weak mark, so a BMP also needs at least 26 bytes of head.
    if (head.startsWith("BM") && head.size() >= 26)
        return PictureFormat::Bmp;
    if (at(0) == 0xFF && at(1) == 0xD8 && at(2) == 0xFF)
        return PictureFormat::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureFormat::Gif;
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return PictureFormat::Tiff;
    if (head.startsWith("8BPS"))
        return PictureFormat::Photoshop;
    // PNM needs 'P', a digit from 1 to 6 and then whitespace; "P6\n" passes, "P7\n" and "PK" do
    // not.
    if (at(0) == 'P' && at(1) >= '1' && at(1) <= '6'
        && (at(2) == ' ' || at(2) == '\n' || at(2) == '\r' || at(2) == '\t'))
        return PictureFormat::Pnm;
    // This mark sits at offset 0x800, not at the start, so the head must hold at least 0x807 bytes
    // for PhotoCD to be seen.
    if (head.size() >= 0x807 && head.mid(0x800, 7) == "PCD_IPI")
        return PictureFormat::PhotoCd;
    if (at(0) == 0xD7 && at(1) == 0xCD && at(2) == 0xC6 && at(3) == 0x9A)
        return PictureFormat::Wmf; // placeable metafile
    if (head.size() >= 44 && at(0) == 1 && at(1) == 0 && at(2) == 0 && at(3) == 0
        && head.mid(40, 4) == " EMF")
        return PictureFormat::Emf;
    return PictureFormat::Unknown;
}

PictureFormat detectFormat(const QString& path, const QByteArray& head)
{
    const PictureFormat bySignature = formatFromSignature(head);
    // A signature wins over the name: a JPEG saved as .bmp is read as JPEG. Formats with no test
    // above, such as Targa or PCX, depend only on the extension.
    return bySignature != PictureFormat::Unknown ? bySignature : formatFromExtension(path);
}

const char* formatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Unknown: return "unknown";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Gif: return "GIF";
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Targa: return "Targa";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::PhotoCd: return "PhotoCD";
    case PictureFormat::Sgi: return "SGI";
    case PictureFormat::Pnm: return "PPM";
    case PictureFormat::DrHaloCut: return "Dr Halo CUT";
    case PictureFormat::WavefrontRla: return "Wavefront RLA";
    case PictureFormat::Photoshop: return "Photoshop";
    case PictureFormat::AnimatorCel: return "Animator CEL/PIC";
    case PictureFormat::Emf: return "EMF";
    case PictureFormat::Wmf: return "WMF";
    }
    // Reached only for a value outside the enumerators, for example one cast from an integer.
    return "unknown";
}

} // namespace pictures

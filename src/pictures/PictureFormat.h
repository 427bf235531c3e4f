#pragma once

#include <QByteArray>
#include <QString>

// The kinds of picture file the system reads, recognised by their contents where
// the format has a signature and otherwise by the file's extension.
namespace pictures {

enum class PictureFormat {
    Unknown,
    Bmp,
    Jpeg,
    Gif,
    Tiff,
    Targa,
    Pcx,
    PhotoCd,
    Sgi,
    Pnm,
    DrHaloCut,
    WavefrontRla,
    Photoshop,
    AnimatorCel,
    Emf,
    Wmf,
};

// By the extension of the file name (letter case ignored).
PictureFormat formatFromExtension(const QString& path);
// By the first bytes (formats with a reliable signature only).
PictureFormat formatFromSignature(const QByteArray& head);
// The format to read: the signature when it names one, else the extension.
PictureFormat detectFormat(const QString& path, const QByteArray& head);

const char* formatName(PictureFormat format);

} // namespace pictures

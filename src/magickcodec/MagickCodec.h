#pragma once

// The GraphicsMagick decoder, built as a module of its own that the picture
// loader opens the first time a picture needs it. GraphicsMagick brings some
// thirty libraries with it; keeping them out of the programs' start saves their
// loading on every start.
//
// The interface is plain C functions so that the loader resolves them by name.

#include <QtGlobal>

class QByteArray;
class QImage;
class QString;

extern "C" {

// Sets GraphicsMagick up once, with the system's size limits. Safe to call again.
Q_DECL_EXPORT void vornMagickInitialise(qint64 maxSide, qint64 maxPixels);

// Results of vornMagickDecode.
enum VornMagickOutcome { VornMagickDecoded = 0, VornMagickTooLarge = 1, VornMagickCorrupt = 2 };

// Decodes the bytes as the named GraphicsMagick format ("TIFF", "TGA", …), the
// format imposed. `firstOnly` keeps the first picture of a multi-picture file.
// On success the picture is a Format_RGB32 picture, any alpha laid onto white;
// otherwise `reason` says why.
// The size the bytes declare as the named format, read from their header
// without decoding the pixels (some coders read further). False when the header
// is unreadable or the size beyond the limits.
Q_DECL_EXPORT bool vornMagickPing(const QByteArray* data, const char* magickName, bool firstOnly, qint64* width,
                                  qint64* height);

Q_DECL_EXPORT int vornMagickDecode(const QByteArray* data, const char* magickName, bool firstOnly,
                                   QImage* picture, QString* reason);
}

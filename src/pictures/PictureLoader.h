#pragma once

#include "FileBytes.h"
#include "PictureDecoders.h"
#include "PictureLoadResult.h"

#include <QByteArray>
#include <QString>

// The one picture loader of the system. Every picture comes out as a system
// picture (Format_RGB32; alpha flattened onto white):
//   BMP, JPEG, GIF                         Qt's readers
//   TIFF, Targa, PCX, PhotoCD, SGI, PPM,   GraphicsMagick, in the decoder helper
//   Dr Halo CUT, Wavefront RLA             (a process of its own: decodeWithMagick)
//   Photoshop (flattened), Animator CEL/PIC  readers of our own
//   EMF, WMF                               refused (vector pictures: callers show
//                                          their stock picture)
// The reader is chosen by the file's signature when it has one, else by its
// extension. Damaged, truncated or oversized files are refused with a reason.
namespace pictures {

LoadResult loadPicture(const QString& path);
// A picture already in memory; the name supplies the extension.
LoadResult loadPictureData(const QByteArray& data, const QString& name);
// A picture decoded at the size `fit` gives for its full size: JPEGs decode
// directly at a fraction of their size (the fast road to thumbnails), the others
// are decoded whole and scaled smoothly.
LoadResult loadPictureFitted(const QString& path, const SizeFit& fit);

} // namespace pictures

// A picture file, or a library picture (libraryPicture true: the file is read as
// the program's picture container, ChargerGif). A missing file gives
// LoadError::Missing and no message; every caller tests the result.
pictures::LoadResult ChargerImage(const QString& path, bool libraryPicture);

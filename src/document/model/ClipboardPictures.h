#pragma once

#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QImage>

#include <memory>

class QMimeData;
struct Insv;

// Pictures through the system clipboard, as other programs give and take them.
// What leaves holds no key red: the layer's picture as a bitmap with its
// transparent part white (as the composite the output writes), and beside it a
// PNG whose alpha is the layer's mask. What comes in keeps its transparency as
// a picture from outside holds it: the key colour where it is transparent, which
// masks those pixels when the picture becomes a layer.
namespace clipboardpictures {

// The MIME type of the PNG beside the bitmap.
inline constexpr char kPngType[] = "image/png";
// The MIME types of a BMP file another program may offer.
inline constexpr const char* kBmpTypes[] = {"image/bmp", "image/x-bmp", "image/x-ms-bmp"};

// What the clipboard is given of a layer's picture and mask.
std::unique_ptr<QMimeData> layerOffer(const QImage& picture, const Trans& mask);
// Puts the layer's offer on the system clipboard; false without a picture or
// without a graphical session.
bool putLayer(const Insv& layer);

// The picture the clipboard offers: its PNG when there is one (read with its
// alpha, its size checked before decoding), else its BMP file (its size
// checked the same way), else the picture the system decoded; the pixels less
// than half opaque take the key colour.
struct Offer {
    enum class Status { None, Taken, TooLarge, Unreadable };
    Status status = Status::None;
    QImage picture; // Format_RGB32 when taken
    qint64 width = 0; // the size declared, when it is known
    qint64 height = 0;
};
Offer readOffer(const QMimeData* data, PixelRGB key);

} // namespace clipboardpictures

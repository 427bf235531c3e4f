#pragma once

#include "widgets/BoardLayout.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace thumbnails {
class ThumbnailArchive;
}

// The thumbnail boards of the libraries panel (scbIMG) and of the editor's page:
// their geometry, the fit of a picture in a cell, and the pictures their cells
// show. No widget here.
namespace thumbnailboard {

inline constexpr int LargeurVignette = 83;
inline constexpr int HauteurVignette = 107;
// The columns are Trunc(board width / 91): 91, not the pitch of 87.
inline constexpr int kColumnStep = 91;
inline constexpr int kLeftOffset = 2;

// Cells of 83 x 107 at pitches 87 and 111, the first at (2, 0); Trunc(width / 91)
// columns but at least one (a narrow board would otherwise divide by none); at
// least one row, so the content is 111 x rows high.
BoardSpacing spacing();
inline QSize cellSize() { return {LargeurVignette, HauteurVignette}; }
BoardLayout layoutFor(int boardWidth, int count);

// How a picture of that full size is shown: with q = height / width, q <= 1.2273
// gives 83 wide and Trunc(83 q) high, otherwise 107 high and Trunc(107 / q) wide
// (at most 87 wide). Empty for an empty size.
QSize fit(QSize full);

// The label of a catalogue member: its name from the 10th character, less the
// last four ("manbo100-Lion.hqm" gives "Lion").
QString label(const QString& member);

// A catalogue cell: the library picture decoded (name check included) and drawn
// unscaled at (0, 0) on a white 83 x 107 picture. Null, with the reason, when the
// bytes are no picture of that member.
QImage catalogueCell(const QByteArray& member, const QString& memberName, QString* reason = nullptr);

// The thumbnail of a library picture at its fitted size, in this order: the
// member NomMiniature names in the folder's thumbnail archive (when one is open),
// fitted by the thumbnail's own size; else the file decoded small, fitted by its
// full size; null when neither reads (the board shows its stock picture).
QImage libraryThumbnail(const QString& path, thumbnails::ThumbnailArchive* archive);

} // namespace thumbnailboard

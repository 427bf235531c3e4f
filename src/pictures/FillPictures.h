#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

struct ProgramPaths;

// The pictures that fill zones: a tincture of a palette, a fur recoloured from a
// palette, or a semé, prepared at the size of the picture being filled with the
// light and contrast chosen for it.

// Where the fill pictures lie. Folder paths end with "/".
struct FillFolders {
    QString palettes;       // the palettes folder: one "Palette <letter>" folder a palette
    QString currentPalette; // the palette chosen in the colouring tool ("Palette A")
    QString furs;           // the furs and patterns
    QString semes;          // the user semés

    // The folders of the program folder, with the palette chosen.
    static FillFolders of(const ProgramPaths& paths, const QString& currentPalette);
};

// The separator between a fur picture and the palette it is recoloured from
// ("furs/f01-hermine.bmp§Palette B").
inline constexpr QChar kPaletteSeparator = QChar(0x00A7); // §

// Prepares the picture that fills a zone (the colouring tool's motif picture):
//   1. The palette folder F: when the name holds "§", the palettes folder + the
//      text after it (a palette folder name), and the name is the text before it;
//      otherwise the palettes folder + the current palette.
//   2. The picture file `name` is loaded and laid on a new picture of width x
//      height: drawn once at the top-left corner when it is at least as large,
//      otherwise tiled from that corner.
//   3. index > 10 (a fur or pattern): recoloured from the tinctures of F by the
//      rule of RecolorerFourrure, with the fur's letter code (furLetterCode).
//   4. Light and contrast (C_AppLumCst).
// A picture that cannot be loaded gives a white picture of the size, without
// light and contrast, and `error` says why; a fur whose palette cannot recolour
// it keeps its key colours (error set too). A size that cannot be allocated gives
// a null picture. A file that is not inside the palettes, furs or semés folder
// is never read: it gives the white picture.
QImage PreparerMotifEmail(const FillFolders& folders, const QString& name, int width, int height,
                          int light, int contrast, int index, QString* error = nullptr);

// The file of a picture name as PreparerMotifEmail reads it: the name less any
// "§" and palette name behind it.
QString fillPictureFile(const QString& name);

// True when a fill picture name (as an element list records it) stays inside its
// fill folder: a semé is one plain file name; a plain tincture (index below 11)
// is a file name, or a palette folder name, a separator and a file name; a fur
// is a file name with, behind "§", a palette folder name. A name holding "..",
// another separator or an absolute path is none of these: it names a missing
// picture, never a file elsewhere.
bool isContainedFillName(std::int32_t kind, std::int32_t value, const QString& name);

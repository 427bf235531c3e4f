#pragma once

#include "PaletteElements.h"
#include "TinctureWords.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// Making and removing palettes, without widgets: what each element frame holds,
// when a palette can be added, how an element is made from a picture, a file or
// a colour, and the files of a palette folder.
namespace palettes {

// What an element frame holds. Its state (the tag of its picture box) is 0 for
// a file found by "Charger les images" or an unchanged element, 1 for a picture
// loaded into that frame, 2 for a plain colour.
struct ElementSource {
    enum class Kind { Nothing, FolderFile, Picture, Colour };
    Kind kind = Kind::Nothing;
    QString path;        // the file (FolderFile, Picture)
    ColorRef colour = 0; // Colour
    int state() const { return kind == Kind::Picture ? 1 : kind == Kind::Colour ? 2 : 0; }
};
using ElementSources = std::array<ElementSource, kElementCount>;

// Add is possible exactly when every frame holds a file, a picture or a colour.
bool canAdd(const ElementSources& frames);

// The adaptation of a picture to an element ("cbAD").
inline constexpr int kStretch = 1;
// The tiles of "Par copie": columns Round(1050 / width) + 1, rows Round(1650 /
// height) + 1, tiles drawn from 0 to those counts included.
QSize copyTileCounts(QSize picture);
// TFP.AdapterImagePalette: the element of 1050 x 1650 made from a picture,
// stretched (adaptation 1) or copied (drawn once when it covers the element,
// else tiled). Null for a null picture.
QImage AdapterImagePalette(const QImage& picture, int adaptation);

// Where a palette lies.
struct PaletteFolders {
    QString palette; // <palettes>/Palette X
    QString display; // <display palettes>/Palette X
};
// True when either folder of the palette is on disk (a palette there would be
// replaced by a new one of that letter).
bool paletteFoldersExist(const PaletteFolders& folders);

// Writes element `number` (1..11) of palette `letter` from its frame: files and
// pictures adapted, colours plain. Once written, the other files of that number
// ("X03-…") of both folders are removed. A frame holding nothing writes nothing.
bool writeElement(const ElementSource& frame, int number, QChar letter, const QString& tincture,
                  const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error = nullptr);
// Writes the eleven elements of a new palette (the folders made when missing);
// stops at the first failure.
bool writePalette(const ElementSources& frames, QChar letter, const QStringList& tinctures,
                  const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error = nullptr);
// Rewrites the frames of state 1 and 2 of an existing palette; the others stay.
bool rewriteChanged(const ElementSources& frames, QChar letter, const QStringList& tinctures,
                    const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error = nullptr);

// Deletes the palette `name` ("Palette " + one letter, nothing else) from the
// palettes and display folders, files first. False with the reason when a file
// or folder stayed.
bool deletePalette(const QString& palettesFolder, const QString& displayFolder, const QString& name,
                   QString* error = nullptr);

// The tinctures of one tab's frames (their stored names): frame `frame` takes
// `name`; the frame that showed it takes the frame's former name, so every name
// stays once.
void chooseTincture(QStringList& names, int frame, const QString& name);

// One frame filled from a folder ("Charger les images"): its 70 x 105 picture,
// the entry of its radio group (0 a picture of 1050 x 1650, 1 another size, 2
// an absent file) and its report line, if any.
struct FolderElement {
    ElementSource source;
    QImage picture;
    int entry = 2;
    QString report;
};
struct FolderTexts {
    QString image;        // 45 "Image"
    QString notConformal; // 817 "non conforme"
    QString absent;       // 821 "fichier absent."
};
// The eleven frames from their files, frame i from files[i]; an empty or
// missing entry, or a file the loader refuses, counts as absent.
// `defaultPicture` fills the absent ones.
QVector<FolderElement> elementsFromFolder(const QStringList& files, const QImage& defaultPicture,
                                          const FolderTexts& texts);

// How "Charger les images" gives a folder's pictures to the frames. A picture
// whose name names a tincture (TinctureWords) goes to the frame showing that
// tincture, the first such picture when several name it; the other pictures go,
// in the folder's order, to the frames left, taken in their reading order
// (`readingOrder`: frame numbers from 0, top row first, left to right). The
// pictures beyond the frames are left out.
struct FolderAssignment {
    QStringList frameFiles; // by frame: its picture, empty when none
    QVector<bool> byName;   // by frame: given by the picture's name
    QStringList unused;     // the pictures no frame took, in the folder's order
};
FolderAssignment assignFolderPictures(const QStringList& files, const QStringList& frameTinctures,
                                      const QVector<int>& readingOrder, const TinctureWords& words);
// A 70 x 105 frame picture: the element's corner drawn unscaled.
QImage framePicture(const QImage& element);

} // namespace palettes

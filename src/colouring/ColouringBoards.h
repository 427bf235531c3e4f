#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// What the boards of the colouring page show and where, and the start-up
// preparation of the fur and semé folders. No widget: the page places what
// these give.

// A cell of the tincture board: its bevel frame ("bv" + n) and its image ("zz" + n).
struct TinctureCellPlace {
    QRect frame;
    QRect image;
};
// Cell n: three columns 88 pixels apart, rows 66 pixels apart.
TinctureCellPlace tinctureCellPlace(int n);

// The pictures of the tincture board of a palette folder, 80 x 60 each: the
// eleven palette pictures drawn unscaled (their top-left part), then each fur
// tiled into 480 x 360, stretched into 80 x 60 and recoloured from the palette
// by its letter code. Empty when the folder does not hold exactly eleven pictures.
QVector<QImage> tinctureBoardPictures(const QString& paletteFolder, const QStringList& furFiles);

// The same board as cells known by what they show: a plain tincture's cell by
// its file; a fur's cell by the fur's file, the palette folder and the date and
// size of each of the palette's pictures (which recolour it), so that a picture
// changed on disk makes another cell. `path` is what tinctureBoardCellPicture
// draws; `file` the file whose date and size also tell the cell apart. Empty
// when the folder does not hold exactly eleven pictures.
struct TinctureBoardCell {
    QString path;
    QString file;
};
QVector<TinctureBoardCell> tinctureBoardCells(const QString& paletteFolder, const QStringList& furFiles);
// The 80 x 60 picture of a cell's path (safe on worker threads).
QImage tinctureBoardCellPicture(const QString& cellPath);

// The language-table text naming a fur by the name its file carries (the file
// name less its first four characters and its extension: "f03-vair.gif" is
// "vair"): ermine, counter-ermine, vair, counter-vair, potent; 0 for another.
int furNameText(const QString& furFile);

// Semé boards: 14 semés a tab, tab t captioned by character t of "A..Z0..9",
// later tabs by their number (counting from 1).
inline constexpr int kSemesPerTab = 14;
QString semeTabCaption(int tab);
int semeTabCount(int semes);
// The frame ("shpm" + i, 120 x 120) of semé i inside its tab: seven columns
// 122 pixels apart, rows 120 pixels apart.
QRect semeFramePlace(int i);

// Deletes the regular files of the furs folder whose names neither begin with
// "f" nor have "-" as their fourth character; sub-folders and links stay.
void cleanFursFolder(const QString& fursFolder);

// Makes the missing display copies (120 x 120) of the user semés. Returns the
// files that could not be read or written.
QStringList makeSemeDisplayCopies(const QString& semesFolder, const QString& displayFolder);

// The motif archives offered to the semé editor, in their fixed order: the
// archive names with their titles, the user semés last.
struct MotifArchive {
    QString name;  // "yautr" ... ; empty for the user semés
    QString title; // in French
    int text = 0;  // the title's number in the language table
};
QVector<MotifArchive> availableMotifArchives(const QString& motifsFolder);

// The entries of a motif archive, sorted; empty when it cannot be read.
QStringList motifArchiveEntries(const QString& archivePath);

// A motif for the semé editor, tiled from its top-left corner to `size`: entry
// `entry` of archive `archive` (read in memory, never extracted), or, with an
// empty archive, the user semé file `entry` of the semés folder. A null picture
// when it cannot be read or the size cannot be made.
QImage ChargerMotifSeme(const QString& motifsFolder, const QString& archive, const QString& semesFolder,
                        const QString& entry, QSize size);

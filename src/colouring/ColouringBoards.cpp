/*
 * Lays out and draws the tincture board and the semé boards of the colouring page, and prepares
 * the fur and semé folders at start-up. tinctureBoardCells lists a palette's cells: its eleven
 * plain pictures, then one cell per fur. A fur cell's path joins the fur file, the palette folder
 * and the date and size of each palette picture. tinctureBoardCellPicture splits such a path back
 * apart and draws the 80 x 60 picture, so cells can be drawn one by one; tinctureBoardPictures
 * draws them all in order. The motif functions list the fixed motif archives that exist, list an
 * archive's entries, and tile an archive entry (read into memory) or a user semé into a picture of
 * the requested size.
 */
#include "ColouringBoards.h"

#include "ColouringTexts.h"
#include "PaletteElements.h"

#include "archive/SafeZip.h"
#include "pictures/FurRecolouring.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/FolderListing.h"
#include "text/Names.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

// The size of every tincture cell picture and of the tincture sample on the page;
// tinctureCellPlace puts it 2 pixels inside an 84 x 64 bevel frame.
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 60;
constexpr int kSemeDisplaySide = 120;
// Upper bound, 64 MiB, on the bytes ChargerMotifSeme reads from one archive entry.
constexpr qint64 kMotifEntryLimit = qint64(64) * 1024 * 1024;
// Between the parts of a fur cell's path: no file name holds it.
constexpr QChar kCellSeparator = QChar(0);

} // namespace

TinctureCellPlace tinctureCellPlace(int n)
{
    // Three columns: for n = 4, column 1 and row 1 give left 88 and top 66, so the frame is (92,
    // 68, 84, 64) and the image (94, 70, 80, 60), inset 2 pixels on each side.
    const int left = (n % 3) * 88;
    const int top = (n / 3) * 66;
    return {QRect(left + 4, top + 2, 84, 64), QRect(left + 6, top + 4, kCellWidth, kCellHeight)};
}

QVector<TinctureBoardCell> tinctureBoardCells(const QString& paletteFolder, const QStringList& furFiles)
{
    QVector<TinctureBoardCell> cells;
    const QStringList tinctures = ListerImagesDossier(paletteFolder);
    // Any other count gives no cells at all, so tinctureBoardPictures and the board on the page
    // stay empty.
    if (tinctures.size() != 11)
        return cells;
    QString stamps;
    for (const QString& file : tinctures) {
        // A plain tincture's path is its own file, which tinctureBoardCellPicture then splits into
        // one part only.
        cells.append({file, file});
        const QFileInfo info(file);
        // Each picture adds "time/size " (modification time in milliseconds, size in bytes), and
        // every fur path carries the whole string: changing any palette picture changes every fur
        // cell's path.
        stamps += QString::number(info.lastModified().toMSecsSinceEpoch()) + u'/' + QString::number(info.size())
                  + u' ';
    }
    // The folder is made to end in '/' so the same palette gives the same cell path whether or not
    // the caller added the slash.
    const QString base = paletteFolder.endsWith(u'/') ? paletteFolder : paletteFolder + u'/';
    for (const QString& fur : furFiles)
        cells.append({fur + kCellSeparator + base + kCellSeparator + stamps, fur});
    return cells;
}

QImage tinctureBoardCellPicture(const QString& cellPath)
{
    // Part 0 is always a picture file. A single part means a plain tincture; more parts mean a
    // fur, whose part 1 is the palette folder (part 2, the stamps, only tells cells apart and is
    // not read here).
    const QStringList parts = cellPath.split(kCellSeparator);
    const pictures::LoadResult loaded = pictures::loadPicture(parts.first());
    if (parts.size() == 1) {
        // A picture that fails to load still gives a blank 80 x 60 cell, never a null one, so the
        // board keeps its places.
        QImage cell = pixels::newPicture(kCellWidth, kCellHeight);
        if (loaded.ok())
            pixels::drawOnto(cell, pixels::toSystemPicture(loaded.image));
        return cell;
    }
    // The fur is tiled over six cells each way, then shrunk six times by nearest pixel, so its
    // pattern repeats across the cell.
    QImage wide = pixels::newPicture(480, 360);
    if (loaded.ok())
        pixels::tileOnto(wide, pixels::toSystemPicture(loaded.image));
    QImage cell = pixels::scaledNearest(wide, QSize(kCellWidth, kCellHeight));
    FurTinctureLists lists;
    // The element names of the palette in the path drive the recolouring, so the fur takes that
    // palette's tinctures.
    lists.elements = paletteElementNames(parts.value(1));
    RecolorerFourrure(cell, 1, furLetterCode(parts.first()), parts.value(1), lists);
    return cell;
}

QVector<QImage> tinctureBoardPictures(const QString& paletteFolder, const QStringList& furFiles)
{
    QVector<QImage> pictures;
    // The pictures come out in cell order, so index n here matches tinctureCellPlace(n) and the
    // click handler's n.
    for (const TinctureBoardCell& cell : tinctureBoardCells(paletteFolder, furFiles))
        pictures.append(tinctureBoardCellPicture(cell.path));
    return pictures;
}

int furNameText(const QString& furFile)
{
    using namespace colouringtexts;
    static const QHash<QString, int> texts = {{QStringLiteral("hermine"), kErmine},
                                              {QStringLiteral("contre-hermine"), kCounterErmine},
                                              {QStringLiteral("vair"), kVair},
                                              {QStringLiteral("contre-vair"), kCounterVair},
                                              {QStringLiteral("potence"), kPotent}};
    // Only the file's tincture name, lower-cased, is looked up, so "Vair" and "VAIR" match too;
    // any other name gives 0.
    return texts.value(palettes::tinctureOfFile(furFile).toLower(), 0);
}

QString semeTabCaption(int tab)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // Tabs 0 to 25 are "A" to "Z" and 26 to 35 are "0" to "9". From tab 36 on, and for a negative
    // tab, the caption is the number tab + 1, so tab 36 is "37".
    return tab >= 0 && tab < letters.size() ? QString(letters[tab]) : QString::number(tab + 1);
}

// Rounds up: with 14 semés a tab, 15 semés give (15 + 13) / 14 = 2 tabs, 14 give 1, and zero or
// fewer give none.
int semeTabCount(int semes) { return semes <= 0 ? 0 : (semes + kSemesPerTab - 1) / kSemesPerTab; }

QRect semeFramePlace(int i)
{
    // i counts over all tabs: i = 23 is place 9 of its tab, column 2 and row 1, so the frame is
    // (244, 120, 120, 120). Columns keep a 2-pixel gap; rows touch.
    const int inTab = i % kSemesPerTab;
    return QRect((inTab % 7) * 122, (inTab / 7) * 120, kSemeDisplaySide, kSemeDisplaySide);
}

void cleanFursFolder(const QString& fursFolder)
{
    for (const QString& name : sortedEntryNames(fursFolder, false)) {
        // Kept: names beginning with "f" or "F", and names with '-' as fourth character. Any other
        // regular file is deleted, including names of three characters or fewer.
        if (name.startsWith(u'f', Qt::CaseInsensitive) || (name.size() > 3 && name[3] == u'-'))
            continue;
        const QFileInfo info(joinPath(fursFolder, name));
        // QFileInfo::isFile follows links, so the isSymLink test is what keeps a link to a file
        // from being removed.
        if (info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

QStringList makeSemeDisplayCopies(const QString& semesFolder, const QString& displayFolder)
{
    QStringList problems;
    const QStringList semes = sortedEntryNames(semesFolder, false);
    const QStringList copies = sortedEntryNames(displayFolder, false);
    // Equal entry counts in both folders are taken to mean every copy exists. Only when the counts
    // differ are the names compared one by one.
    if (semes.size() == copies.size())
        return problems;
    for (const QString& name : semes) {
        // Names isSafeFileName rejects are neither copied nor reported as problems.
        if (copies.contains(name) || !isSafeFileName(name))
            continue;
        const pictures::LoadResult loaded = pictures::loadPicture(joinPath(semesFolder, name));
        // Each copy is stretched by nearest pixel to 120 x 120, whatever its shape. An unreadable
        // semé gives a null picture and is reported like a failed write.
        const QImage copy = loaded.ok() ? pixels::scaledNearest(pixels::toSystemPicture(loaded.image),
                                                                QSize(kSemeDisplaySide, kSemeDisplaySide))
                                        : QImage();
        if (copy.isNull() || !pictures::writeBmp(joinPath(displayFolder, name), copy))
            problems.append(name);
    }
    return problems;
}

QVector<MotifArchive> availableMotifArchives(const QString& motifsFolder)
{
    static const struct {
        const char* name;
        const char* title;
        int text;
    } archives[] = {
        {"yautr", "Autres motifs", 1048}, {"yrepa", "Repartitions", 1052}, {"ysmac", "Semés a..c", 1053},
        {"ysmcr", "Semés cr..cr", 1054},  {"ysmdf", "Semés d..f", 1055},   {"ysmgm", "Semés g..m", 1056},
        {"ysmnz", "Semés n..z", 1058},
    };
    QVector<MotifArchive> list;
    // Only archives whose zip file exists are offered, in the table's order; the numbers are the
    // titles' text numbers.
    for (const auto& a : archives)
        if (QFileInfo::exists(joinPath(motifsFolder, QString::fromUtf8(a.name) + QStringLiteral(".zip"))))
            list.append({QString::fromUtf8(a.name), QString::fromUtf8(a.title), a.text});
    // The user semés are always offered last, with an empty name, so the list is never empty.
    list.append({QString(), QStringLiteral("Semés pers."), 1129});
    return list;
}

QStringList motifArchiveEntries(const QString& archivePath)
{
    SafeZip zip;
    // An archive that cannot be opened gives the same empty list as one with no files.
    if (!zip.open(archivePath, SafeZip::OpenMode::ReadOnly))
        return {};
    QStringList names;
    // Folder members (names ending in '/') are left out.
    for (const QString& name : zip.memberNames())
        if (!name.endsWith(u'/'))
            names.append(name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QImage ChargerMotifSeme(const QString& motifsFolder, const QString& archive, const QString& semesFolder,
                        const QString& entry, QSize size)
{
    pictures::LoadResult loaded;
    // An empty archive name selects the user semés folder.
    if (archive.isEmpty()) {
        if (!isSafeFileName(entry))
            return {};
        loaded = pictures::loadPicture(joinPath(semesFolder, entry));
    } else {
        // The archive name becomes part of a file path, so it is checked; the entry is only a
        // member name passed to the zip reader.
        if (!isSafeFileName(archive))
            return {};
        SafeZip zip;
        QByteArray bytes;
        // A zip that cannot be opened, or an entry that cannot be read within the limit, both give
        // a null picture.
        if (!zip.open(joinPath(motifsFolder, archive + QStringLiteral(".zip")), SafeZip::OpenMode::ReadOnly)
            || !zip.read(entry, bytes, kMotifEntryLimit))
            return {};
        loaded = pictures::loadPictureData(bytes, entry);
    }
    if (!loaded.ok())
        return {};
    // newPicture gives a null picture for a size it cannot make; it is then returned without
    // tiling.
    QImage motif = pixels::newPicture(size);
    if (!motif.isNull())
        pixels::tileOnto(motif, pixels::toSystemPicture(loaded.image));
    return motif;
}

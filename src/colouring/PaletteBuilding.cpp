/*
 * Turns element frames into palette files and removes them again, without widgets. Each frame's
 * source (a folder file, a loaded picture or a plain colour) becomes a 1050 x 1650 element, either
 * stretched or tiled. writeElement saves it through EnregistrerImagePalette and then clears the
 * older files of the same number from both folders. writePalette runs writeElement over all eleven
 * frames of a new palette, while rewriteChanged runs it only over the changed ones. deletePalette
 * removes a palette's two folders. assignFolderPictures and elementsFromFolder prepare the frames
 * that "Charger les images" fills from a chosen folder.
 */
#include "PaletteBuilding.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace palettes {

namespace {

// Size of the small picture a frame shows, used by framePicture and elementsFromFolder.
constexpr int kFrameWidth = 70;
constexpr int kFrameHeight = 105;

// Stores the reason (the path or name that failed) when the caller asked for one, and returns
// false so callers can return its result directly.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// A picture the loader refuses gives a null image, which callers treat as absent or as a failure.
QImage loadElementSource(const QString& path)
{
    const pictures::LoadResult loaded = pictures::loadPicture(path);
    return loaded.ok() ? pixels::toSystemPicture(loaded.image) : QImage();
}

// Removes the files of `prefix` ("C03-") in the folder but `keep`.
bool removeOthers(const QString& folder, const QString& prefix, const QString& keep, QString* error)
{
    // The prefix is matched case-insensitively but the kept name exactly. Only plain files are
    // removed, and the first file that stays stops the loop with its path as the reason.
    for (const QString& name : sortedEntryNames(folder, false)) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive) || name == keep)
            continue;
        const QString path = joinPath(folder, name);
        if (QFileInfo(path).isFile() && !QFile::remove(path))
            return fail(error, path);
    }
    return true;
}

// Removes the folder's files, hidden and system ones included, then the folder itself. A subfolder
// inside keeps rmdir from succeeding, and the folder is reported. A folder already gone counts as
// removed.
bool removeFolder(const QString& folder, QString* error)
{
    QDir dir(folder);
    if (!dir.exists())
        return true;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!dir.remove(name))
            return fail(error, dir.filePath(name));
    if (!QDir().rmdir(folder))
        return fail(error, folder);
    return true;
}

} // namespace

bool canAdd(const ElementSources& frames)
{
    for (const ElementSource& frame : frames)
        if (frame.kind == ElementSource::Kind::Nothing)
            return false;
    return true;
}

// Worked example: a 200 x 500 picture gives Round(5.25) + 1 = 6 columns and Round(3.3) + 1 = 4
// rows. An empty size gives an empty QSize.
QSize copyTileCounts(QSize picture)
{
    if (picture.isEmpty())
        return {};
    return QSize(numbers::roundToInt(double(kElementWidth) / picture.width()) + 1,
                 numbers::roundToInt(double(kElementHeight) / picture.height()) + 1);
}

QImage AdapterImagePalette(const QImage& picture, int adaptation)
{
    if (picture.isNull())
        return {};
    const QImage source = pixels::toSystemPicture(picture);
    QImage element = pixels::newPicture(kElementWidth, kElementHeight);
    // Adaptation 1 (kStretch) scales the whole picture into the element; any other value is the
    // copy mode.
    if (adaptation == kStretch) {
        QPainter painter(&element);
        painter.drawImage(QRect(0, 0, kElementWidth, kElementHeight), source);
        return element;
    }
    // A picture at least as large as the element in both directions is drawn once with drawOnto
    // instead of being tiled.
    if (source.width() >= kElementWidth && source.height() >= kElementHeight) {
        pixels::drawOnto(element, source);
        return element;
    }
    const QSize tiles = copyTileCounts(source.size());
    QPainter painter(&element);
    // The loops run up to the counts inclusive. So the 6 x 4 counts of a 200 x 500 picture draw 7
    // x 5 tiles covering 1400 x 2500, and the painter clips what falls outside the element.
    for (int r = 0; r <= tiles.height(); ++r)
        for (int c = 0; c <= tiles.width(); ++c)
            painter.drawImage(c * source.width(), r * source.height(), source);
    return element;
}

bool writeElement(const ElementSource& frame, int number, QChar letter, const QString& tincture,
                  const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error)
{
    QImage element;
    // Nothing writes no file and succeeds, which lets partly filled frame sets pass through
    // rewriteChanged. Folder files and loaded pictures are read again from their path, so a file
    // gone since it was chosen fails with that path.
    switch (frame.kind) {
    case ElementSource::Kind::Nothing:
        return true;
    case ElementSource::Kind::FolderFile:
    case ElementSource::Kind::Picture:
        element = AdapterImagePalette(loadElementSource(frame.path), adaptation);
        if (element.isNull())
            return fail(error, frame.path);
        break;
    case ElementSource::Kind::Colour:
        element = plainElement(frame.colour);
        break;
    }
    // The tincture becomes part of the file name, so it is checked before anything is written.
    if (!isSafeFileName(tincture))
        return fail(error, tincture);
    const QString base = elementBaseName(letter, number, tincture);
    if (!EnregistrerImagePalette(element, folders.palette, folders.display, base, format, error))
        return false;
    // The prefix is the letter, the two-digit number and the dash, e.g. "A03-" for base
    // "A03-Azur". Removal comes after the write, so a failed write leaves the older element of
    // that number in place. An element whose tincture changed replaces its old file.
    const QString prefix = base.left(4);
    return removeOthers(folders.palette, prefix, base + extension(format), error)
           && removeOthers(folders.display, prefix, base + QStringLiteral(".jpg"), error);
}

bool paletteFoldersExist(const PaletteFolders& folders)
{
    return QFileInfo::exists(folders.palette) || QFileInfo::exists(folders.display);
}

bool writePalette(const ElementSources& frames, QChar letter, const QStringList& tinctures,
                  const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error)
{
    // A palette needs all eleven frames filled and exactly eleven tincture names before any folder
    // is made.
    if (!canAdd(frames) || tinctures.size() != kElementCount)
        return fail(error, QStringLiteral("incomplete palette"));
    if (!QDir().mkpath(folders.palette) || !QDir().mkpath(folders.display))
        return fail(error, folders.palette);
    // Elements written before a failure stay on disk; the error names what failed.
    for (int i = 0; i < kElementCount; ++i)
        if (!writeElement(frames[std::size_t(i)], i + 1, letter, tinctures[i], folders, adaptation, format, error))
            return false;
    return true;
}

bool rewriteChanged(const ElementSources& frames, QChar letter, const QStringList& tinctures,
                    const PaletteFolders& folders, int adaptation, ElementFormat format, QString* error)
{
    // canAdd is not asked here, since unchanged frames may hold nothing.
    if (tinctures.size() != kElementCount)
        return fail(error, QStringLiteral("tincture names"));
    for (int i = 0; i < kElementCount; ++i) {
        const ElementSource& frame = frames[std::size_t(i)];
        // State 0 covers both unchanged elements and empty frames, which keep their files; only
        // pictures (1) and colours (2) are written.
        if (frame.state() == 0)
            continue;
        if (!writeElement(frame, i + 1, letter, tinctures[i], folders, adaptation, format, error))
            return false;
    }
    return true;
}

bool deletePalette(const QString& palettesFolder, const QString& displayFolder, const QString& name,
                   QString* error)
{
    const QString prefix = QStringLiteral("Palette ");
    // The name must be exactly "Palette " plus one character, e.g. "Palette B" (nine characters).
    // The palettes folder is emptied first; when that fails, the display folder is left as it is.
    if (name.size() != prefix.size() + 1 || !name.startsWith(prefix) || !isSafeFileName(name))
        return fail(error, name);
    return removeFolder(joinPath(palettesFolder, name), error) && removeFolder(joinPath(displayFolder, name), error);
}

void chooseTincture(QStringList& names, int frame, const QString& chosen)
{
    // Copied first because `chosen` may refer to an entry of `names`, which the swap below
    // changes. Example: [Acier, Argent, Azur] with frame 0 choosing Azur finds it at 2, gives
    // frame 2 Acier and ends as [Azur, Argent, Acier]. A name not in the list is simply set; an
    // out-of-range frame or the same name changes nothing.
    const QString name = chosen; // may be an entry of the list itself
    if (frame < 0 || frame >= names.size() || names[frame] == name)
        return;
    const qsizetype other = names.indexOf(name);
    if (other >= 0)
        names[other] = names[frame];
    names[frame] = name;
}

QImage framePicture(const QImage& element)
{
    // A null element leaves the new blank picture as it is.
    QImage picture = pixels::newPicture(kFrameWidth, kFrameHeight);
    if (!element.isNull())
        pixels::drawOnto(picture, pixels::toSystemPicture(element));
    return picture;
}

QVector<FolderElement> elementsFromFolder(const QStringList& files, const QImage& defaultPicture,
                                          const FolderTexts& texts)
{
    QVector<FolderElement> frames(kElementCount);
    for (int i = 0; i < kElementCount; ++i) {
        FolderElement& frame = frames[i];
        const QString number = QString::number(i + 1);
        // An index beyond the list, an empty entry and a file the loader refuses all end as
        // absent. Such a frame gets the default picture, entry 2 and an "Image n : fichier
        // absent." line.
        const QImage loaded = i < files.size() && !files[i].isEmpty() ? loadElementSource(files[i]) : QImage();
        if (loaded.isNull()) {
            frame.picture = defaultPicture;
            frame.entry = 2;
            frame.report = texts.image + u' ' + number + QStringLiteral(" : ") + texts.absent;
            continue;
        }
        QImage shown = pixels::newPicture(kFrameWidth, kFrameHeight);
        {
            QPainter painter(&shown);
            // The shown picture is the whole file stretched to 70 x 105, unlike framePicture's
            // unscaled drawing.
            painter.drawImage(QRect(0, 0, kFrameWidth, kFrameHeight), loaded);
        }
        frame.picture = shown;
        // A folder file has state 0 yet is not Nothing, so the frame counts as filled for canAdd.
        frame.source = {ElementSource::Kind::FolderFile, files[i], 0};
        if (loaded.width() == kElementWidth && loaded.height() == kElementHeight) {
            frame.entry = 0;
        } else {
            frame.entry = 1;
            // The size is written height first. A picture 600 wide and 800 high in frame 3 reads
            // "Image 3 : 800 x 600 => non conforme (1650 x 1050)".
            frame.report = texts.image + u' ' + number + QStringLiteral(" : ") + QString::number(loaded.height())
                           + QStringLiteral(" x ") + QString::number(loaded.width()) + QStringLiteral(" => ")
                           + texts.notConformal + QStringLiteral(" (1650 x 1050)");
        }
    }
    return frames;
}

FolderAssignment assignFolderPictures(const QStringList& files, const QStringList& frameTinctures,
                                      const QVector<int>& readingOrder, const TinctureWords& words)
{
    FolderAssignment given;
    given.frameFiles = QStringList(kElementCount, QString());
    given.byName = QVector<bool>(kElementCount, false);
    // First pass: a picture whose name gives a tincture goes to the frame showing that tincture. A
    // second picture naming the same tincture, or one whose tincture no frame shows, is left for
    // the second pass.
    QVector<bool> taken(files.size(), false);
    for (qsizetype f = 0; f < files.size(); ++f) {
        const int tincture = words.tinctureIn(files[f]);
        if (tincture < 0)
            continue;
        const qsizetype frame = frameTinctures.indexOf(storedTinctureNames().at(tincture));
        if (frame < 0 || frame >= kElementCount || !given.frameFiles[frame].isEmpty())
            continue;
        given.frameFiles[frame] = files[f];
        given.byName[frame] = true;
        taken[f] = true;
    }
    // Second pass: `next` only moves forward through readingOrder, skipping invalid numbers and
    // frames already filled by name. Each leftover picture takes the next free frame in reading
    // order; once the order is used up, the rest go to `unused`.
    qsizetype next = 0;
    for (qsizetype f = 0; f < files.size(); ++f) {
        if (taken[f])
            continue;
        while (next < readingOrder.size()
               && (readingOrder[next] < 0 || readingOrder[next] >= kElementCount
                   || !given.frameFiles[readingOrder[next]].isEmpty()))
            ++next;
        if (next < readingOrder.size())
            given.frameFiles[readingOrder[next]] = files[f];
        else
            given.unused.append(files[f]);
    }
    return given;
}

} // namespace palettes

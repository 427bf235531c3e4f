/*
 * Tests building a palette of eleven tincture elements, each saved in a palette folder with a
 * smaller display copy in a second folder. The tests cover when a palette can be added, and how a
 * picture is copied in tiles or stretched into an element. They also cover rewriting or deleting
 * elements and folders, and assigning a folder's pictures to frames. Tincture names are recognised
 * in file names in the languages of the language table. The fixture gives a temporary folder with
 * both "Palette C" folders and writes flat-coloured BMP pictures to it.
 */
#include "colouring/PaletteBuilding.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"

#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/FolderListing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace palettes;
using Kind = ElementSource::Kind;

// The tincture names in palette order; the number tinctureIn returns is an index into this list,
// so Azur is 2.
const QStringList kTinctures{"Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules",
                             "Or", "Orange", "Pourpre", "Sable", "Sinople"};

struct Fixture {
    QTemporaryDir dir;
    // The palette folder and its display folder sit under separate parents. Both are named
    // "Palette C", matching the letter 'C' the tests write with.
    PaletteFolders folders{dir.filePath(QStringLiteral("plus/Palette C")), dir.filePath(QStringLiteral("aff/Palette C"))};
    // Writes a flat picture of the given size and returns its path. A failed write is reported
    // without stopping the test.
    QString picture(const QString& name, QSize size, PixelRGB colour = FaireRGB(10, 120, 200))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(pictures::writeBmp(path, pixels::newPicture(size, colour)));
        return path;
    }
};

TEST(PaletteBuilding, AddIsPossibleExactlyWhenEveryFrameHoldsSomething)
{
    Fixture f;
    const QString file = f.picture(QStringLiteral("e.bmp"), QSize(1050, 1650));
    // Fills frames from the first one: folder files, then loaded pictures, then colours. Any
    // frames left over keep their default source.
    const auto frames = [&](int files, int pictures, int colours) {
        ElementSources s;
        int i = 0;
        for (int k = 0; k < files; ++k)
            s[std::size_t(i++)] = {Kind::FolderFile, file, 0};
        for (int k = 0; k < pictures; ++k)
            s[std::size_t(i++)] = {Kind::Picture, file, 0};
        for (int k = 0; k < colours; ++k)
            s[std::size_t(i++)] = {Kind::Colour, {}, 0x0000FF};
        return s;
    };
    // Eleven frames must all hold something: seven files alone are refused, and seven files with
    // four colours are accepted.
    const struct {
        const char* label;
        int files, pictures, colours;
        bool enabled;
    } cases[] = {
        {"11 files", 11, 0, 0, true},         {"7 files + 4 colours", 7, 0, 4, true},
        {"7 files alone", 7, 0, 0, false},    {"11 colours", 0, 0, 11, true},
        {"11 pictures loaded one by one", 0, 11, 0, true},
    };
    for (const auto& c : cases) {
        const ElementSources s = frames(c.files, c.pictures, c.colours);
        EXPECT_EQ(canAdd(s), c.enabled) << c.label;
        // Writing is checked only for the cases that may be added.
        if (!c.enabled)
            continue;
        QTemporaryDir out;
        const PaletteFolders folders{out.filePath(QStringLiteral("p/Palette C")), out.filePath(QStringLiteral("a/Palette C"))};
        QString error;
        ASSERT_TRUE(writePalette(s, u'C', kTinctures, folders, 0, ElementFormat::Bmp, &error)) << c.label;
        const QStringList written = sortedEntryNames(folders.palette, false);
        ASSERT_EQ(written.size(), kElementCount) << c.label;
        // Sorted file names start with "C" and the element number padded to two digits: for n = 3
        // the prefix is "C04-".
        for (int n = 0; n < kElementCount; ++n)
            EXPECT_TRUE(written[n].startsWith(QStringLiteral("C%1-").arg(n + 1, 2, 10, QChar(u'0')))) << c.label;
        EXPECT_EQ(sortedEntryNames(folders.display, false).size(), kElementCount) << c.label;
        // Element 4 is saved at the full element size, and its display copy is a JPEG of 80 x 60
        // with the same base name.
        const QImage element = pictures::loadPicture(folders.palette + u'/' + written[3]).image;
        EXPECT_EQ(element.size(), QSize(kElementWidth, kElementHeight)) << c.label;
        EXPECT_EQ(QImage(folders.display + u'/' + written[3].chopped(4) + QStringLiteral(".jpg")).size(), QSize(80, 60));
    }
}

TEST(PaletteBuilding, CopyTilesAndStretch)
{
    // Tiles go at multiples of the tile size, so the red corner reappears at (300, 0), (0, 1000)
    // and (900, 1500), while the pixel next to it at (901, 1500) is blue.
    EXPECT_EQ(copyTileCounts(QSize(300, 500)), QSize(5, 4)); // Round(3.5) + 1, Round(3.3) + 1
    // A 300 x 500 picture whose corner is marked: tile (5, 4) starts at (1500, 2000),
    // beyond the element; tile (3, 3) at (900, 1500) is inside.
    QImage tile = pixels::newPicture(300, 500, FaireRGB(0, 0, 255));
    rowTable(tile)[0][0] = FaireRGB(255, 0, 0);
    const QImage copied = AdapterImagePalette(tile, 0);
    ASSERT_EQ(copied.size(), QSize(kElementWidth, kElementHeight));
    for (const QPoint p : {QPoint(0, 0), QPoint(900, 1500), QPoint(300, 0), QPoint(0, 1000)})
        EXPECT_EQ(copied.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(copied.pixel(901, 1500), qRgb(0, 0, 255));
    // Stretching a 300 x 500 tile by about 3.5 x 3.3 widens the red corner pixel, so (1, 1) is
    // red, while the far corner stays blue.
    const QImage stretched = AdapterImagePalette(tile, kStretch);
    EXPECT_EQ(stretched.pixel(1049, 1649), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(1, 1), qRgb(255, 0, 0));
}

// The colour value 0x00336699 reads back as red 0x99, green 0x66 and blue 0x33, so red sits in the
// lowest byte. A GIF of one flat colour keeps it exactly.
TEST(PaletteBuilding, AFlatColourSavedAsGifReadsBackExact)
{
    Fixture f;
    ASSERT_TRUE(QDir().mkpath(f.folders.palette) && QDir().mkpath(f.folders.display));
    const ElementSource colour{Kind::Colour, {}, 0x00336699};
    // Element number 4 and the name give the file name "C04-Carnation.gif".
    ASSERT_TRUE(writeElement(colour, 4, u'C', QStringLiteral("Carnation"), f.folders, 0, ElementFormat::Gif));
    const QImage back = pictures::loadPicture(f.folders.palette + QStringLiteral("/C04-Carnation.gif")).image;
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixel(500, 800), qRgb(0x99, 0x66, 0x33));
}

TEST(PaletteBuilding, RemakingAnElementLeavesOneFileOfItsNumber)
{
    Fixture f;
    const QString file = f.picture(QStringLiteral("e.bmp"), QSize(1050, 1650));
    ElementSources frames;
    frames.fill({Kind::FolderFile, file, 0});
    // A full JPEG palette is written first, so the rewrite below has an old file to replace.
    ASSERT_TRUE(writePalette(frames, u'C', kTinctures, f.folders, 0, ElementFormat::Jpeg));
    // Element 4 again, as GIF and under another tincture name.
    ElementSources changed;
    // Only frame 4 holds a source, so only that element is written again.
    changed[3] = {Kind::Colour, {}, 0x00FF00};
    // The copy of the list renames frame 4 (index 3) to "Rose". The old "C04-Carnation.jpg" must
    // go, so eleven files remain, and the display copy takes the new name as a JPEG.
    ASSERT_TRUE(rewriteChanged(changed, u'C', QStringList(kTinctures).replaceInStrings("Carnation", "Rose"),
                               f.folders, 0, ElementFormat::Gif));
    const QStringList files = sortedEntryNames(f.folders.palette, false);
    EXPECT_EQ(files.size(), kElementCount);
    EXPECT_TRUE(files.contains(QStringLiteral("C04-Rose.gif")));
    EXPECT_FALSE(files.contains(QStringLiteral("C04-Carnation.jpg")));
    const QStringList copies = sortedEntryNames(f.folders.display, false);
    EXPECT_EQ(copies.size(), kElementCount);
    EXPECT_TRUE(copies.contains(QStringLiteral("C04-Rose.jpg")));
}

TEST(PaletteBuilding, OnlyAPaletteFolderIsDeleted)
{
    Fixture f;
    const QString palettes = f.dir.filePath(QStringLiteral("plus"));
    const QString display = f.dir.filePath(QStringLiteral("aff"));
    ElementSources frames;
    frames.fill({Kind::Colour, {}, 0x123456});
    ASSERT_TRUE(writePalette(frames, u'C', kTinctures, f.folders, 0, ElementFormat::Bmp));
    // Empty names, a bare "Palette " and names holding ".." are all refused, and nothing is
    // deleted.
    for (const QString bad : {QString(), QStringLiteral("Palette "), QStringLiteral(".."), QStringLiteral("Palette ..")})
        EXPECT_FALSE(deletePalette(palettes, display, bad)) << bad.toStdString();
    EXPECT_TRUE(QDir(palettes).exists() && QDir(f.folders.palette).exists());
    QString error;
    // A proper name removes both "Palette C" folders and keeps their parent.
    EXPECT_TRUE(deletePalette(palettes, display, QStringLiteral("Palette C"), &error)) << error.toStdString();
    EXPECT_FALSE(QDir(f.folders.palette).exists());
    EXPECT_FALSE(QDir(f.folders.display).exists());
    EXPECT_TRUE(QDir(palettes).exists());
}

TEST(PaletteBuilding, TakingANameSwapsTheTwoFrames)
{
    QStringList names = kTinctures;
    // Giving frame 2 the name of frame 6 swaps the two names, so the eleven names stay distinct.
    chooseTincture(names, 2, names[6]);
    EXPECT_EQ(names[2], QStringLiteral("Or"));
    EXPECT_EQ(names[6], QStringLiteral("Azur"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), kElementCount);
}

TEST(PaletteBuilding, FramesFromAFolder)
{
    Fixture f;
    QStringList files;
    // Files are a correct picture, one of 200 x 300, four correct ones, and a broken file. The
    // broken file and the missing files for frames 8 to 11 all count as absent.
    files << f.picture(QStringLiteral("a.bmp"), QSize(1050, 1650)) << f.picture(QStringLiteral("b.bmp"), QSize(200, 300));
    for (int i = 2; i < 6; ++i)
        files << f.picture(QStringLiteral("c%1.bmp").arg(i), QSize(1050, 1650));
    // A file the loader refuses counts as absent.
    const QString broken = f.dir.filePath(QStringLiteral("broken.bmp"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("BM not a picture");
    out.close();
    files << broken;
    const QImage fallback = pixels::newPicture(70, 105, FaireRGB(1, 2, 3));
    // The three words build the reports, as the expected texts show.
    const QVector<FolderElement> frames = elementsFromFolder(files, fallback, {"Image", "non conforme", "fichier absent."});
    ASSERT_EQ(frames.size(), kElementCount);
    EXPECT_EQ(frames[0].entry, 0);
    EXPECT_TRUE(frames[0].report.isEmpty());
    EXPECT_EQ(frames[1].entry, 1);
    // The report gives the size height first: 300 x 200 found against the 1650 x 1050 required. A
    // picture of the wrong size is shown with the 70 x 105 default picture.
    EXPECT_EQ(frames[1].report, QStringLiteral("Image 2 : 300 x 200 => non conforme (1650 x 1050)"));
    EXPECT_EQ(frames[1].picture.size(), QSize(70, 105));
    for (int i = 6; i < kElementCount; ++i) {
        EXPECT_EQ(frames[i].entry, 2);
        EXPECT_EQ(frames[i].report, QStringLiteral("Image %1 : fichier absent.").arg(i + 1));
        EXPECT_EQ(frames[i].picture, fallback);
        EXPECT_EQ(frames[i].source.kind, Kind::Nothing);
    }
    ElementSources sources;
    for (int i = 0; i < kElementCount; ++i)
        sources[std::size_t(i)] = frames[i].source;
    EXPECT_FALSE(canAdd(sources)) << "an absent file's default picture counts for nothing";
}

// The tincture a name speaks of, in any language of the table, whatever its
// letter case, accents, number and extension; none for a name of two tinctures.
TEST(PaletteBuilding, TheTinctureAFileNames)
{
    LanguageState table;
    ASSERT_TRUE(readLanguageTable(table.TableLangues));
    const TinctureWords words(table.TableLangues);
    const struct {
        const char* name;
        int tincture;
    } cases[] = {
        {"A03-Azur.gif", 2},         {"/home/u/03-Azure.png", 2}, {"11-Tenne.bmp", 7},  {"TENNÉ.jpg", 7},
        {"Stahl_2.png", 0},          {"ijzer.bmp", 4},            {"07-Or.bmp", 6},     {"orange.bmp", 7},
        {"grun.png", 10},            {"Púrpura.gif", 8},          {"keel.jpg", 5},      {"Palette B 05.png", -1},
        {"or et azur.png", -1},      {"Azul-azure.png", 2},       {"Gorgeous.png", -1}, {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words.tinctureIn(QString::fromUtf8(c.name)), c.tincture) << c.name;
    // Every language's eleven names name their own tincture.
    for (int n = 1; n <= language::kLanguageCount; ++n)
        for (int t = 0; t < kElementCount; ++t)
            EXPECT_EQ(words.tinctureIn(languageVariant(table.TableLangues.at(442 + t), n)), t)
                << "language " << n << ", tincture " << t;
    // The names stored in files are exactly the palette-order list above.
    EXPECT_EQ(storedTinctureNames(), kTinctures);
}

// Named pictures go to the frames of their tinctures; the others, in the
// folder's order, to the frames left in reading order; the rest is left out.
TEST(PaletteBuilding, PicturesOfAFolderGoToTheirFrames)
{
    LanguageState table;
    ASSERT_TRUE(readLanguageTable(table.TableLangues));
    const TinctureWords words(table.TableLangues);
    // The frames show the tinctures in palette order but frames 0 and 1 swapped.
    QStringList frames = kTinctures;
    // After the swap, frame 1 shows Acier.
    frames.swapItemsAt(0, 1);
    // Read in this order: 4, 0, 1, then the others.
    const QVector<int> order = {4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
    QStringList files = {"/f/a.png", "/f/b-steel.png", "/f/c.png", "/f/d-Sinople.png", "/f/e-acier.png"};
    for (int i = 0; i < 10; ++i)
        files.append(QStringLiteral("/f/z%1.png").arg(i));
    // "b-steel" names Acier and goes to frame 1, and "d-Sinople" goes to frame 10. The other
    // files, in folder order, take the remaining frames in reading order: a goes to 4, c to 0,
    // e-acier to 2, and z0 to z5 go to 3, 5, 6, 7, 8 and 9. That leaves z6 to z9 unused.
    const FolderAssignment given = assignFolderPictures(files, frames, order, words);
    ASSERT_EQ(given.frameFiles.size(), kElementCount);
    EXPECT_EQ(given.frameFiles[1], "/f/b-steel.png") << "Acier is frame 1's";
    EXPECT_TRUE(given.byName[1]);
    EXPECT_EQ(given.frameFiles[10], "/f/d-Sinople.png");
    EXPECT_TRUE(given.byName[10]);
    // "e-acier" names a tincture already given: it follows the order.
    EXPECT_EQ(given.frameFiles[4], "/f/a.png");
    EXPECT_EQ(given.frameFiles[0], "/f/c.png");
    EXPECT_EQ(given.frameFiles[2], "/f/e-acier.png");
    EXPECT_FALSE(given.byName[2]);
    EXPECT_EQ(given.frameFiles[3], "/f/z0.png");
    EXPECT_EQ(given.frameFiles[9], "/f/z5.png");
    EXPECT_EQ(given.unused, (QStringList{"/f/z6.png", "/f/z7.png", "/f/z8.png", "/f/z9.png"}));

    // Fewer pictures than frames: the last frames in reading order stay empty.
    const FolderAssignment few = assignFolderPictures({"/f/q.png", "/f/r-or.png"}, frames, order, words);
    EXPECT_EQ(few.frameFiles[4], "/f/q.png");
    EXPECT_EQ(few.frameFiles[6], "/f/r-or.png");
    EXPECT_EQ(few.frameFiles.count(QString()), kElementCount - 2);
    EXPECT_TRUE(few.unused.isEmpty());
}

} // namespace

// The boards of the colouring page and the start-up preparation of its folders.
#include "colouring/ColouringBoards.h"

#include "archive/SafeZip.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The folder is made first, since the palette and furs folders do not exist in a fresh temporary
// directory. ASSERT inside this void helper only leaves the helper, and the test goes on.
void writePicture(const QString& path, PixelRGB colour, int w = 6, int h = 4)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(pictures::writeBmp(path, pixels::newPicture(w, h, colour)));
}

// Eleven names. The board needs exactly eleven palette pictures, and the ten and twelve cases
// below give none.
const QStringList kTinctures = {"A01-Acier",   "A02-Argent", "A03-Azur",    "A04-Carnation",
                                "A05-Fer",     "A06-Gueules", "A07-Or",     "A08-Orange",
                                "A09-Pourpre", "A10-Sable",   "A11-Sinople"};

// Reads one pixel by treating the scan line as an array of PixelRGB.
PixelRGB at(const QImage& p, int x, int y) { return reinterpret_cast<const PixelRGB*>(p.constScanLine(y))[x]; }

} // namespace

TEST(ColouringBoards, TinctureBoardOfAPalette)
{
    QTemporaryDir dir;
    const QString palette = dir.path() + "/Palette A/";
    // Tincture i gets red 10 * i, so A05-Fer at index 4 is (40, 100, 100). Argent, azur and sable
    // are then rewritten below.
    for (int i = 0; i < kTinctures.size(); ++i)
        writePicture(palette + kTinctures[i] + ".bmp", FaireRGB(std::uint8_t(10 * i), 100, 100));
    // Argent white, sable black, azur blue: the tinctures the furs take.
    writePicture(palette + "A02-Argent.bmp", CouleursCles::white);
    writePicture(palette + "A03-Azur.bmp", FaireRGB(0, 0, 255));
    writePicture(palette + "A10-Sable.bmp", CouleursCles::black);
    QStringList furs;
    for (const char* fur : {"f01-hermine", "f02-contre-hermine", "f03-vair", "f04-potence", "f05-papelonne"}) {
        furs.append(dir.path() + "/fourrures/" + fur + ".bmp");
        writePicture(furs.back(), CouleursCles::paleCyan, 8, 8);
    }
    // 16 cells: the eleven tinctures, then the five furs in the order given.
    const QVector<QImage> cells = tinctureBoardPictures(palette, furs);
    ASSERT_EQ(cells.size(), 16);
    for (const QImage& cell : cells)
        EXPECT_EQ(cell.size(), QSize(80, 60));
    // The palette picture drawn unscaled at the corner, white beyond it.
    EXPECT_TRUE(CouleursEgales(at(cells[4], 5, 3), FaireRGB(40, 100, 100)));
    // The 6 x 4 picture covers x 0..5, so (5, 3) is its last pixel and (6, 3) lies just beyond it,
    // in white.
    EXPECT_TRUE(CouleursEgales(at(cells[4], 6, 3), CouleursCles::white));
    // The field of an ermine is argent, of a counter-ermine sable, of a vair argent.
    EXPECT_TRUE(CouleursEgales(at(cells[11], 40, 30), CouleursCles::white));
    // Cells 11, 12 and 13 are the ermine, the counter-ermine and the vair. Their fields at the
    // cell's centre take argent, sable and argent from this palette.
    EXPECT_TRUE(CouleursEgales(at(cells[12], 40, 30), CouleursCles::black));
    EXPECT_TRUE(CouleursEgales(at(cells[13], 40, 30), CouleursCles::white));

    // Cell 4's 84 x 64 frame surrounds the 80 x 60 picture with 2 pixels on each side: 92 + 2 = 94
    // and 68 + 2 = 70.
    EXPECT_EQ(tinctureCellPlace(4).frame, QRect(92, 68, 84, 64));
    EXPECT_EQ(tinctureCellPlace(4).image, QRect(94, 70, 80, 60));

    // Ten or twelve pictures: no board at all.
    QFile::remove(palette + "A11-Sinople.bmp");
    // Removing A11-Sinople leaves ten pictures. Putting it back with A12-Extra makes twelve.
    EXPECT_TRUE(tinctureBoardPictures(palette, furs).isEmpty());
    writePicture(palette + "A11-Sinople.bmp", CouleursCles::green);
    writePicture(palette + "A12-Extra.bmp", CouleursCles::green);
    EXPECT_TRUE(tinctureBoardPictures(palette, furs).isEmpty());
}

// The viewer's cells are known by what they show: a tincture's by its file, a
// fur's by its file and the palette's pictures; a picture rewritten on disk
// changes the keys of its own cell and of the furs, and nothing else.
TEST(ColouringBoards, BoardCellsFollowThePicturesOnDisk)
{
    QTemporaryDir dir;
    const QString palette = dir.path() + "/Palette A/";
    for (int i = 0; i < kTinctures.size(); ++i)
        writePicture(palette + kTinctures[i] + ".bmp", FaireRGB(std::uint8_t(10 * i), 100, 100));
    const QString fur = dir.path() + "/fourrures/f03-vair.bmp";
    writePicture(fur, CouleursCles::paleCyan, 8, 8);
    // One fur gives 12 cells: eleven tinctures and the fur. Cell 2 is azur, whose red is 10 * 2 =
    // 20.
    const QVector<TinctureBoardCell> before = tinctureBoardCells(palette, {fur});
    ASSERT_EQ(before.size(), 12);
    EXPECT_EQ(before[2].path, palette + "A03-Azur.bmp");
    EXPECT_EQ(before[11].file, fur);
    EXPECT_TRUE(CouleursEgales(at(tinctureBoardCellPicture(before[2].path), 1, 1), FaireRGB(20, 100, 100)));

    // Azur rewritten, a little later, in another size (a new date and size).
    QFile azur(palette + "A03-Azur.bmp");
    // The old modification time is read, then set again 5 seconds later after the picture is
    // rewritten 7 wide instead of 6. Date and size both change even when the rewrite falls within
    // the same second.
    ASSERT_TRUE(azur.open(QIODevice::ReadWrite));
    const QDateTime stamp = azur.fileTime(QFileDevice::FileModificationTime);
    azur.close();
    writePicture(palette + "A03-Azur.bmp", FaireRGB(0, 200, 0), 7, 4);
    ASSERT_TRUE(azur.open(QIODevice::ReadWrite));
    ASSERT_TRUE(azur.setFileTime(stamp.addSecs(5), QFileDevice::FileModificationTime));
    azur.close();
    const QVector<TinctureBoardCell> after = tinctureBoardCells(palette, {fur});
    ASSERT_EQ(after.size(), 12);
    // The eleven tincture cells keep their paths, while the fur's cell gets a new one because it
    // is drawn from the palette's pictures.
    for (int n = 0; n < 11; ++n)
        EXPECT_EQ(after[n].path, before[n].path) << "a tincture's cell is its file";
    EXPECT_NE(after[11].path, before[11].path) << "the fur is recoloured from the palette's pictures";
    // The azur cell now shows the new green. The fur's field shows A02-Argent as written in this
    // test, at index 1, so (10, 100, 100).
    EXPECT_TRUE(CouleursEgales(at(tinctureBoardCellPicture(after[2].path), 1, 1), FaireRGB(0, 200, 0)));
    // The fur's cell draws the fur recoloured: its field argent.
    EXPECT_TRUE(CouleursEgales(at(tinctureBoardCellPicture(after[11].path), 40, 30), FaireRGB(10, 100, 100)));
}

TEST(ColouringBoards, FursAreNamedByTheTextOfTheirName)
{
    // Each fur file maps to a text number by its name, with the folder and extension ignored and
    // the letter case too, as f03-Vair shows. f06 has no text and gives 0.
    EXPECT_EQ(furNameText("/x/fourrures/f01-hermine.gif"), 225);
    EXPECT_EQ(furNameText("f02-contre-hermine.bmp"), 226);
    EXPECT_EQ(furNameText("f03-Vair.gif"), 228);
    EXPECT_EQ(furNameText("f04-contre-vair.gif"), 229);
    EXPECT_EQ(furNameText("f05-potence.gif"), 230);
    EXPECT_EQ(furNameText("f06-papelonne.gif"), 0);
}

TEST(ColouringBoards, SemeTabsAndPlaces)
{
    struct Case {
        int semes;
        int tabs;
        QString lastCaption;
    };
    // 14 semes per tab fit every row: 30 needs 3 tabs, 504 / 14 = 36 fills 36 exactly, 505 needs a
    // 37th, and 0 needs none. The last tab's caption is checked only when a tab exists.
    for (const Case& c : {Case{30, 3, "C"}, Case{504, 36, "9"}, Case{505, 37, "37"}, Case{0, 0, ""}}) {
        EXPECT_EQ(semeTabCount(c.semes), c.tabs) << c.semes;
        if (c.tabs > 0) {
            EXPECT_EQ(semeTabCaption(c.tabs - 1), c.lastCaption) << c.semes;
        }
    }
    // Frame 8 lands at (122, 120) and frame 14 starts over at (0, 0), as the 14 semes per tab
    // above require.
    EXPECT_EQ(semeFramePlace(0), QRect(0, 0, 120, 120));
    EXPECT_EQ(semeFramePlace(8), QRect(122, 120, 120, 120));
    EXPECT_EQ(semeFramePlace(14), QRect(0, 0, 120, 120));
}

TEST(ColouringBoards, FursFolderKeepsItsOwnFiles)
{
    QTemporaryDir dir;
    const QString furs = dir.path() + "/fourrures";
    // Of these names only readme.txt and xyz.bmp, the two without a hyphen, are removed. The names
    // with a hyphen and the sub folder stay.
    for (const char* name : {"readme.txt", "f-readme.txt", "abc-x.bmp", "f01-hermine.bmp", "xyz.bmp"})
        writePicture(furs + "/" + name, CouleursCles::white);
    QDir().mkpath(furs + "/sub");
    cleanFursFolder(furs);
    EXPECT_EQ(QDir(furs).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"abc-x.bmp", "f-readme.txt", "f01-hermine.bmp", "sub"}));
}

TEST(ColouringBoards, MotifsOfTheSemeEditor)
{
    QTemporaryDir dir;
    const QString motifs = dir.path() + "/motifs";
    const QString semes = dir.path() + "/semes_pers";
    QDir().mkpath(motifs);
    QByteArray bmp;
    // A 3 x 2 blue picture stored as croix.bmp in the ysmac.zip archive, and a 4 x 4 red one in
    // the own semes folder.
    ASSERT_TRUE(pictures::encodeBmp(pixels::newPicture(3, 2, FaireRGB(0, 0, 250)), bmp));
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(motifs + "/ysmac.zip", SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData("croix.bmp", bmp));
        ASSERT_TRUE(zip.commit());
    }
    writePicture(semes + "/mien.bmp", FaireRGB(250, 0, 0), 4, 4);
    // Two entries are offered: the archive in the motifs folder and the own semes folder, in that
    // order.
    const QVector<MotifArchive> offered = availableMotifArchives(motifs);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].title, QStringLiteral("Semés a..c"));
    EXPECT_EQ(offered[1].title, QStringLiteral("Semés pers."));

    // Tiling the 3 x 2 motif over 7 x 5 must reach the far corner (6, 4). It must also leave both
    // the working folder and the motifs folder as they were, with no file extracted next to them.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QImage tiled = ChargerMotifSeme(motifs, "ysmac", semes, "croix.bmp", QSize(7, 5));
    ASSERT_EQ(tiled.size(), QSize(7, 5));
    EXPECT_TRUE(CouleursEgales(at(tiled, 6, 4), FaireRGB(0, 0, 250)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QDir(motifs).entryList(QDir::Files), QStringList{"ysmac.zip"});
    // An empty archive name reads from the own semes folder. A name that climbs out of that folder
    // gives a null picture, and so does a file missing from the archive.
    const QImage own = ChargerMotifSeme(motifs, {}, semes, "mien.bmp", QSize(9, 9));
    EXPECT_TRUE(CouleursEgales(at(own, 8, 8), FaireRGB(250, 0, 0)));
    EXPECT_TRUE(ChargerMotifSeme(motifs, {}, semes, "../mien.bmp", QSize(9, 9)).isNull());
    EXPECT_TRUE(ChargerMotifSeme(motifs, "ysmac", semes, "absent.bmp", QSize(9, 9)).isNull());
}

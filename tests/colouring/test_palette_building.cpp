#include "colouring/PaletteBuilding.h"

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

const QStringList kTinctures{"Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules",
                             "Or", "Orange", "Pourpre", "Sable", "Sinople"};

struct Fixture {
    QTemporaryDir dir;
    PaletteFolders folders{dir.filePath(QStringLiteral("plus/Palette C")), dir.filePath(QStringLiteral("aff/Palette C"))};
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
        if (!c.enabled)
            continue;
        QTemporaryDir out;
        const PaletteFolders folders{out.filePath(QStringLiteral("p/Palette C")), out.filePath(QStringLiteral("a/Palette C"))};
        QString error;
        ASSERT_TRUE(writePalette(s, u'C', kTinctures, folders, 0, ElementFormat::Bmp, &error)) << c.label;
        const QStringList written = sortedEntryNames(folders.palette, false);
        ASSERT_EQ(written.size(), kElementCount) << c.label;
        for (int n = 0; n < kElementCount; ++n)
            EXPECT_TRUE(written[n].startsWith(QStringLiteral("C%1-").arg(n + 1, 2, 10, QChar(u'0')))) << c.label;
        EXPECT_EQ(sortedEntryNames(folders.display, false).size(), kElementCount) << c.label;
        const QImage element = pictures::loadPicture(folders.palette + u'/' + written[3]).image;
        EXPECT_EQ(element.size(), QSize(kElementWidth, kElementHeight)) << c.label;
        EXPECT_EQ(QImage(folders.display + u'/' + written[3].chopped(4) + QStringLiteral(".jpg")).size(), QSize(80, 60));
    }
}

TEST(PaletteBuilding, CopyTilesAndStretch)
{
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
    const QImage stretched = AdapterImagePalette(tile, kStretch);
    EXPECT_EQ(stretched.pixel(1049, 1649), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(PaletteBuilding, AFlatColourSavedAsGifReadsBackExact)
{
    Fixture f;
    ASSERT_TRUE(QDir().mkpath(f.folders.palette) && QDir().mkpath(f.folders.display));
    const ElementSource colour{Kind::Colour, {}, 0x00336699};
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
    ASSERT_TRUE(writePalette(frames, u'C', kTinctures, f.folders, 0, ElementFormat::Jpeg));
    // Element 4 again, as GIF and under another tincture name.
    ElementSources changed;
    changed[3] = {Kind::Colour, {}, 0x00FF00};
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
    for (const QString bad : {QString(), QStringLiteral("Palette "), QStringLiteral(".."), QStringLiteral("Palette ..")})
        EXPECT_FALSE(deletePalette(palettes, display, bad)) << bad.toStdString();
    EXPECT_TRUE(QDir(palettes).exists() && QDir(f.folders.palette).exists());
    QString error;
    EXPECT_TRUE(deletePalette(palettes, display, QStringLiteral("Palette C"), &error)) << error.toStdString();
    EXPECT_FALSE(QDir(f.folders.palette).exists());
    EXPECT_FALSE(QDir(f.folders.display).exists());
    EXPECT_TRUE(QDir(palettes).exists());
}

TEST(PaletteBuilding, TakingANameSwapsTheTwoFrames)
{
    QStringList names = kTinctures;
    chooseTincture(names, 2, names[6]);
    EXPECT_EQ(names[2], QStringLiteral("Or"));
    EXPECT_EQ(names[6], QStringLiteral("Azur"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), kElementCount);
}

TEST(PaletteBuilding, FramesFromAFolder)
{
    Fixture f;
    QStringList files;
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
    const QVector<FolderElement> frames = elementsFromFolder(files, fallback, {"Image", "non conforme", "fichier absent."});
    ASSERT_EQ(frames.size(), kElementCount);
    EXPECT_EQ(frames[0].entry, 0);
    EXPECT_TRUE(frames[0].report.isEmpty());
    EXPECT_EQ(frames[1].entry, 1);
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

} // namespace

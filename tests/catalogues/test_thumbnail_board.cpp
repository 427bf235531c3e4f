// The geometry of the libraries panel's board, the fit of its pictures, the
// thumbnails of library pictures and the lists behind the panel's combos.
#include "catalogues/DrawingsCatalogue.h"
#include "catalogues/LibrariesLists.h"
#include "catalogues/ThumbnailBoard.h"

#include "archive/SafeZip.h"
#include "pictures/BoardThumbnails.h"
#include "pictures/LibraryPicture.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Gives a plain picture of one colour, for checks that look only at size and colour.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ThumbnailBoardGeometry, ColumnsRowsAndContentHeight)
{
    struct Case {
        int width;
        int hits;
        int columns;
        int rows;
        int content;
    };
    // At 364 pixels there are four columns, and each row adds 111 to the content height, so 9 hits
    // need 3 rows and 333 pixels. No hit still counts one row, and a width under 91, even zero,
    // still gives one column.
    const Case cases[] = {
        {364, 9, 4, 3, 333},
        {364, 4, 4, 1, 111}, // as many hits as columns
        {364, 0, 4, 1, 111}, // no hit: one empty row
        {50, 3, 1, 3, 333},  // narrower than 91: one column, never none
        {0, 2, 1, 2, 222},
    };
    for (const Case& c : cases) {
        const BoardLayout layout = thumbnailboard::layoutFor(c.width, c.hits);
        EXPECT_EQ(layout.columns, c.columns) << c.width << " " << c.hits;
        EXPECT_EQ(layout.rows, c.rows) << c.width << " " << c.hits;
        EXPECT_EQ(layout.contentHeight(), c.content) << c.width << " " << c.hits;
    }
    // Cell 5 of four columns (row 1, column 1) holding a picture of 83 x 101.
    const BoardLayout four = thumbnailboard::layoutFor(364, 9);
    // With four columns, cell 5 is row 1, column 1, and an 83 x 101 picture placed there sits at
    // (89, 114).
    EXPECT_EQ(four.pictureRect(5, {83, 101}), QRect(89, 114, 83, 101));
    // One of 85 x 107 overhangs its cell by a pixel on the left.
    EXPECT_EQ(four.pictureRect(0, {85, 107}), QRect(1, 0, 85, 107));
    // A point 40 right and 50 down from that cell's corner maps back to cell 5.
    EXPECT_EQ(four.cellAt({89 + 40, 111 + 50}), 5);
}

TEST(ThumbnailBoardGeometry, FitOfAPictureInItsCell)
{
    struct Case {
        QSize full;
        QSize shown;
    };
    // Pictures fit a box 83 wide and 107 tall: 100 x 122 scales by width to 83 x 101, 100 x 125 by
    // height to 85 x 107, and 200 x 100 to 83 x 41. A picture fitted by height may come out up to
    // 87 wide, and a zero width gives an empty size.
    const Case cases[] = {
        {{100, 122}, {83, 101}}, // ratio 1.22: by the width
        {{100, 125}, {85, 107}}, // ratio 1.25: by the height, wider than the cell
        {{200, 100}, {83, 41}},
        {{1000, 1228}, {87, 107}}, // just past 1.2273: the widest a cell gets
        {{10, 1000}, {1, 107}},
        {{0, 10}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thumbnailboard::fit(c.full), c.shown) << c.full.width() << "x" << c.full.height();
}

// A library folder whose thumbnail archive lacks one picture: that picture shows
// itself; a file that reads as no picture gives none (the board's stock picture).
TEST(ThumbnailBoardPictures, LibraryThumbnailsFromTheArchiveElseFromTheFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Lions";
    ASSERT_TRUE(QDir().mkpath(folder));
    // a.bmp and b.bmp have the sizes of the first two fit cases, and c.bmp starts like a bitmap
    // but holds no picture.
    ASSERT_TRUE(pictures::writeBmp(folder + "/a.bmp", solid({100, 122}, Qt::red)));
    ASSERT_TRUE(pictures::writeBmp(folder + "/b.bmp", solid({100, 125}, Qt::blue)));
    ASSERT_TRUE(testsupport::writeFile(folder + "/c.bmp", "BM not a picture"));
    QByteArray stored;
    ASSERT_TRUE(pictures::encodeBmp(solid({140, 170}, Qt::green), stored));
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + "/Lions.ptb", SafeZip::OpenMode::Replace));
        // The archive holds a.bmp's thumbnail under the name abmp.bmp as a green 140 x 170
        // picture; b.bmp has no member.
        ASSERT_TRUE(zip.addData("abmp.bmp", stored));
        ASSERT_TRUE(zip.commit());
    }
    thumbnails::ThumbnailArchive archive;
    ASSERT_TRUE(archive.open(folder + "/Lions.ptb"));

    // The archive's thumbnail is used instead of the file: it is green and fitted from 140 x 170
    // to 83 x 100.
    const QImage a = thumbnailboard::libraryThumbnail(folder + "/a.bmp", &archive);
    EXPECT_EQ(a.size(), QSize(83, 100)) << "fitted by the thumbnail's own size";
    EXPECT_EQ(a.pixelColor(40, 50), QColor(Qt::green));
    const QImage b = thumbnailboard::libraryThumbnail(folder + "/b.bmp", &archive);
    EXPECT_EQ(b.size(), QSize(85, 107)) << "not in the archive: fitted by its full size";
    EXPECT_EQ(b.pixelColor(40, 50), QColor(Qt::blue));
    EXPECT_TRUE(thumbnailboard::libraryThumbnail(folder + "/c.bmp", &archive).isNull());
    // Without an archive the file itself is fitted, giving the 83 x 101 of its own 100 x 122.
    EXPECT_EQ(thumbnailboard::libraryThumbnail(folder + "/a.bmp", nullptr).size(), QSize(83, 101));
}

TEST(ThumbnailBoardPictures, CatalogueCellIsThePictureUnscaledOnWhite)
{
    QByteArray member;
    // The member is encoded for one picture name, and catalogueCell accepts it only under the
    // catalogue name with the same stem.
    ASSERT_TRUE(librarypicture::encode(solid({50, 60}, Qt::red), "manbo100-Taureau.gif", member));
    // The 50 x 60 picture is copied unscaled into the top-left of an 83 x 107 white cell, so pixel
    // (49, 59) is red and (50, 60) is white.
    const QImage cell = thumbnailboard::catalogueCell(member, "manbo100-Taureau.hqm");
    ASSERT_EQ(cell.size(), QSize(83, 107));
    EXPECT_EQ(cell.pixelColor(49, 59), QColor(Qt::red));
    EXPECT_EQ(cell.pixelColor(50, 60), QColor(Qt::white));
    QString reason;
    EXPECT_TRUE(thumbnailboard::catalogueCell(member, "manbo101-Autre.hqm", &reason).isNull())
        << "the name check refuses a member renamed";
    EXPECT_FALSE(reason.isEmpty());
    // The label is the part after the dash, without the extension.
    EXPECT_EQ(thumbnailboard::label("manbo100-Taureau.hqm"), "Taureau");
}

TEST(LibrariesLists, CataloguesChargesDrawingsAndLibraries)
{
    // The cut of a cell's entry is at ".zip¤", wherever else "¤" appears.
    struct Split {
        QString entry;
        bool ok;
        QString archive;
        QString member;
    };
    // Archive and member are checked only when the split succeeds, and an entry with nothing after
    // the cut is refused.
    const Split splits[] = {
        {"manbo.zip¤manbo100-Lion.hqm", true, "manbo.zip", "manbo100-Lion.hqm"},
        {"/pro¤g/sources/plus/ensemble/partitions/pcoup.zip¤pcoup1¤0.hqm", true,
         "/pro¤g/sources/plus/ensemble/partitions/pcoup.zip", "pcoup1¤0.hqm"},
        {"manbo.zip", false, {}, {}},
        {"manbo.zip¤", false, "manbo.zip", {}},
    };
    for (const Split& s : splits) {
        QString archive;
        QString member;
        EXPECT_EQ(librarieslists::splitCatalogueEntry(s.entry, archive, member), s.ok) << s.entry.toStdString();
        if (s.ok) {
            EXPECT_EQ(archive, s.archive);
            EXPECT_EQ(member, s.member);
        }
    }
    // The display archive is built under the display root and the source under the source root;
    // for pcoup the source is a full path, for manbo only the archive name.
    const auto charge = librarieslists::archivesOfCode("manbo", "/p/sources/plus_aff/", "/p/sources/plus/");
    EXPECT_EQ(charge.display, "/p/sources/plus_aff/ensemble/meubles/manbo.zip");
    EXPECT_EQ(charge.source, "manbo.zip") << "a charge's size folder is chosen at the click";
    const auto partition = librarieslists::archivesOfCode("pcoup", "/p/sources/plus_aff/", "/p/sources/plus/");
    EXPECT_EQ(partition.source, "/p/sources/plus/ensemble/partitions/pcoup.zip");
    EXPECT_EQ(librarieslists::chargeSizeFolder(3), "ensemble/meubles_tt/");

    // Groups are the text before ' - ', once each in first-seen order. 'animaux' differs from
    // 'Animaux' only in case, so it adds no group and is left out of Animaux's categories.
    const QStringList charges = {"Animaux - Lions", "Figures - Croix", "animaux - Bovins", "Animaux - Aigles"};
    EXPECT_EQ(librarieslists::chargeGroups(charges), (QStringList{"Animaux", "Figures"}));
    EXPECT_EQ(librarieslists::chargeCategories(charges, "Animaux"), (QStringList{"Lions", "Aigles"}));

    QStringList lines;
    // Four drawing lines: two of category A in Lions, one of A in Croix and one of B; each title
    // is T followed by the file name.
    for (const auto& [category, sub, file] : {std::tuple{"A", "Lions", "Lion 01.vtg"}, {"A", "Croix", "Croix 01.vtg"},
                                              {"B", "Lions", "Lion 02.vtg"}, {"A", "Lions", "Lion 03.vtg"}}) {
        QString line;
        ASSERT_TRUE(composeDrawingsCatalogueLine(category, sub, file, QString("T") + file, line));
        lines.append(line);
    }
    // Sub-folders of a category come back sorted and once each, while drawings keep line order as
    // file, $!!$ and title.
    EXPECT_EQ(librarieslists::drawingSubFolders(lines, "A"), (QStringList{"Croix", "Lions"}));
    EXPECT_EQ(librarieslists::drawingsOf(lines, "A", "Lions"),
              (QStringList{"Lion 01.vtg$!!$TLion 01.vtg", "Lion 03.vtg$!!$TLion 03.vtg"}));

    librarieslists::Library library;
    // A leading 1 sets withSubFolders, the name ends at the first ¤, and the folder keeps any
    // later one.
    ASSERT_TRUE(librarieslists::parseLibrary("1Familles¤/home/u/Fam¤illes", library));
    EXPECT_TRUE(library.withSubFolders());
    EXPECT_EQ(library.name, "Familles");
    EXPECT_EQ(library.folder, "/home/u/Fam¤illes");
    // A line holding neither a name nor a folder is refused.
    EXPECT_FALSE(librarieslists::parseLibrary("1¤", library));
}

} // namespace

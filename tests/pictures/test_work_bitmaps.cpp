/*
 * Tests of building and freeing a layer's working bitmaps. CreerBitmapsTravail copies the layer's
 * picture, mask and position, then reads the coloured and line pictures from BMP files. It keeps a
 * reference and a working copy of the lines, each with its own row table. The fixture writes both
 * files into a temporary directory before each test.
 */
#include "PictureArt.h"

#include "pictures/PictureWriters.h"
#include "pictures/WorkBitmaps.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const pictureart::Palette kColours = {
    {'.', CouleursCles::white}, {'#', CouleursCles::black}, {'r', CouleursCles::red}, {'g', CouleursCles::green}};

class WorkBitmapsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stored coloured picture differs from the layer picture at (1, 0), so each work
        // picture's source can be told apart.
        layer.picture = pictureart::draw({"r..", "#g."}, kColours);
        layer.mask = Trans(3, 2, 100);
        layer.mask.at(1, 2) = 40;
        layer.x = -5;
        layer.y = 12;
        layer.colouredFile = dir.filePath("Doc_Lioncl.bmp");
        layer.lineFile = dir.filePath("Doc_Lionsv.bmp");
        // A failed ASSERT in SetUp stops the test before its body runs.
        ASSERT_TRUE(writeBmp(pictureart::draw({"rr.", "#g."}, kColours), layer.colouredFile));
        ASSERT_TRUE(writeBmp(pictureart::draw({"...", "###"}, kColours), layer.lineFile));
    }
    static bool writeBmp(const QImage& picture, const QString& path)
    {
        return pictures::writeBmp(path, picture);
    }
    QTemporaryDir dir;
    WorkLayerSource layer;
    WorkBitmaps work;
};

TEST_F(WorkBitmapsFixture, BuildsTheFourPicturesWithTheirRows)
{
    QString error;
    ASSERT_TRUE(CreerBitmapsTravail(layer, work, &error)) << error.toStdString();
    EXPECT_EQ(work.width, 3);
    EXPECT_EQ(work.height, 2);
    EXPECT_EQ(work.x, -5);
    EXPECT_EQ(work.y, 12);
    EXPECT_EQ(work.mask.at(1, 2), 40);
    EXPECT_EQ(pictureart::read(work.picture, kColours), (std::vector<std::string>{"r..", "#g."}));
    EXPECT_EQ(pictureart::read(work.coloured, kColours), (std::vector<std::string>{"rr.", "#g."}));
    EXPECT_EQ(pictureart::read(work.referenceLines, kColours), (std::vector<std::string>{"...", "###"}));
    EXPECT_EQ(pictureart::read(work.workingLines, kColours), (std::vector<std::string>{"...", "###"}));

    // Each row table writes into its own picture only.
    ASSERT_EQ(work.RangsTravailSv.size(), 2u);
    // These writes go through three different row tables. The checks below show each lands only in
    // its own picture.
    work.workingLineRows[0][1] = CouleursCles::red;
    work.RangsTravailCl[1][2] = CouleursCles::green;
    work.pictureRows[0][0] = CouleursCles::black;
    EXPECT_EQ(pictureart::read(work.workingLines, kColours), (std::vector<std::string>{".r.", "###"}));
    EXPECT_EQ(pictureart::read(work.referenceLines, kColours), (std::vector<std::string>{"...", "###"}));
    EXPECT_EQ(pictureart::read(work.coloured, kColours), (std::vector<std::string>{"rr.", "#gg"}));
    EXPECT_EQ(pictureart::read(layer.picture, kColours), (std::vector<std::string>{"r..", "#g."}))
        << "the layer's own picture is not touched";

    // Freeing empties the pictures, the row tables and the mask.
    LibererBitmapsTravail(work);
    EXPECT_TRUE(work.isEmpty());
    EXPECT_TRUE(work.RangsTravailCl.empty());
    EXPECT_TRUE(work.mask.isEmpty());
}

TEST_F(WorkBitmapsFixture, MissingOrMismatchedStoredPicturesAreRefused)
{
    // The line file is replaced by a 2x2 picture that does not match the 3x2 layer. The refusal
    // names that file and leaves the work empty.
    ASSERT_TRUE(writeBmp(pictureart::draw({"..", ".."}, kColours), layer.lineFile));
    QString error;
    EXPECT_FALSE(CreerBitmapsTravail(layer, work, &error));
    EXPECT_TRUE(error.contains("Doc_Lionsv.bmp"));
    EXPECT_TRUE(work.isEmpty());

    // A missing coloured file is refused the same way, with its name in the error.
    layer.colouredFile = dir.filePath("gone.bmp");
    EXPECT_FALSE(CreerBitmapsTravail(layer, work, &error));
    EXPECT_TRUE(error.contains("gone.bmp"));
    EXPECT_TRUE(work.isEmpty());

    // A default source is refused, and the error pointer may be left out.
    EXPECT_FALSE(CreerBitmapsTravail(WorkLayerSource{}, work));
}

} // namespace

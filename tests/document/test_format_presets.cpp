/*
 * Tests saving, reading and applying format presets, each a name and four numbers kept as text (x,
 * y, width, height). Presets go to a file one per line, fields joined by ¤, and are read back
 * field by field. Nameless lines are dropped, and names and values are checked before use. A valid
 * format is then applied to a document layer, which it crops, stretches and moves.
 */
#include "DocumentFixture.h"
#include "document/output/FormatPresets.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FormatPresets, StoredLineInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Formats.txt");
    const std::vector<Forma> presets{{QStringLiteral("Écu A"), "10", "20", "300", "400"}, {"B", "-5", "0", "1", "2"}};
    ASSERT_TRUE(EnregistrerFormats(path, presets));
    // Each line ends in CRLF and the whole file is Windows-1252, so É and ¤ are one byte each.
    EXPECT_EQ(testsupport::readFile(path), textcodec::toWindows1252(QStringLiteral("Écu A¤10¤20¤300¤400\r\nB¤-5¤0¤1¤2\r\n")));
    EXPECT_EQ(ChargerFormats(path), presets);
}

TEST(FormatPresets, ReadingLines)
{
    struct Case {
        QString line;
        Forma expected;
    };
    // Missing fields read as empty, and extra fields stay joined into the last one, so "4¤5"
    // becomes the height.
    const Case cases[] = {
        {QStringLiteral("Écu A¤10¤20¤300¤400"), {QStringLiteral("Écu A"), "10", "20", "300", "400"}},
        {QStringLiteral("short¤1"), {"short", "1", "", "", ""}},
        {QStringLiteral("n¤1¤2¤3¤4¤5"), {"n", "1", "2", "3", QStringLiteral("4¤5")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LireFormat(c.line), c.expected) << c.line.toStdString();
}

TEST(FormatPresets, MissingFileAndEmptyNames)
{
    QTemporaryDir dir;
    // A file that does not exist reads as no presets, not as a failure.
    EXPECT_TRUE(ChargerFormats(dir.filePath("none.txt")).empty());
    // A line without a name is dropped; the presets after it stay.
    const QString path = dir.filePath("Formats.txt");
    // The first line has an empty name and a blank line sits between A and B; only A and B
    // survive.
    ASSERT_TRUE(testsupport::writeFile(path, textcodec::toWindows1252(QStringLiteral("¤1¤2¤3¤4\r\nA¤1¤2¤3¤4\r\n\r\nB¤5¤6¤7¤8\r\n"))));
    const std::vector<Forma> presets = ChargerFormats(path);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].name, "A");
    EXPECT_EQ(presets[1].name, "B");
    EXPECT_FALSE(nomFormatAcceptable(QStringLiteral("a¤b")));
    EXPECT_FALSE(nomFormatAcceptable(QString()));
    EXPECT_TRUE(nomFormatAcceptable(QStringLiteral("Écu A")));
}

TEST(FormatPresets, ValuesAndChoice)
{
    // The answer here is 2, the index of the last set flag; no set flag gives -1.
    EXPECT_EQ(formatChoisi({true, false, true, false}), 2);
    EXPECT_EQ(formatChoisi({false, false}), -1);
    // Refused in turn: a non-numeric x, a zero width, a comma in the height, and a size too large
    // to make.
    const Forma refused[] = {{"a", "x", "0", "10", "10"}, {"a", "0", "0", "0", "10"}, {"a", "0", "0", "10", "1,5"},
                             {"a", "0", "0", "100000", "100000"}};
    for (const Forma& f : refused)
        EXPECT_FALSE(valeursFormat(f).has_value()) << f.x.toStdString() << " " << f.width.toStdString();
    const auto v = valeursFormat({"a", "-3", "4", "30", "40"});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->x, -3);
    EXPECT_EQ(v->height, 40);
}

TEST(FormatPresets, ApplyingCropsStretchesAndMoves)
{
    DocumentFixture fx;
    auto doc = fx.make("Lion", 100, 100);
    ASSERT_TRUE(doc);
    // A 50 x 40 red picture with a 20 x 10 blue block from (10, 10) to (29, 19).
    QImage picture = pixels::newPicture(50, 40, CouleursCles::red);
    const TRGB rows = rowTable(picture);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            rows[y][x] = FaireRGB(0, 0, 200);
    QString error;
    const int index = doc->AjouterImage(picture, picture, nullptr, QStringLiteral("ex"), QStringLiteral("lion"), &error);
    ASSERT_GE(index, 1) << error.toStdString();
    doc->ImageCourante = index;
    // Before applying, the layer's format reports its own width, 50.
    EXPECT_EQ(formatDuCalque(*doc->currentLayer()).width, "50");
    ASSERT_TRUE(doc->AppliquerFormat(10, 20, 300, 400, &error)) << error.toStdString();
    const Insv& layer = *doc->currentLayer();
    EXPECT_EQ(layer.Image.size(), QSize(300, 400));
    EXPECT_EQ(layer.Masque.width(), 300);
    EXPECT_EQ(layer.X, 10);
    EXPECT_EQ(layer.Y, 20);
    // Cut to the content and its one line of background before the stretch.
    EXPECT_EQ(layer.Image.pixel(150, 200), qRgb(0, 0, 200));
    // The crop is 22 x 12 from (9, 9), and (150, 200) maps back to (11, 6), inside the blue. The
    // corner pixel is the kept background line, so it stays red.
    EXPECT_EQ(layer.Image.pixel(0, 0), qRgb(255, 0, 0));
    // The work picture stored under FichierCl is resized with the layer.
    EXPECT_EQ(DocumentFixture::workPicture(*doc, layer.FichierCl).size(), QSize(300, 400));
    // Sizes that cannot be made change nothing.
    EXPECT_FALSE(doc->AppliquerFormat(0, 0, 0, 10));
    EXPECT_FALSE(doc->AppliquerFormat(0, 0, 100000, 100000));
    // After both refusals the layer keeps its 300 x 400 size.
    EXPECT_EQ(doc->currentLayer()->Image.size(), QSize(300, 400));
}

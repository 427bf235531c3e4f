#include "ArchiveFixture.h"
#include "VectorFixtures.h"

#include "document/model/FvtLines.h"
#include "document/model/PtgDescriptor.h"
#include "document/model/ReadFills.h"

#include "pictures/PictureArt.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

namespace {

using namespace vectorfixtures;
using pictureart::pixelAt;

UnClic seme(float x, float y, const QString& name)
{
    UnClic c = at(clickkinds::kSeme, x, y);
    c.pictureName = name;
    return c;
}

// A shield of 12 x 10 whose layer "V" is a diamond filled by the click given, its
// corners transparent: the layer's picture is 28 x 26, the diamond's centre at
// (14, 13).
std::unique_ptr<Document> diamondDocument(ArchiveFixture& f, const LesClics& fills, const QString& name = "Lion")
{
    auto doc = f.make(name, 12, 10);
    LesClics clicks = {at(clickkinds::kTransparent, -12, -11)};
    clicks.insert(clicks.end(), fills.begin(), fills.end());
    EXPECT_EQ(f.addVectorLayer(*doc, drawing(8, 6, {diamond(8, 6)}), clicks, QStringLiteral("V")), 1);
    return doc;
}

TEST(ArchiveVectorLayers, RenderedAgainFromTheirDrawingWhenTheirPicturesAreNotPacked)
{
    ArchiveFixture f;
    f.env.archive.keepLayerPictures = false;
    auto doc = diamondDocument(f, {tincture(0, 0, 2, kAzurA)});
    doc->Images[1].X = -4;
    doc->Images[1].Liens[2] = 0;
    doc->setCurrentLayer(0);
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    EXPECT_FALSE(SafeZip::extractArchive(doc->CheminPtg, f.dir.path() + "/x").written.contains("LionVcl.bmp"));
    const Insv before = doc->Images[1];
    const DescripteurPtg descriptor = doc->descripteur();

    auto read = f.reopen(doc);
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
    EXPECT_EQ(read->descripteur(), descriptor);
    const Insv& v = read->Images[1];
    EXPECT_EQ(v.Image, before.Image);
    EXPECT_EQ(v.Masque, before.Masque);
    EXPECT_TRUE(CouleursEgales(pixelAt(v.Image, 14, 13), FillFixture::azur()));
    EXPECT_EQ(v.Masque.row(1)[1], 0); // a transparent corner
    EXPECT_EQ(read->ImageCourante, 0);
    EXPECT_EQ(read->Modifie, 0);
    EXPECT_TRUE(read->Clics.empty()) << "the fill pictures are released once the layers are made";
}

TEST(ArchiveVectorLayers, TheNameComesFromTheDescriptor)
{
    ArchiveFixture f;
    auto doc = diamondDocument(f, {tincture(0, 0, 2, kAzurA)});
    doc->Images[1].Dessin[0].Chaines[0] = "/dessins/Licorne.vtg";
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    auto read = f.reopen(doc);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Images[1].Nom, "V");
    EXPECT_EQ(read->Images[1].FichierCl, "LionVcl.bmp");
}

TEST(ArchiveVectorLayers, DrawingsAreRewrittenInTheCurrentForms)
{
    ArchiveFixture f;
    auto doc = diamondDocument(f, {});
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    const QString path = doc->CheminPtg;
    f.close(doc);

    // A drawing written with an empty element list and a point of many decimals.
    EqVTG old = drawing(8, 6, {diamond(8, 6)});
    old[0].Traces[0].Points[1].x = 0.12345f;
    QString line;
    ASSERT_TRUE(fvtlines::lineOf(old, line));
    Members members = readMembers(path);
    *member(members, "Lion.fvt") = ("\r\n" + line + "\r\n").toLatin1();
    ASSERT_TRUE(writeRawArchive(path, members));

    auto read = f.read(path);
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    const EqVTG normalised = fvtlines::drawingOf(read->ListeFvt[1]);
    EXPECT_EQ(normalised[0].Chaines[3], defaultElementText());
    EXPECT_FLOAT_EQ(normalised[0].Traces[0].Points[1].x, 0.123f);
    QStringList file;
    ASSERT_TRUE(textfile::readLines(read->DossierTravail + "Lion.fvt", file));
    EXPECT_EQ(file, read->ListeFvt);
}

TEST(ArchiveVectorLayers, MissingColoursAreReplacedAndListedOnce)
{
    ArchiveFixture f;
    // A tincture of a palette that is not there, a semé that is not there, and a
    // fur recoloured from a palette that is not there.
    const UnClic lost = tincture(0, 0, 2, "Palette Z/Z03-Azur.bmp");
    auto doc = diamondDocument(f, {lost});
    EqVTG other = drawing(8, 6, {diamond(8, 6)});
    f.addVectorLayer(*doc, other, {at(clickkinds::kTransparent, -12, -11), seme(0, 0, "gone.bmp")}, "S");
    f.addVectorLayer(*doc, other, {tincture(0, 0, 11, "f01-hermine.bmp§Palette Z")}, "H");
    ASSERT_TRUE(doc->EnregistrerDocument(true));

    auto read = f.reopen(doc);
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    ASSERT_EQ(f.dialogs.shown().size(), 1);
    // In the order of the references, case aside.
    const QString sep(QChar(0xA4));
    EXPECT_EQ(f.dialogs.lastText().toStdString(),
              QString("Les couleurs suivantes sont absentes et seront remplacées par celles de la Palette A :\n\n"
              "2f01-hermine.bmp§Palette Z" + sep + "0" + sep + "0" + sep + "28" + sep + "26" + sep + "11\n"
              "2Palette Z/Z03-Azur.bmp" + sep + "0" + sep + "0" + sep + "28" + sep + "26" + sep + "2\n"
              "4gone.bmp" + sep + "0" + sep + "0" + sep + "28" + sep + "26" + sep + "0\n").toStdString());
    // The tincture of the same rank in Palette A stands in; a missing semé is white.
    EXPECT_TRUE(CouleursEgales(pixelAt(read->Images[1].Image, 14, 13), FillFixture::azur('A')));
    EXPECT_TRUE(CouleursEgales(pixelAt(read->Images[2].Image, 14, 13), CouleursCles::white));
    // The ermine is recoloured from Palette A: argent and sable.
    const PixelRGB ermine = pixelAt(read->Images[3].Image, 14, 13);
    EXPECT_TRUE(CouleursEgales(ermine, FillFixture::argent('A')) || CouleursEgales(ermine, FillFixture::sable('A')));
}

TEST(ArchiveVectorLayers, OneFillPicturePerReference)
{
    FillFixture fills;
    const UnClic azur = tincture(0, 0, 2, kAzurA);
    UnClic azurLighter = azur;
    azurLighter.light = 30;
    const std::vector<LayerFills> layers = {
        {{azur, azurLighter}, 30, 20},
        {{azur}, 50, 10},
        {{plainColour(0, 0, 0x0000FF), at(clickkinds::kTransparent, 0, 0)}, 90, 90},
    };
    const ReadFills read = prepareReadFills(layers, fills.folders);
    EXPECT_TRUE(read.missing.isEmpty());
    ASSERT_EQ(read.prepared.size(), 2u);
    // Sorted by reference; each as large as its largest layer, never smaller than
    // the one before.
    EXPECT_EQ(read.prepared[0].light, 0);
    EXPECT_EQ(read.prepared[0].picture.size(), QSize(50, 20));
    EXPECT_EQ(read.prepared[1].light, 30);
    EXPECT_EQ(read.prepared[1].picture.size(), QSize(50, 20));
    // A render finds them under the click's own path.
    EXPECT_EQ(findPreparedFill(read.prepared, azur.kind, fillPicturePath(fills.folders, azur), 0, 0, 2),
              &read.prepared[0]);
}

} // namespace

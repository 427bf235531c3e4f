/*
 * Saves documents to .ptg archives and reads them back. The tests check that layers, masks, links,
 * drawings, filters, blazon text and the descriptor survive the round trip, which members the
 * archive holds under each format setting, and the exact bytes written for a one-layer document.
 * richDocument builds a shield that holds each kind of layer state, and composite and
 * descriptorFile give what is compared before and after. reopen deletes the working folder before
 * reading, so what is read must come from the archive.
 */
#include "ArchiveFixture.h"

#include "pictures/PictureArt.h"
#include "VectorFixtures.h"
#include "vector/VtgFixtures.h"

#include "document/model/FvtLines.h"
#include "document/model/MaskFiles.h"
#include "document/model/PtgDescriptor.h"

#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using pictureart::Palette;

// Each character of a picture-art row is drawn in its colour here.
const Palette kPalette = {
    {'R', FaireRGB(255, 0, 0)}, {'w', FaireRGB(255, 255, 255)}, {'g', FaireRGB(0, 160, 0)},
    {'b', FaireRGB(6, 90, 200)}, {'y', FaireRGB(230, 200, 40)}, {'k', FaireRGB(10, 10, 10)},
};

// This character separates the fields of a filter-list entry. As a Latin-1 byte it is 0xA4, the
// byte written between the two values of the .fge member.
const QChar kSep(0x00A4);

// A shield of 12 x 10 with picture layers of every kind of state (a negative X,
// masks keyed and partial, two layers moved together, a hidden layer), a layer
// with a drawing, filters, a general filter and a blazon.
std::unique_ptr<Document> richDocument(ArchiveFixture& f, const QString& name = QStringLiteral("Lion"))
{
    auto doc = f.make(name, 12, 10);
    // A picture from outside: its pure red is keyed out.
    const int a = doc->AjouterImage(pictureart::draw({"gRgg", "gbRg", "yyyy"}, kPalette), QImage(), nullptr, "ex", "A");
    // A program-made picture with its outline: red in the outline is transparent.
    const int b = doc->AjouterImage(pictureart::draw({"bbb", "kkk"}, kPalette),
                                    pictureart::draw({"wRw", "www"}, kPalette), nullptr, "in", "B");
    const int c = doc->AjouterImage(pictureart::draw({"yy", "yy"}, kPalette), QImage(), nullptr, "in", "C");
    // A diamond of azur in a box whose corners are transparent, drawn 2 pixels wide.
    using namespace vectorfixtures;
    EqVTG diamondDrawing = drawing(8, 6, {diamond(8, 6)});
    diamondDrawing[0].Epaisseur = 2;
    const int v = f.addVectorLayer(*doc, diamondDrawing, {at(clickkinds::kTransparent, -12, -11), tincture(0, 0, 2, kAzurA)},
                                   QStringLiteral("V"));
    Insv& la = doc->Images[std::size_t(a)];
    la.X = -3;
    la.Y = 2;
    la.Masque.row(2)[1] = 37; // a partial opacity
    doc->EnregistrerMasque(la.height(), la.width(), a);
    Insv& lb = doc->Images[std::size_t(b)];
    lb.X = 7;
    lb.Y = 0;
    // The two links are written both ways, so A and B form one group that moves together.
    la.Liens[1] = b;
    lb.Liens[1] = a;
    doc->Images[std::size_t(c)].Visible = 0;
    doc->Images[std::size_t(v)].X = 1;
    // B is the second layer added after the background, so the read document must report
    // ImageCourante 2.
    doc->setCurrentLayer(b);
    doc->TexteBlason = QStringLiteral("De sinople au lion d'or");
    doc->IndexFiltreGeneralN = 3;
    doc->IndexFiltreGeneralA = 2;
    // After reading, the test expects the blur and shadow settings in Filtres to be derived from
    // these two entries, as well as the list coming back unchanged.
    doc->ListeFil = {QStringLiteral("FL3") + kSep + u'2', QStringLiteral("OM5") + kSep + QStringLiteral("12") + kSep
                         + u'1' + kSep + u'6'};
    return doc;
}

// Renders with argument 0, then returns a copy of Composite, so later renders do not change a
// picture already taken.
QImage composite(Document& doc)
{
    doc.RendreComposite(0);
    return doc.Composite;
}

QStringList descriptorFile(const Document& doc)
{
    QStringList lines;
    textfile::readLines(doc.DossierTravail + doc.NomDocument + ".tmp", lines);
    return lines;
}

TEST(DocumentArchive, SavedAndReadBackTheDocumentIsTheSame)
{
    ArchiveFixture f;
    auto doc = richDocument(f);
    QString error;
    ASSERT_TRUE(doc->EnregistrerDocument(true, &error)) << error.toStdString();
    EXPECT_EQ(doc->Modifie, 0);
    EXPECT_TRUE(f.env.OuvertureReussie);
    const DescripteurPtg descriptor = doc->descripteur();
    const QStringList descriptorLines = descriptorFile(*doc);
    const QImage pictureBefore = composite(*doc);
    // The copies are taken before reopen, which destroys doc and deletes its working folder.
    const TInsv layersBefore = doc->Images;
    const QStringList drawingsBefore = doc->ListeFvt;
    const QStringList filterListBefore = doc->ListeFil;

    auto read = f.reopen(doc);
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.dialogs.shown().isEmpty()) << f.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.env.OuvertureReussie);
    EXPECT_EQ(read->NomDocument, "Lion");
    EXPECT_EQ(read->CheminPtg, f.docs() + "Lion.ptg");
    // The reader unpacks into a sauv000 folder under the document's own folder in the temporary
    // base.
    EXPECT_EQ(read->DossierTravail, f.env.DossierTemporaire + "Lion/sauv000/");
    EXPECT_EQ(read->Modifie, 0);
    EXPECT_EQ(read->descripteur(), descriptor);
    EXPECT_EQ(descriptorFile(*read), descriptorLines);
    EXPECT_EQ(read->ImageCourante, 2);
    ASSERT_EQ(read->Images.size(), layersBefore.size());
    for (std::size_t i = 0; i < layersBefore.size(); ++i) {
        const Insv& before = layersBefore[i];
        const Insv& after = read->Images[i];
        EXPECT_EQ(after.Image, before.Image) << i;
        EXPECT_EQ(after.Masque, before.Masque) << i;
        EXPECT_EQ(after.Liens, before.Liens) << i;
        // ImageSv is compared only from layer 1 up, so the background's copy is not checked.
        if (i >= 1) {
            EXPECT_EQ(after.ImageSv, before.ImageSv) << i;
        }
        EXPECT_EQ(after.FichierCl, before.FichierCl);
        EXPECT_EQ(after.FichierMasque, before.FichierMasque);
    }
    EXPECT_EQ(read->ListeFvt, drawingsBefore);
    // Layers are stored in the order they were added: background, A, B, C, V. The vector layer is
    // therefore at 4.
    const Insv& vector = read->Images[4];
    ASSERT_TRUE(vector.isVector());
    EXPECT_EQ(vector.Dessin[0].Traces[0].Points, layersBefore[4].Dessin[0].Traces[0].Points);
    EXPECT_EQ(vector.Dessin[0].Chaines[3], layersBefore[4].Dessin[0].Chaines[3]);
    EXPECT_EQ(vector.Dessin[0].Epaisseur, 2);
    EXPECT_EQ(vector.Genre, "in");
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(vector.Image, 14, 13), FillFixture::azur()));
    EXPECT_EQ(composite(*read), pictureBefore);
    EXPECT_EQ(read->TexteBlason, "De sinople au lion d'or");
    EXPECT_EQ(read->IndexFiltreGeneralN, 3);
    EXPECT_EQ(read->IndexFiltreGeneralA, 2);
    EXPECT_EQ(read->ListeFil, filterListBefore);
    EXPECT_EQ(read->Filtres.Flou, 1);
    EXPECT_EQ(read->Filtres.FlouIntensite, 3);
    EXPECT_EQ(read->Filtres.OmbreDirection, 6);
    EXPECT_EQ(read->Filtres.OmbreDegressive, 1);

    // Each picture layer's at file starts as its cl file; the background has none.
    for (int i = 1; i <= read->DerniereImage(); ++i)
        EXPECT_EQ(testsupport::readFile(read->DossierTravail + read->Images[std::size_t(i)].FichierAt),
                  testsupport::readFile(read->DossierTravail + read->Images[std::size_t(i)].FichierCl));
    // The background is the only layer checked for having no at file.
    EXPECT_FALSE(QFileInfo::exists(read->DossierTravail + read->Images[0].FichierAt));

    // Saving what was read gives the same descriptor again.
    ASSERT_TRUE(read->EnregistrerDocument(true, &error)) << error.toStdString();
    // Saving the read document again must give the same descriptor lines, which shows that reading
    // loses nothing the descriptor records.
    EXPECT_EQ(descriptorFile(*read), descriptorLines);
}

TEST(DocumentArchive, MembersOfTheArchive)
{
    struct Case {
        const char* what;
        bool oldFormat;
        bool keepPictures;
        QStringList members;
    };
    // Member names start with the document name "D", then the layer name "P" or "V" for layer
    // pictures. They are compared in archive order, not as a set.
    const QStringList head = {"D.fil", "D.fge", "D.tmp", "DEcucl.bmp", "DEcuT.bmp"};
    const QStringList tail = {"D.fvt", "Dap.bmp", "Dap.jpg"};
    const QStringList picture = {"DPcl.bmp", "DPsv.bmp", "DPT.bmp"};
    const QStringList vector = {"DVcl.bmp", "DVsv.bmp", "DVT.bmp"};
    // The old format adds an at picture for each layer. When layer pictures are left out, the
    // vector layer loses its cl, sv and T members, and in the old format only its at member stays.
    const Case cases[] = {
        {"default", false, true, head + picture + vector + tail},
        {"old format", true, true,
         head + QStringList{"DPcl.bmp", "DPsv.bmp", "DPat.bmp", "DPT.bmp", "DVcl.bmp", "DVsv.bmp", "DVat.bmp", "DVT.bmp"}
             + tail},
        {"pictures of vector layers left out", false, false, head + picture + tail},
        {"left out, old format", true, false,
         head + QStringList{"DPcl.bmp", "DPsv.bmp", "DPat.bmp", "DPT.bmp", "DVat.bmp"} + tail},
    };
    for (const Case& c : cases) {
        ArchiveFixture f;
        f.env.archive.oldFormat = c.oldFormat;
        f.env.archive.keepLayerPictures = c.keepPictures;
        auto doc = f.make("D", 8, 6);
        doc->AjouterImage(pixels::newPicture(2, 2), QImage(), nullptr, "in", "P");
        // One drawing record with a single trace is enough for the layer to count as a vector
        // layer when saved.
        EqVTG drawing(1);
        drawing[0].Traces = {vtgfixtures::trace(QStringLiteral("t"), {{0, 0}, {4, 4}})};
        doc->AjouterImage(pixels::newPicture(2, 2), QImage(), &drawing, "in", "V");
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        SafeZip zip;
        ASSERT_TRUE(zip.open(doc->CheminPtg, SafeZip::OpenMode::ReadOnly));
        EXPECT_EQ(zip.memberNames(), c.members) << c.what;
        // Whatever is packed, the working folder holds every picture.
        for (const char* name : {"DVcl.bmp", "DVsv.bmp", "DVat.bmp", "DVT.bmp"})
            EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + name)) << c.what << name;
        // One drawing line per layer, empty for layers without drawing.
        ASSERT_EQ(doc->ListeFvt.size(), 3);
        EXPECT_TRUE(doc->ListeFvt[0].isEmpty() && doc->ListeFvt[1].isEmpty());
        EXPECT_FALSE(doc->ListeFvt[2].isEmpty());
    }
}

// A document with only its background: the exact member list, the descriptor's line count and
// first line, CRLF endings and the bytes of the filter and drawing members.
TEST(DocumentArchive, OneLayerDocument)
{
    ArchiveFixture f;
    auto doc = f.make("Lion", 8, 6);
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    SafeZip zip;
    ASSERT_TRUE(zip.open(doc->CheminPtg, SafeZip::OpenMode::ReadOnly));
    EXPECT_EQ(zip.memberNames(), (QStringList{"Lion.fil", "Lion.fge", "Lion.tmp", "LionEcucl.bmp", "LionEcuT.bmp",
                                              "Lion.fvt", "Lionap.bmp", "Lionap.jpg"}));
    QByteArray bytes;
    ASSERT_TRUE(zip.read("Lion.tmp", bytes));
    const QStringList lines = textfile::splitLines(QString::fromLatin1(bytes));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "0");
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    ASSERT_TRUE(zip.read("Lion.fge", bytes));
    EXPECT_EQ(bytes, "0\xA4" "0\r\n");
    ASSERT_TRUE(zip.read("Lion.fvt", bytes));
    // The drawing file holds one empty line, for the background.
    EXPECT_EQ(bytes, "\r\n");
    ASSERT_TRUE(zip.read("Lionap.jpg", bytes));
    EXPECT_EQ(pictures::loadPictureData(bytes, "Lionap.jpg").image.size(), QSize(140, 105));

    // Saving again builds the archive anew: the same members, none added.
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    // readMembers returns nothing when it cannot open the archive, so a count of 8 also shows that
    // the rewritten file opens.
    EXPECT_EQ(readMembers(doc->CheminPtg).size(), 8u);
}

} // namespace

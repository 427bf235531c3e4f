/*
 * Tests for creating a document and for its model. A new document starts with one invisible
 * background layer, named after the shield flag or the language texts. Its root, composition and
 * layer file paths all derive from the temporary folder and the document name. Creation is refused
 * for bad names, bad sizes and a working folder that already exists. Other tests cover free layer
 * names, the filter list, the initial scale and the layout of the descriptor file.
 */
#include "DocumentFixture.h"

#include "document/model/MaskFiles.h"

#include "language/LanguageState.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace {

TEST(DocumentModel, NewDocumentsStartWithTheirInvisibleBackground)
{
    struct Case {
        bool shield;
        const char* name;
    };
    // A shield document's background is "Ecu", any other's "Fond", when no language is set.
    for (const Case& c : {Case{true, "Ecu"}, Case{false, "Fond"}}) {
        DocumentFixture f;
        auto doc = f.make(c.shield ? "Ecu1" : "Armes1", 8, 6, c.shield);
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->DerniereImage(), 0);
        const Insv& bg = doc->Images.front();
        EXPECT_EQ(bg.Nom, QString::fromUtf8(c.name));
        EXPECT_EQ(bg.Genre, "in");
        EXPECT_EQ(bg.Image.size(), QSize(8, 6));
        // The background's mask is 8 by 6 and filled with 0.
        EXPECT_EQ(bg.Masque, Trans(8, 6, 0));
        EXPECT_EQ(doc->ImageCourante, 0);
        EXPECT_EQ(bg.Selection, 1);
        EXPECT_EQ(doc->Modifie, 1);
        EXPECT_EQ(doc->EstEcu, c.shield ? 1 : 0);
        // The mask file says what the mask in memory says.
        EXPECT_EQ(maskFromPicture(DocumentFixture::workPicture(*doc, bg.FichierMasque)), Trans(8, 6, 0));
        EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + bg.FichierCl));
    }
}

TEST(DocumentModel, BackgroundNamesComeFromTheLanguage)
{
    DocumentFixture f;
    LanguageState language;
    // Resized so that indexes 152 and 157 exist: 157 names a shield background, 152 a plain one.
    language.TextesLangue.resize(200);
    language.TextesLangue[157] = "Shield";
    language.TextesLangue[152] = "Background";
    f.env.language = &language;
    EXPECT_EQ(f.make("a", 4, 4, true)->Images.front().Nom, "Shield");
    EXPECT_EQ(f.make("b", 4, 4, false)->Images.front().Nom, "Background");
}

TEST(DocumentModel, PathsAndWorkingFolders)
{
    DocumentFixture f;
    auto doc = f.make("Lion", 4, 4);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->NomDocument, "Lion");
    EXPECT_EQ(doc->rootFolder(), f.env.DossierTemporaire + "Lion/");
    EXPECT_EQ(doc->DossierTravail, f.env.DossierTemporaire + "Lion/sauv000/");
    // Compositions use three-digit folders: 7 gives sauv007.
    EXPECT_EQ(doc->folderOfComposition(7), f.env.DossierTemporaire + "Lion/sauv007/");
    // Layer files join the document name, the layer name and a suffix: "Lion" + "Ecu" + "cl.bmp".
    EXPECT_EQ(doc->Images.front().FichierCl, "LionEcucl.bmp");
    EXPECT_EQ(doc->Images.front().FichierMasque, "LionEcuT.bmp");
}

TEST(DocumentModel, RefusedDocuments)
{
    DocumentFixture f;
    NewDocumentSettings s;
    s.Largeur = 10;
    s.Hauteur = 10;
    // Names that would make the working base itself (or a path) the working folder.
    for (const char* path : {"/x/.ptg", "/x/..ptg", "/x/...ptg", "/x/a\tb.ptg", "/x/c:.ptg"}) {
        s.CheminPtg = QString::fromUtf8(path);
        QString error;
        EXPECT_FALSE(Document::create(f.env, s, &error)) << path;
        EXPECT_FALSE(error.isEmpty());
    }
    // None of the refused names leaves the temporary folder created.
    EXPECT_FALSE(QFileInfo::exists(f.env.DossierTemporaire));

    s.CheminPtg = f.dir.path() + "/a.ptg";
    // Refused sizes: a zero side, a negative side, one side of 40000, and 30000 by 30000.
    for (QSize size : {QSize(0, 10), QSize(-3, 10), QSize(40000, 10), QSize(30000, 30000)}) {
        s.Largeur = size.width();
        s.Hauteur = size.height();
        EXPECT_FALSE(Document::create(f.env, s)) << size.width() << " x " << size.height();
    }

    // A second new document of the same name would share the working folder.
    s.Largeur = s.Hauteur = 10;
    auto first = Document::create(f.env, s);
    ASSERT_TRUE(first);
    // The first document already made the working folder, so a second of the same name fails.
    EXPECT_FALSE(Document::create(f.env, s));
    // A document read from its archive finds its folder already unpacked.
    s.withBackground = false;
    auto read = Document::create(f.env, s);
    ASSERT_TRUE(read);
    // Read this way, the document starts with no layers and no current layer (-1).
    EXPECT_TRUE(read->Images.empty());
    EXPECT_EQ(read->ImageCourante, -1);
    // A refused path fails and keeps the old name "a".
    EXPECT_FALSE(read->setPath("/x/..ptg"));
    EXPECT_EQ(read->NomDocument, "a");
}

TEST(DocumentModel, FreeNamesAndTheFilterList)
{
    DocumentFixture f;
    auto doc = f.make("d", 4, 4);
    const QImage red = pixels::newPicture(2, 2, FaireRGB(10, 10, 10));
    doc->AjouterImage(red, QImage(), nullptr, "in", "Lion");
    // Any existing name is taken; the Autre variant ignores the current layer, here the new
    // "Lion".
    EXPECT_FALSE(doc->NomImageLibre("Lion"));
    EXPECT_TRUE(doc->NomImageLibreAutre("Lion")); // Lion is current
    EXPECT_FALSE(doc->NomImageLibreAutre("Ecu"));
    EXPECT_TRUE(doc->NomImageLibre("Lion (1)"));

    doc->IndexFiltreGeneralN = -1;
    doc->IndexFiltreGeneralA = 3;
    doc->EcrireListeFge();
    EXPECT_EQ(doc->ListeFge, QStringList({QString::fromUtf8("0¤3")}));
    // Writing the list raises a negative N index to 0 and stores both indexes joined by "¤".
    EXPECT_EQ(doc->IndexFiltreGeneralN, 0);
}

TEST(DocumentModel, InitialScale)
{
    EXPECT_FLOAT_EQ(Document::initialScale(1180, 1080), 1.0f);
    // 640 against 1080 gives 0.5 rather than 640/1080 ≈ 0.59, and a zero in the second argument
    // gives 1.
    EXPECT_FLOAT_EQ(Document::initialScale(640, 1080), 0.5f);
    EXPECT_FLOAT_EQ(Document::initialScale(640, 0), 1.0f);
}

TEST(DocumentModel, DescriptorLines)
{
    DocumentFixture f;
    auto doc = f.make("D", 10, 20);
    const int i = doc->AjouterImage(pixels::newPicture(3, 2), QImage(), nullptr, "ex", "L");
    Insv& layer = doc->Images[std::size_t(i)];
    layer.X = -35;
    layer.Y = 0;
    layer.Liens[5] = 0;
    doc->TexteBlason = "D'azur au lion d'or";
    ASSERT_TRUE(doc->EcrireDescripteur());

    QStringList lines;
    ASSERT_TRUE(textfile::readLines(doc->DossierTravail + "D.tmp", lines));
    // Three header lines, seven per layer for the two layers, and one for the blazon text: 18
    // lines.
    ASSERT_EQ(lines.size(), 3 + 2 * 7 + 1);
    // "1", then the document's height 20, then its width 10.
    EXPECT_EQ(lines.mid(0, 3), QStringList({"1", "20", "10"}));
    EXPECT_EQ(lines[3], "Ecuine");
    // The second layer's block starts with its name and kind joined, "Lexe", then its height 2 and
    // width 3.
    EXPECT_EQ(lines.mid(10, 6), QStringList({"Lexe", "2", "3", "10", "035", "1"}));
    // The links line of the second layer: seven values, then 24 more "-1".
    EXPECT_EQ(lines[16], "1,1,-1,-1,-1,-1,0" + QString(",-1").repeated(24));
    EXPECT_EQ(lines.last(), "D'azur au lion d'or");
}

} // namespace

/*
 * Tests of the Document layer operations on documents made by DocumentFixture. They cover adding
 * pictures as layers with their masks, names and work files, replacing the background or the
 * current layer's pictures, copying and pasting, and removing layers one at a time, in groups or
 * after a dialog. Each test checks both the layers in memory (Images with their masks, links and
 * selection) and the working folder's files. Those files are named after the document, the layer
 * and a suffix such as cl, sv, at or T.
 */
#include "DocumentFixture.h"

#include "pictures/PictureArt.h"
#include "document/model/MaskFiles.h"

#include "common/ScriptedDialogService.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace {

using pictureart::Palette;

// Letters read and written by pictureart::draw and read, one letter per pixel; 'd' is a very dark
// red, not black.
const Palette kPalette = {
    {'R', FaireRGB(255, 0, 0)}, {'r', FaireRGB(200, 0, 0)}, {'d', FaireRGB(3, 0, 0)},
    {'w', FaireRGB(255, 255, 255)}, {'g', FaireRGB(0, 160, 0)}, {'b', FaireRGB(6, 90, 90)},
};

// Copies row y of the mask so a whole row can be compared at once.
std::vector<int> maskRow(const Trans& mask, int y)
{
    return std::vector<int>(mask.row(y), mask.row(y) + mask.width());
}

// File names only, sorted by name, for contains() checks on the working folder.
QStringList workFiles(const Document& doc)
{
    return QDir(doc.DossierTravail).entryList(QDir::Files, QDir::Name);
}

TEST(LayerAdding, MaskRulesByKindAndSecondPicture)
{
    DocumentFixture f;
    auto doc = f.make("D", 10, 10);
    // One row: pure red, a darker red and the near-black 'd'.
    const QImage reds = pictureart::draw({"Rrd"}, kPalette);

    // A picture from outside: pure red above 5 and the transparent colour are keyed out.
    const int ex = doc->AjouterImage(reds, QImage(), nullptr, "ex", "");
    EXPECT_EQ(maskRow(doc->Images[std::size_t(ex)].Masque, 0), std::vector<int>({0, 0, 100}));
    // A program-made picture without a second picture is opaque.
    const int in = doc->AjouterImage(reds, QImage(), nullptr, "in", "");
    EXPECT_EQ(maskRow(doc->Images[std::size_t(in)].Masque, 0), std::vector<int>({100, 100, 100}));
    // With a second picture, "in" is keyed on the second picture's transparent colour only…
    const QImage second = pictureart::draw({"wRr"}, kPalette);
    const int in2 = doc->AjouterImage(reds, second, nullptr, "in", "");
    // Only place 1, where the second picture holds 'R', is keyed; place 0, holding the picture's
    // own 'R', stays opaque.
    EXPECT_EQ(maskRow(doc->Images[std::size_t(in2)].Masque, 0), std::vector<int>({100, 0, 100}));
    // The second picture is kept as the layer's ImageSv.
    EXPECT_EQ(pictureart::read(doc->Images[std::size_t(in2)].ImageSv, kPalette), std::vector<std::string>{"wRr"});
    // …and "ex" on the picture itself.
    const int ex2 = doc->AjouterImage(reds, second, nullptr, "ex", "");
    EXPECT_EQ(maskRow(doc->Images[std::size_t(ex2)].Masque, 0), std::vector<int>({0, 0, 100}));
    // The source twin (pictures of the program's catalogues): other kinds keyed
    // on the picture; "in" shows nothing where its marker red stands, so that a
    // shield shape's outside never shows the key colour.
    const int src = doc->AjouterImageSource(reds, "", nullptr, "ex");
    EXPECT_EQ(maskRow(doc->Images[std::size_t(src)].Masque, 0), std::vector<int>({0, 0, 100}));
    // Through AjouterImageSource, "in" gives the same mask row as "ex".
    const int srcIn = doc->AjouterImageSource(reds, "", nullptr, "in");
    EXPECT_EQ(maskRow(doc->Images[std::size_t(srcIn)].Masque, 0), std::vector<int>({0, 0, 100}));
}

TEST(LayerAdding, TheLayerIsCentredCurrentAndWrittenToTheWorkingFolder)
{
    DocumentFixture f;
    auto doc = f.make("D", 10, 7);
    // A 3 by 2 picture named Lion is added to a 10 by 7 document.
    const int i = doc->AjouterImage(pictureart::draw({"Rrd", "ddd"}, kPalette), QImage(), nullptr, "ex", "Lion");
    ASSERT_EQ(i, 1);
    const Insv& layer = doc->Images[1];
    EXPECT_EQ(layer.X, 4);  // (10 - 3) / 2 = 3,5 -> 4
    EXPECT_EQ(layer.Y, 2);  // (7 - 2) / 2 = 2,5 -> 2
    EXPECT_EQ(doc->ImageCourante, 1);
    EXPECT_EQ(layer.Selection, 1);
    EXPECT_EQ(doc->Images[0].Selection, 0);
    EXPECT_EQ(layer.Visible, 1);
    // The new layer starts in no group.
    EXPECT_EQ(layer.Liens, Insv::freeLinks(1));

    const QStringList files = workFiles(*doc);
    // Work file names join the document name, the layer name and a suffix, as in "D" + "Lion" +
    // "cl.bmp".
    for (const char* name : {"DLioncl.bmp", "DLionsv.bmp", "DLionat.bmp", "DLionT.bmp"})
        EXPECT_TRUE(files.contains(QString::fromUtf8(name))) << name;
    // Without a second picture, the cl, sv and at files all hold the added picture.
    for (const QString& file : {layer.FichierCl, layer.FichierSv, layer.FichierAt})
        EXPECT_EQ(pictureart::read(DocumentFixture::workPicture(*doc, file), kPalette),
                  (std::vector<std::string>{"Rrd", "ddd"}))
            << file.toStdString();
    // The mask file: red holds the mask, green and blue are 255.
    const QImage mask = DocumentFixture::workPicture(*doc, layer.FichierMasque);
    ASSERT_EQ(mask.size(), QSize(3, 2));
    const PixelRGB keyed = pictureart::pixelAt(mask, 0, 0);
    const PixelRGB opaque = pictureart::pixelAt(mask, 2, 0);
    // Place (0,0) holds 'R' and is keyed to 0; place (2,0) holds 'd' and is opaque at 100.
    EXPECT_EQ((std::array<int, 3>{keyed.r, keyed.g, keyed.b}), (std::array<int, 3>{0, 255, 255}));
    EXPECT_EQ((std::array<int, 3>{opaque.r, opaque.g, opaque.b}), (std::array<int, 3>{100, 255, 255}));
}

TEST(LayerAdding, Names)
{
    DocumentFixture f;
    auto doc = f.make("D", 10, 10);
    const QImage p = pixels::newPicture(2, 2);
    // The image counter is reset so the first default name is imag1.
    f.env.CompteurImages = 0;
    const int a = doc->AjouterImage(p, QImage(), nullptr, "in", "");
    EXPECT_EQ(doc->Images[std::size_t(a)].Nom, "imag1");
    // A layer renamed to the next default name is never repeated.
    doc->Images[std::size_t(a)].Nom = "imag2";
    // imag2 is borne by the renamed layer, so the default name skips to imag3.
    const int b = doc->AjouterImage(p, QImage(), nullptr, "in", "");
    EXPECT_EQ(doc->Images[std::size_t(b)].Nom, "imag3");

    // A given name already borne takes its unique form, so no two layers share files.
    for (const char* expected : {"Lion", "Lion (1)", "Lion (2)"}) {
        const int i = doc->AjouterImage(p, QImage(), nullptr, "in", "Lion");
        EXPECT_EQ(doc->Images[std::size_t(i)].Nom, QString::fromUtf8(expected));
    }
    // For a borne name NomCalqueUnique gives the next free numbered form; a free name comes back
    // as given.
    EXPECT_EQ(NomCalqueUnique(doc->Images, "Lion"), "Lion (3)");
    EXPECT_EQ(NomCalqueUnique(doc->Images, "Aigle"), "Aigle");

    // Names that cannot be part of a file name add nothing.
    const int count = int(doc->Images.size());
    // Dot names and names with '/', ':' or '\\' return -1 with an error text.
    for (const char* bad : {".", "..", "a/b", "c:d", "a\\b"}) {
        QString error;
        EXPECT_EQ(doc->AjouterImage(p, QImage(), nullptr, "in", QString::fromUtf8(bad), &error), -1) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
    // Nor does an empty picture.
    EXPECT_EQ(doc->AjouterImage(QImage(), QImage(), nullptr, "in", "x"), -1);
    // Neither the refused names nor the empty picture added a layer.
    EXPECT_EQ(int(doc->Images.size()), count);
}

TEST(LayerAdding, ReplacingTheBackground)
{
    DocumentFixture f;
    auto doc = f.make("D", 6, 6);
    // Lion is added, then the background is given a drawing and a link, so the replacement can be
    // seen to clear both.
    doc->AjouterImage(pixels::newPicture(2, 2), QImage(), nullptr, "in", "Lion");
    doc->Images[0].Dessin.resize(1);
    doc->Images[0].Liens[3] = 1;
    // In this mode AjouterImageSource puts the picture in slot 0 instead of adding a layer.
    f.env.ModeInsertion = DocumentEnvironment::kReplaceBackground;

    const QImage field = pixels::newPicture(6, 6, FaireRGB(0, 160, 0));
    const int i = doc->AjouterImageSource(field, "Champ", nullptr, "in");
    EXPECT_EQ(i, 0);
    // Lion stays at slot 1.
    EXPECT_EQ(doc->DerniereImage(), 1);
    EXPECT_EQ(doc->ImageCourante, 0);
    const Insv& bg = doc->Images[0];
    EXPECT_EQ(bg.Nom, "Champ");
    EXPECT_TRUE(bg.Dessin.empty());
    EXPECT_EQ(bg.Liens, Insv::freeLinks(0));
    // The new background's mask is fully opaque: 6 by 6 at 100.
    EXPECT_EQ(bg.Masque, Trans(6, 6, 100));
    // The replaced shield's picture and mask files are gone; a shield's background
    // has no sv or at file.
    const QStringList files = workFiles(*doc);
    // The replaced background was named Ecu, so its files were DEcucl.bmp and DEcuT.bmp.
    EXPECT_FALSE(files.contains("DEcucl.bmp"));
    EXPECT_FALSE(files.contains("DEcuT.bmp"));
    EXPECT_TRUE(files.contains("DChampcl.bmp"));
    EXPECT_TRUE(files.contains("DChampT.bmp"));
    EXPECT_FALSE(files.contains("DChampsv.bmp"));
    // The outline picture stays in memory all the same.
    EXPECT_FALSE(bg.ImageSv.isNull());
}

TEST(LayerAdding, ReplacingTheCurrentLayersPictures)
{
    DocumentFixture f;
    auto doc = f.make("D", 6, 6);
    const QImage outline = pictureart::draw({"wRbd"}, kPalette);
    const QImage picture = pictureart::draw({"gggg"}, kPalette);
    for (const char* kind : {"in", "ex"}) {
        // A new layer for each kind becomes current, so RemplacerImage acts on it.
        doc->AjouterImage(pixels::newPicture(2, 2), QImage(), nullptr, kind, "");
        ASSERT_TRUE(doc->RemplacerImage(outline, picture, true));
        const Insv& layer = *doc->currentLayer();
        // "in": the transparent colour, grey-blue and pure red are transparent.
        const std::vector<int> expected =
            QString(kind) == "in" ? std::vector<int>{100, 0, 0, 100} : std::vector<int>{100, 0, 100, 100};
        // The kinds differ only at place 2, the grey-blue 'b': "in" keys it and "ex" keeps it.
        EXPECT_EQ(maskRow(layer.Masque, 0), expected) << kind;
        // The outline goes to the sv file and the picture to the at file; the mask file reads back
        // equal to Masque.
        EXPECT_EQ(pictureart::read(DocumentFixture::workPicture(*doc, layer.FichierSv), kPalette),
                  std::vector<std::string>{"wRbd"});
        EXPECT_EQ(pictureart::read(DocumentFixture::workPicture(*doc, layer.FichierAt), kPalette),
                  std::vector<std::string>{"gggg"});
        EXPECT_EQ(maskFromPicture(DocumentFixture::workPicture(*doc, layer.FichierMasque)), layer.Masque);
    }
}

TEST(LayerClipboard, PastedCopiesHaveTheirOwnNamesMasksAndFiles)
{
    DocumentFixture f;
    auto doc = f.make("D", 10, 10);
    // The lion is moved to X -1 and given a drawing, then copied into clipboard slot 0.
    const int lion = doc->AjouterImage(pictureart::draw({"Rd", "dd"}, kPalette), QImage(), nullptr, "ex", "Lion");
    doc->Images[std::size_t(lion)].X = -1;
    doc->Images[std::size_t(lion)].Dessin.resize(1);
    doc->CopierImage(0, lion);

    // Two pastes from the same slot append layers 2 and 3.
    const int a = doc->CollerImage(0);
    const int b = doc->CollerImage(0);
    ASSERT_EQ(a, 2);
    ASSERT_EQ(b, 3);
    // A pasted name gets " copie", then the numbered form once that is borne.
    EXPECT_EQ(doc->Images[2].Nom, "Lion copie");
    EXPECT_EQ(doc->Images[3].Nom, "Lion copie (1)");
    EXPECT_EQ(doc->Images[3].X, -1);
    EXPECT_EQ(doc->Images[3].Genre, "ex");
    EXPECT_EQ(doc->Images[3].Dessin.size(), 1u);
    // The copy keeps position, kind and drawing, but starts in no group at its own index.
    EXPECT_EQ(doc->Images[3].Liens, Insv::freeLinks(3));
    EXPECT_EQ(doc->ImageCourante, 3);

    // Changing one copy's mask leaves the other copy and the original at 100, so each paste has a
    // mask of its own.
    doc->Images[2].Masque.at(1, 1) = 40;
    EXPECT_EQ(doc->Images[3].Masque.at(1, 1), 100);
    EXPECT_EQ(doc->Images[1].Masque.at(1, 1), 100);

    // The pasted mask file is written like every other: green and blue 255.
    const QImage mask = DocumentFixture::workPicture(*doc, doc->Images[3].FichierMasque);
    const PixelRGB p = pictureart::pixelAt(mask, 0, 0);
    EXPECT_EQ((std::array<int, 3>{p.r, p.g, p.b}), (std::array<int, 3>{0, 255, 255}));
    // The sv file follows the pasted name, spaces and suffix included.
    EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + "DLion copie (1)sv.bmp"));

    // Empty or missing slots paste nothing.
    f.env.PressePapiersImages.resize(3);
    const int count = int(doc->Images.size());
    EXPECT_EQ(doc->CollerImage(2), -1);
    EXPECT_EQ(doc->CollerImage(7), -1);
    EXPECT_EQ(doc->CollerImage(-1), -1);
    EXPECT_EQ(int(doc->Images.size()), count);
}

// A document with the background and layers 1..n named L1..Ln.
std::unique_ptr<Document> layered(DocumentFixture& f, int n)
{
    auto doc = f.make("D", 10, 10);
    for (int i = 1; i <= n; ++i)
        doc->AjouterImage(pixels::newPicture(2, 2), QImage(), nullptr, "in", "L" + QString::number(i));
    return doc;
}

QStringList names(const Document& doc)
{
    QStringList out;
    for (const Insv& l : doc.Images)
        out << l.Nom;
    return out;
}

TEST(LayerRemoval, LinksAreClearedAndRenumbered)
{
    DocumentFixture f;
    auto doc = layered(f, 4);
    // Before: L1 lists L2 and L4, L4 lists L1 and L2, and the background lists L3.
    doc->Images[1].Liens[1] = 2;
    doc->Images[1].Liens[2] = 4;
    doc->Images[4].Liens[1] = 1;
    doc->Images[4].Liens[2] = 2;
    doc->Images[0].Liens[1] = 3;

    // Cutting L2 removes slot 2, and L3 and L4 move down by one.
    doc->setCurrentLayer(2);
    ASSERT_TRUE(doc->CouperImageCourante());
    EXPECT_EQ(names(*doc), QStringList({"Ecu", "L1", "L3", "L4"}));
    // L1 still points at L4 (now 3); the link to the removed L2 is free.
    EXPECT_EQ(doc->Images[1].Liens[0], 1);
    EXPECT_EQ(doc->Images[1].Liens[1], -1);
    EXPECT_EQ(doc->Images[1].Liens[2], 3);
    // L4, now at 3, keeps L1 and frees its link to L2.
    EXPECT_EQ(doc->Images[3].Liens[0], 3);
    EXPECT_EQ(doc->Images[3].Liens[1], 1);
    EXPECT_EQ(doc->Images[3].Liens[2], -1);
    // The background's link to L3 is renumbered too, from 3 to 2.
    EXPECT_EQ(doc->Images[0].Liens[1], 2);
    EXPECT_EQ(doc->Modifie, 1);
    // L2's work files are deleted; L3's keep their names.
    EXPECT_FALSE(QFileInfo::exists(doc->DossierTravail + "DL2cl.bmp"));
    EXPECT_FALSE(QFileInfo::exists(doc->DossierTravail + "DL2T.bmp"));
    EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + "DL3cl.bmp"));
    // The descriptor was rewritten for the remaining layers.
    QStringList lines;
    ASSERT_TRUE(textfile::readLines(doc->DossierTravail + "D.tmp", lines));
    // Layers 0 to 3 remain, and the descriptor's first line reads 3.
    EXPECT_EQ(lines.first(), "3");
}

TEST(LayerRemoval, TheNearestVisibleLayerBelowBecomesCurrent)
{
    struct Case {
        std::vector<int> hidden; // layers 0..4 hidden before layer 3 is removed
        int current;
    };
    // Layer 3 of 0..4 is removed. The new current is the nearest visible layer below, skipping
    // hidden 2 or hidden 1 and 2. With 0, 1 and 2 hidden it is the former layer 4, now 3; with all
    // but 3 hidden it is the background.
    for (const Case& c : {Case{{}, 2}, Case{{2}, 1}, Case{{1, 2}, 0}, Case{{0, 1, 2}, 3}, Case{{0, 1, 2, 4}, 0}}) {
        DocumentFixture f;
        auto doc = layered(f, 4);
        for (int h : c.hidden)
            doc->Images[std::size_t(h)].Visible = 0;
        doc->setCurrentLayer(3);
        ASSERT_TRUE(doc->RetirerImageCourante());
        EXPECT_EQ(doc->ImageCourante, c.current);
        // Only the current layer is selected.
        for (int i = 0; i <= doc->DerniereImage(); ++i)
            EXPECT_EQ(doc->Images[std::size_t(i)].Selection, i == c.current ? 1 : 0);
    }
}

TEST(LayerRemoval, GroupsNeverTakeTheBackground)
{
    DocumentFixture f;
    auto doc = layered(f, 5);
    int changes = 0;
    // Counts the layersChanged notifications.
    doc->events.layersChanged = [&] { ++changes; };
    // L5 lists L4 and L2, both of which are about to be removed.
    doc->Images[5].Liens[1] = 4;
    doc->Images[5].Liens[2] = 2;
    // Only 4 and 2 are removed; the background 0, "x", the repeated 2, 9 past the list and -1 are
    // passed over.
    doc->SupprimerImages({"4", "0", "2", "x", "2", "9", "-1"});
    EXPECT_EQ(names(*doc), QStringList({"Ecu", "L1", "L3", "L5"}));
    // L5, now at 3, has both links freed.
    EXPECT_EQ(doc->Images[3].Liens[0], 3);
    EXPECT_EQ(doc->Images[3].Liens[1], -1);
    EXPECT_EQ(doc->Images[3].Liens[2], -1);
    EXPECT_EQ(doc->ImageCourante, 0);
    // One notification for the whole group.
    EXPECT_EQ(changes, 1);
    for (const char* gone : {"DL2cl.bmp", "DL2sv.bmp", "DL2at.bmp", "DL2T.bmp", "DL4cl.bmp"})
        EXPECT_FALSE(QFileInfo::exists(doc->DossierTravail + gone)) << gone;
    EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + "DEcucl.bmp"));

    doc->setCurrentLayer(0);
    // With the background current, removing and cutting both return false.
    EXPECT_FALSE(doc->RetirerImageCourante());
    EXPECT_FALSE(doc->CouperImageCourante());
    EXPECT_EQ(doc->DerniereImage(), 3);
}

TEST(LayerRemoval, TheDeleteKeyAsksFirst)
{
    // The shield document and the plain one refuse the background with different texts.
    for (bool shield : {true, false}) {
        DocumentFixture f;
        auto doc = f.make("D", 10, 10, shield);
        doc->AjouterImage(pixels::newPicture(2, 2), QImage(), nullptr, "in", "L1");
        ScriptedDialogService dialogs;

        doc->setCurrentLayer(0);
        // With the background current, the dialog shows only an OK message and asks nothing.
        EXPECT_FALSE(doc->SupprimerImageCourante(dialogs));
        EXPECT_EQ(dialogs.lastText(), shield ? QString::fromUtf8("L'image ECU ne peut être supprimée.")
                                             : QString::fromUtf8("Le Fond ne peut être supprimé ou déplacé."));
        EXPECT_EQ(dialogs.shown().last().buttons, DialogButtons(DialogButton::Ok));

        doc->setCurrentLayer(1);
        // The scripted answer No keeps the layer.
        dialogs.answerNext(DialogButton::No);
        EXPECT_FALSE(doc->SupprimerImageCourante(dialogs));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Supprimer l'image sélectionnée ?"));
        EXPECT_EQ(doc->DerniereImage(), 1);

        // Yes removes it, and the background becomes current.
        dialogs.answerNext(DialogButton::Yes);
        EXPECT_TRUE(doc->SupprimerImageCourante(dialogs));
        EXPECT_EQ(doc->DerniereImage(), 0);
        EXPECT_EQ(doc->ImageCourante, 0);
    }
}

} // namespace

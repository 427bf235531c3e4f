/*
 * Tests the shield commands: the full-field and transparent layers, the three merges with their
 * refusals and questions, loading a shield archive's preview as a new layer, and the arms-copy
 * size helpers. The commands talk to ScriptedDialogService, which records each message shown and
 * replays answers queued with answerNext, in order. Wherever a command refuses or is cancelled,
 * the tests check that the layer names and the working folder's bytes stay as they were.
 * ShieldPreview writes each archive itself, as a zip holding a single preview picture.
 */
#include "LayerOpsFixture.h"

#include "document/model/ShieldCommands.h"

#include "archive/SafeZip.h"
#include "common/ScriptedDialogService.h"
#include "pictures/PictureWriters.h"
#include "text/Names.h"

namespace {

using namespace shieldcommands;

const PixelRGB kBlue = FaireRGB(0, 0, 255);
const PixelRGB kGreen = FaireRGB(0, 200, 0);

struct ShieldCommands : ::testing::Test, LayerOpsFixture {
    ScriptedDialogService dialogs;
};

TEST_F(ShieldCommands, FieldLayers)
{
    // A fresh 1080 × 840 document replaces the fixture's, so both new layers must take that size.
    doc = make(QStringLiteral("Field"), 1080, 840);
    const int full = EC03_ChampPlein(doc.get(), dialogs);
    const int clear = EC04_ImageTransparente(doc.get(), dialogs);
    ASSERT_GE(full, 1);
    ASSERT_GE(clear, 1);
    struct Case {
        int index;
        PixelRGB colour;
        std::uint8_t mask;
    };
    // The full field is white at opacity 100 everywhere, and the transparent picture is the red
    // key at opacity 0 everywhere; both are of genre "in". Testing pixel (1079, 839) shows that
    // the colour reaches the far corner.
    for (const Case& k : {Case{full, CouleursCles::white, 100}, Case{clear, CouleursCles::red, 0}}) {
        const Insv& layer = at(k.index);
        EXPECT_EQ(layer.Genre, QStringLiteral("in"));
        EXPECT_EQ(layer.Image.size(), QSize(1080, 840));
        EXPECT_TRUE(CouleursEgales(pixelOf(layer.Image, 1079, 839), k.colour));
        EXPECT_TRUE(std::all_of(layer.Masque.bytes().begin(), layer.Masque.bytes().end(),
                                [&](std::uint8_t m) { return m == k.mask; }));
    }
    // The two new layers must get distinct names.
    EXPECT_NE(at(full).Nom, at(clear).Nom);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ShieldCommands, MergeQuestionsAndRefusals)
{
    // Only the background and one layer: text 310, nothing merged.
    const int a = addLayer(10, 10, 20, 20, kBlue, QStringLiteral("A"));
    EXPECT_EQ(EC07_FusionVisibles(doc.get(), dialogs), MergeResult::Nothing);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images (hormis l'écu) doivent être visibles."));
    // Three layers of which one is visible: nothing merged, no question, the
    // same text 310.
    const int b = addLayer(25, 5, 10, 40, kGreen, QStringLiteral("B"));
    const int c = addLayer(0, 0, 5, 5, kGreen, QStringLiteral("C"));
    at(b).Visible = 0;
    at(c).Visible = 0;
    // Clearing the record lets the next messages be counted alone.
    dialogs.clear();
    EXPECT_EQ(EC07_FusionVisibles(doc.get(), dialogs), MergeResult::Nothing);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images (hormis l'écu) doivent être visibles."));
    at(b).Visible = 1;
    at(c).Visible = 1;

    // The background current: text 800; a lone layer: text 627.
    doc->setCurrentLayer(0);
    EXPECT_EQ(EC08_FusionAssociees(doc.get(), dialogs), MergeResult::Nothing);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("L'écu ne peut être fusionné."));
    doc->setCurrentLayer(a);
    EXPECT_EQ(EC08_FusionAssociees(doc.get(), dialogs), MergeResult::Nothing);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images doivent être associées."));

    // A vector layer taking part asks 296 first; Cancel at either question
    // changes nothing.
    link(a, b);
    // After link(a, b), A and B are associated. One drawing entry makes B a vector layer, so the
    // merge first asks about losing that format.
    at(b).Dessin.resize(1);
    const QStringList names = layerNames();
    const auto before = folderBytes();
    // With cancelledAt 0, Cancel answers the first question and one dialog is shown. With
    // cancelledAt 1, Yes answers the first question and Cancel the merge question, so two are
    // shown. Either way the names and the files must be unchanged.
    for (const int cancelledAt : {0, 1}) {
        dialogs.clear();
        if (cancelledAt == 1)
            dialogs.answerNext(DialogButton::Yes);
        dialogs.answerNext(DialogButton::Cancel);
        EXPECT_EQ(EC08_FusionAssociees(doc.get(), dialogs), MergeResult::Nothing);
        EXPECT_EQ(dialogs.shown().size(), cancelledAt + 1);
        EXPECT_EQ(dialogs.shown().first().text,
                  QStringLiteral("Un des dessins est au format vtg : la fusion supprimera ce format."));
        EXPECT_EQ(layerNames(), names);
        EXPECT_EQ(folderBytes(), before);
    }
    dialogs.clear();
    // Two Yes answers get past both questions; the merge question is shown last.
    dialogs.answerNext(DialogButton::Yes);
    dialogs.answerNext(DialogButton::Yes);
    EXPECT_EQ(EC08_FusionAssociees(doc.get(), dialogs), MergeResult::Merged);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Fusionner les images associées ?"));
    EXPECT_EQ(doc->DerniereImage(), 2); // C and the merged layer

    // Merge all asks 317 and leaves one layer above the background.
    dialogs.clear();
    // One Yes answers the question about deleting hidden layers; merging all leaves one layer
    // above the background.
    dialogs.answerNext(DialogButton::Yes);
    EXPECT_EQ(EC06_FusionToutes(doc.get(), dialogs), MergeResult::Merged);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Supprimer les images non visibles ?"));
    EXPECT_EQ(doc->DerniereImage(), 1);
    // One layer beyond the shield: nothing to merge; the user is told why and
    // asked nothing.
    dialogs.clear();
    EXPECT_EQ(EC06_FusionToutes(doc.get(), dialogs), MergeResult::Nothing);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images (hormis l'écu) sont nécessaires pour une fusion."));
    EXPECT_EQ(doc->DerniereImage(), 1);
}

struct ShieldPreview : ShieldCommands {
    // Writes "<name>.ptg" under dir/shields, holding one entry "<name>ap.bmp": a green BMP of the
    // given size. Fatal ASSERT macros cannot be used in a function that returns a value, so
    // failures here are reported with EXPECT.
    QString archiveOf(const QString& name, QSize preview)
    {
        QDir().mkpath(dir.path() + "/shields");
        const QString path = dir.path() + "/shields/" + name + ".ptg";
        QByteArray bytes;
        EXPECT_TRUE(pictures::encodeBmp(pixels::newPicture(preview, kGreen), bytes));
        SafeZip zip;
        EXPECT_TRUE(zip.open(path, SafeZip::OpenMode::Replace));
        EXPECT_TRUE(zip.addData(name + "ap.bmp", bytes));
        EXPECT_TRUE(zip.commit());
        return path;
    }
};

TEST_F(ShieldPreview, SizesFromTheBar)
{
    struct Case {
        QSize preview;
        int position, maximum;
        QSize expected;
    };
    // Every expected side here fits (side − 10) × position ÷ maximum, at least 1. For example,
    // (210 − 10) × 10 ÷ 20 = 100 and (250 − 10) × 10 ÷ 20 = 120, and 8 − 10 gives 1.
    const Case cases[] = {
        {{210, 250}, 10, 20, {100, 120}},
        {{210, 250}, 0, 20, {1, 1}},   // the bar at 0
        {{12, 8}, 20, 20, {2, 1}},     // a preview of 10 pixels or less on a side
        {{110, 60}, 20, 20, {100, 50}},
    };
    for (const Case& k : cases) {
        // &k − cases is the case's index, which names the archives P0 to P3.
        const QString path = archiveOf(QStringLiteral("P%1").arg(&k - cases), k.preview);
        QImage picture;
        ASSERT_EQ(shieldPreview(path, k.position, k.maximum, picture), PreviewResult::Loaded);
        EXPECT_EQ(picture.size(), k.expected) << (&k - cases);
    }
}

TEST_F(ShieldPreview, LoadsIntoTheDocumentWithoutTouchingOtherWorkingFolders)
{
    // A document "Lion" is open; the preview of another "Lion.ptg" is loaded
    // into document "Ops".
    std::unique_ptr<Document> lion = make(QStringLiteral("Lion"), 50, 50);
    // Writing the descriptor puts files in Lion's working folder, so the comparison below has
    // something to watch.
    ASSERT_TRUE(lion->EcrireDescripteur());
    const auto lionFiles = [&] { return folderBytesOf(lion->DossierTravail); };
    const auto before = lionFiles();
    ASSERT_FALSE(before.isEmpty());
    const QString path = archiveOf(QStringLiteral("Lion"), {210, 250});
    // Position 10 of 20 on a 210 × 250 preview gives 100 × 120, as in the first size case. The new
    // layer is of genre "ex".
    const int slot = ExtraireApercu(doc.get(), path, 10, 20, dialogs);
    ASSERT_GE(slot, 1);
    EXPECT_EQ(at(slot).Image.size(), QSize(100, 120));
    EXPECT_EQ(at(slot).Genre, QStringLiteral("ex"));
    EXPECT_TRUE(QDir(lion->DossierTravail).exists());
    // Loading an archive with the same name must leave the open Lion document's folder, and each
    // file in it, as it was.
    EXPECT_EQ(lionFiles(), before);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A missing archive: text 148 with the path, nothing added.
    const QStringList names = layerNames();
    // A missing archive returns −1 and shows the full path.
    EXPECT_EQ(ExtraireApercu(doc.get(), dir.path() + "/shields/None.ptg", 10, 20, dialogs), -1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Fichier absent : ") + dir.path() + "/shields/None.ptg");
    EXPECT_EQ(layerNames(), names);
}

TEST(ArmsCopySizes, Rules)
{
    // atPercent truncates: 301 × 201 at 50 gives 150 × 100.
    EXPECT_EQ(armscopy::atPercent({400, 300}, 50), QSize(200, 150));
    EXPECT_EQ(armscopy::atPercent({301, 201}, 50), QSize(150, 100));
    EXPECT_EQ(armscopy::atPercentRounded({301, 201}, 50), QSize(150, 100));
    EXPECT_EQ(armscopy::widthForHeight({400, 300}, 150), 201);
    EXPECT_EQ(armscopy::heightForWidth({400, 300}, 200), 151);
    // No document: no source size, nothing computed.
    EXPECT_EQ(armscopy::widthForHeight({0, 0}, 150), -1);
    EXPECT_EQ(armscopy::heightForWidth({0, 0}, 150), -1);
    // Pixels and millimetres.
    EXPECT_EQ(ConvertirMmPixels(1, QStringLiteral("378")), QStringLiteral("100"));
    // The first argument picks the direction; 100 and 378 convert into each other.
    EXPECT_EQ(ConvertirMmPixels(0, QStringLiteral("100")), QStringLiteral("378"));
}

} // namespace

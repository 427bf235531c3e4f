// Groups, plane order, renaming, field layers and uniform colouring of layers,
// on the document model without any window.

#include "DocumentFixture.h"

#include "document/model/FieldLayers.h"
#include "document/model/LayerGroups.h"
#include "document/model/LayerRenaming.h"
#include "document/model/PlaneOrder.h"
#include "document/layerpanel/ColouringGroup.h"
#include "document/layerpanel/TraceColour.h"
#include "document/model/UniformColouring.h"

#include "pictures/ColourMixes.h"
#include "pictures/Pixels.h"

#include <QFile>

namespace {

using namespace layergroups;

// Reads a pixel by viewing row y as an array of PixelRGB, so the picture's pixel layout must match
// PixelRGB's.
PixelRGB pixelAt(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}
// Writable form of pixelAt, under the same layout rule.
PixelRGB& pixelRef(QImage& picture, int x, int y) { return reinterpret_cast<PixelRGB*>(picture.scanLine(y))[x]; }
bool samePixel(PixelRGB a, PixelRGB b) { return CouleursEgales(a, b); }

// n layers, each alone.
TInsv aloneLayers(int n)
{
    // Layers for the group functions without a document; each gets the free links of its own
    // index.
    TInsv layers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        layers[std::size_t(i)].Liens = Insv::freeLinks(i);
    return layers;
}

// The members a layer lists in its links 1..29, in slot order.
std::vector<int> listed(const Insv& layer)
{
    // Slot 0 holds the layer's own index, so only slots 1 to kLinkCount - 1 are read, and negative
    // slots count as free.
    std::vector<int> out;
    for (int s = 1; s < Insv::kLinkCount; ++s)
        if (layer.Liens[std::size_t(s)] >= 0)
            out.push_back(layer.Liens[std::size_t(s)]);
    return out;
}

TEST(LayerGroups, EveryMemberListsEveryOtherAndDissociatingFreesOne)
{
    // Associating A with B and then A with C must link all three to one another, not only to A.
    constexpr int A = 1, B = 2, C = 3;
    TInsv layers = aloneLayers(4);
    QStringList work;
    ASSERT_TRUE(AssocierImage(layers, A, B, work));
    ASSERT_TRUE(AssocierImage(layers, A, C, work));
    EXPECT_EQ(listed(layers[A]), (std::vector<int>{B, C}));
    EXPECT_EQ(listed(layers[B]), (std::vector<int>{A, C}));
    EXPECT_EQ(listed(layers[C]), (std::vector<int>{A, B}));
    // Slot 0 keeps B's own index.
    EXPECT_EQ(layers[B].Liens[0], B);
    EXPECT_FALSE(EstIsolee(layers[A]));
    // Layer 0 was never associated.
    EXPECT_TRUE(EstIsolee(layers[0]));

    // Dissociating B frees B completely and removes it from A and C, which stay grouped with each
    // other.
    DissocierImage(layers, B);
    EXPECT_TRUE(listed(layers[B]).empty());
    EXPECT_EQ(layers[B].Liens[0], B);
    EXPECT_EQ(listed(layers[A]), (std::vector<int>{C}));
    EXPECT_EQ(listed(layers[C]), (std::vector<int>{A}));
}

TEST(LayerGroups, AThirtiethMemberIsRefusedAndTheGroupStays)
{
    // 32 layers, so that 1 to 30 can fill one group and 31 is left to be refused.
    TInsv layers = aloneLayers(32);
    QStringList work;
    // Layer 1 is joined with 2 up to 30, which gives 30 members and uses layer 1's 29 link slots.
    for (int n = 2; n <= 30; ++n)
        ASSERT_TRUE(AssocierImage(layers, 1, n, work)) << n;
    EXPECT_FALSE(hasFreeSlot(layers[1]));
    // Copy of every layer's links, to show that the refused call changes none.
    const TInsv before = layers;
    EXPECT_FALSE(AssocierImage(layers, 1, 31, work));
    for (std::size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(layers[i].Liens, before[i].Liens) << i;
    // Every one of the 30 members lists the 29 others.
    EXPECT_EQ(listed(layers[30]).size(), 29u);
    EXPECT_EQ(listed(layers[1]).size(), 29u);
}

struct PlaneFixture : DocumentFixture, ::testing::Test {
    // An 8 by 6 document; SetUp adds L1 to L4 above the background Ecu.
    std::unique_ptr<Document> doc = make(QStringLiteral("Plans"), 8, 6);

    void SetUp() override
    {
        for (int i = 1; i <= 4; ++i)
            doc->AjouterImageSource(pixels::newPicture(2, 2), QStringLiteral("L%1").arg(i), nullptr,
                                    QStringLiteral("in"));
    }
};

TEST_F(PlaneFixture, ExchangeRenumbersTheLinksOfTheLayersAboveTheBackground)
{
    // Layer 1 lists 3, layer 4 lists 2; the background's links are its own.
    doc->Images[1].Liens[1] = 3;
    doc->Images[4].Liens[1] = 2;
    // The background's slot 1 is given 2, a value the exchange renumbers elsewhere, to show it is
    // left alone.
    doc->Images[0].Liens[1] = 2;
    doc->setCurrentLayer(2);
    doc->Modifie = 0;
    // L2 at slot 2 moves to slot 3 and trades places with L3.
    ASSERT_TRUE(ChangerPlan(*doc, 3));
    EXPECT_EQ(doc->Images[3].Nom, "L2");
    EXPECT_EQ(doc->Images[2].Nom, "L3");
    // Listed indices follow the exchange: 3 becomes 2 in layer 1 and 2 becomes 3 in layer 4, and
    // slot 0 of each moved layer holds its new index.
    EXPECT_EQ(doc->Images[1].Liens[1], 2);
    EXPECT_EQ(doc->Images[4].Liens[1], 3);
    EXPECT_EQ(doc->Images[0].Liens[1], 2);
    EXPECT_EQ(doc->Images[3].Liens[0], 3);
    EXPECT_EQ(doc->Images[2].Liens[0], 2);
    // The moved layer stays current and selected at its new slot, and Modifie is set.
    EXPECT_EQ(doc->ImageCourante, 3);
    EXPECT_EQ(doc->Images[3].Selection, 1);
    EXPECT_EQ(doc->Images[2].Selection, 0);
    EXPECT_EQ(doc->Modifie, 1);
    // The work files follow the names, which did not change.
    EXPECT_EQ(doc->Images[3].FichierCl, doc->NomDocument + "L2cl.bmp");

    // The background never moves, and no layer goes beyond the list.
    for (const auto& [current, target] : {std::pair{1, 0}, std::pair{4, 5}, std::pair{2, 2}}) {
        // Target 0 is the background, 5 lies past the last layer 4, and 2 to 2 moves nothing.
        doc->setCurrentLayer(current);
        EXPECT_FALSE(ChangerPlan(*doc, target)) << current << " -> " << target;
    }
    doc->setCurrentLayer(0);
    EXPECT_FALSE(ChangerPlan(*doc, 1));
    // The refused move leaves the background named Ecu.
    EXPECT_EQ(doc->Images[0].Nom, "Ecu");
}

struct RenameFixture : DocumentFixture, ::testing::Test {
    std::unique_ptr<Document> doc = make(QStringLiteral("Noms"), 8, 6);

    void SetUp() override
    {
        // Layers 1 to 3 are Lion, "X éa" and Tour.
        for (const char* name : {"Lion", "X éa", "Tour"})
            doc->AjouterImageSource(pixels::newPicture(2, 2), QString::fromUtf8(name), nullptr,
                                    QStringLiteral("in"));
        doc->setCurrentLayer(3); // "Tour"
        // Modifie is cleared so a test can see whether a rename sets it.
        doc->Modifie = 0;
    }

    bool hasFiles(const QString& layerName) const
    {
        // hasFiles is true only when all four work files of the name exist.
        const WorkFileNames names = workFileNames(doc->NomDocument, layerName);
        for (const QString& file : {names.cl, names.sv, names.at, names.masque})
            if (!QFile::exists(doc->DossierTravail + file))
                return false;
        return true;
    }
};

TEST_F(RenameFixture, NamesAreCheckedAsFileNamesAndMustEndFree)
{
    using Result = RenameOutcome::Result;
    struct Case {
        const char* typed;
        Result result;
        int message;
        bool prefixed;
        const char* finalName;
    };
    // The cases show 607 for a taken name and 161 for a name unfit for a file. prefixed tells
    // whether "X " was put before the typed name, which turns "éa" into the taken "X éa". An empty
    // name is Unchanged.
    const Case cases[] = {
        {"Lion", Result::Refused, 607, false, "Tour"},    // another layer's name
        {"éa", Result::Refused, 607, false, "Tour"},      // becomes "X éa", which is taken
        {"a/b", Result::Refused, 161, false, "Tour"},
        {"a\\b", Result::Refused, 161, false, "Tour"},
        {"..", Result::Refused, 161, false, "Tour"},
        {"a\tb", Result::Refused, 161, false, "Tour"},
        {"c:d", Result::Refused, 161, false, "Tour"},
        {"", Result::Unchanged, 0, false, "Tour"},
        {"Tour", Result::Renamed, 0, false, "Tour"},      // its own name is accepted
        {"Écu", Result::Renamed, 0, true, "X Écu"},
        {"Bordure", Result::Renamed, 0, false, "Bordure"},
    };
    for (const Case& c : cases) {
        // Name before the call, used to check that a rename leaves no full set of files under it.
        const QString before = doc->currentLayer()->Nom;
        const RenameOutcome outcome = renommerCalqueCourant(*doc, QString::fromUtf8(c.typed));
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.prefixed, c.prefixed);
        EXPECT_EQ(doc->currentLayer()->Nom, QString::fromUtf8(c.finalName));
        // Only a real change of name is checked for leftover files.
        if (c.result == Result::Renamed)
            EXPECT_FALSE(before != doc->currentLayer()->Nom && hasFiles(before));
        EXPECT_TRUE(hasFiles(doc->currentLayer()->Nom));
        // Back to "Tour" for the next case.
        if (doc->currentLayer()->Nom != "Tour")
            ASSERT_EQ(renommerCalqueCourant(*doc, QStringLiteral("Tour")).result, Result::Renamed);
    }
    // After every case Tour's sv file is named as at the start.
    EXPECT_EQ(doc->currentLayer()->FichierSv, doc->NomDocument + "Toursv.bmp");
    EXPECT_EQ(doc->Images[1].Nom, "Lion");
}

// A layer's name is part of its work files' names: a name too long for a file
// by itself, or once the document's name and "cl.bmp" join it, is refused with
// the name that would not fit and its length; nothing changes.
TEST_F(RenameFixture, ANameTooLongForItsWorkFilesIsRefusedWithTheReason)
{
    // 130 copies of é, two bytes each in UTF-8, make 260 bytes.
    const QString tooLong(130, QChar(0xE9));
    RenameOutcome outcome = renommerCalqueCourant(*doc, tooLong);
    EXPECT_EQ(outcome.result, RenameOutcome::Result::Refused);
    EXPECT_EQ(outcome.reason,
              QString::fromUtf8("Le nom \"%1\" est trop long pour un nom de fichier : 260 octets, 255 au plus.")
                  .arg(tooLong));

    // Alone it fits; with the document's name and "cl.bmp" it does not.
    const QString fits = QString(255 - 6 - int(doc->NomDocument.toUtf8().size()), u'a');
    // One more byte makes the cl file name 256 bytes.
    const QString oneMore = fits + u'a';
    outcome = renommerCalqueCourant(*doc, oneMore);
    EXPECT_EQ(outcome.result, RenameOutcome::Result::Refused);
    // The reason quotes the whole cl file name and its byte count.
    EXPECT_TRUE(outcome.reason.contains(doc->NomDocument + oneMore + "cl.bmp")) << outcome.reason.toStdString();
    EXPECT_TRUE(outcome.reason.contains("256 octets")) << outcome.reason.toStdString();
    EXPECT_EQ(doc->currentLayer()->Nom, "Tour");
    EXPECT_TRUE(hasFiles(QStringLiteral("Tour")));
    // A cl file name of exactly 255 bytes is accepted, and all four files move.
    EXPECT_EQ(renommerCalqueCourant(*doc, fits).result, RenameOutcome::Result::Renamed);
    EXPECT_TRUE(hasFiles(fits));
}

TEST_F(RenameFixture, AFileThatCannotMoveUndoesTheRename)
{
    // A folder stands where the sv file would go.
    const WorkFileNames target = workFileNames(doc->NomDocument, QStringLiteral("Pal"));
    // A folder at Pal's sv path makes one of the moves fail.
    ASSERT_TRUE(QDir().mkpath(doc->DossierTravail + target.sv));
    const RenameOutcome outcome = renommerCalqueCourant(*doc, QStringLiteral("Pal"));
    EXPECT_EQ(outcome.result, RenameOutcome::Result::Failed);
    // The failure names Tour's sv file, the one that could not move.
    EXPECT_TRUE(outcome.file.endsWith("Toursv.bmp"));
    EXPECT_EQ(doc->currentLayer()->Nom, "Tour");
    EXPECT_EQ(doc->currentLayer()->FichierCl, doc->NomDocument + "Tourcl.bmp");
    EXPECT_TRUE(hasFiles(QStringLiteral("Tour")));
    // No file is left under Pal's names, and Modifie stays 0.
    EXPECT_FALSE(QFile::exists(doc->DossierTravail + target.cl));
    EXPECT_EQ(doc->Modifie, 0);
}

TEST(LayerNames, ANameFromAFileIsMadeSafe)
{
    // The name is the base name without extension, with '\\', ':' and tab turned into '_'; a name
    // left empty or made only of dots becomes a single '_'.
    const std::pair<const char*, const char*> cases[] = {
        {"/img/Lion.jpg", "Lion"},
        {"/img/a\\b:c.png", "a_b_c"},
        {"/img/tab\there.bmp", "tab_here"},
        {"/img/...bmp", "_"},
        {"/img/.bmp", "_"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(nomCalqueDeFichier(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(TraceColours, MarkerColoursMoveToANeighbour)
{
    // 16777215, 255 and 0x01FF01 are each stored one lower in a single byte; 0, 16777214 and
    // 0x123456 stay as chosen.
    const std::pair<ColorRef, ColorRef> cases[] = {
        {16777215, 16777214}, {255, 254}, {0x01FF01, 0x01FE01}, {0, 0}, {16777214, 16777214}, {0x123456, 0x123456},
    };
    for (const auto& [chosen, stored] : cases)
        EXPECT_EQ(couleurTraceSure(chosen), stored) << chosen;
}

struct FieldFixture : DocumentFixture, ::testing::Test {
    std::unique_ptr<Document> doc = make(QStringLiteral("Champs"), 8, 6);
};

TEST_F(FieldFixture, AFieldIsAWhiteProgramLayerOfTheSizeAndOpacity)
{
    // The insertion mode is set to replace the background, yet AjouterChamp adds each field as the
    // last layer and leaves the mode unchanged.
    env.ModeInsertion = DocumentEnvironment::kReplaceBackground;
    for (const int opacity : {100, 0}) {
        doc->Modifie = 0;
        // Height 5 and width 3 give a picture 3 wide and 5 high.
        const int slot = AjouterChamp(*doc, 16777215, opacity, 5, 3);
        ASSERT_EQ(slot, doc->DerniereImage());
        ASSERT_GT(slot, 0);
        const Insv& layer = doc->Images[std::size_t(slot)];
        EXPECT_EQ(layer.Genre, "in");
        EXPECT_TRUE(layer.Nom.startsWith("imag"));
        EXPECT_EQ(layer.Image.size(), QSize(3, 5));
        EXPECT_TRUE(samePixel(pixelAt(layer.Image, 2, 4), CouleursCles::white));
        // Masque (4,2) is the last place and (0,0) the first; both hold the opacity passed in.
        EXPECT_EQ(layer.Masque.at(4, 2), opacity);
        EXPECT_EQ(layer.Masque.at(0, 0), opacity);
        EXPECT_EQ(doc->Modifie, 1);
    }
    // Two fields never share a name (nor their work files).
    EXPECT_NE(doc->Images[1].Nom, doc->Images[2].Nom);
    EXPECT_EQ(env.ModeInsertion, DocumentEnvironment::kReplaceBackground);
    // A height of 0 adds nothing and returns -1.
    EXPECT_EQ(AjouterChamp(*doc, 16777215, 100, 0, 3), -1);
}

// Uniform colouring. The outline picture of the fixture, one letter a pixel:
//   W white, G grey (128), R pure red, B grey-blue (60, 90, 90), K black (the
//   background colour), and the mask is 0 under the lower-case w.
TEST(UniformColouring, EachOutlinePixelDecidesWhatTheTinctureDoes)
{
    const char* rows[] = {
        "WGRB",
        "KwWW",
    };
    // 'w' has W's colour and differs only by its mask of 0.
    const auto colourOf = [](char c) {
        switch (c) {
        case 'W': case 'w': return CouleursCles::white;
        case 'G': return FaireRGB(128, 128, 128);
        case 'R': return CouleursCles::red;
        case 'B': return FaireRGB(60, 90, 90);
        default: return CouleursCles::black;
        }
    };
    QImage sv = pixels::newPicture(4, 2);
    Trans mask(4, 2, 100);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            pixelRef(sv, x, y) = colourOf(rows[y][x]);
            if (rows[y][x] == 'w')
                mask.at(y, x) = 0;
        }
    const PixelRGB old = FaireRGB(10, 20, 30);
    const PixelRGB tincture = FaireRGB(200, 100, 50);
    QImage picture = pixels::newPicture(4, 2, old);
    // Program-made with default colours: white takes the tincture, grey 128 multiplies it, and
    // red, grey-blue, black and the masked place keep the old colour.
    PaverImage(picture, sv, mask, pixels::newPicture(3, 3, tincture), true, ColouringColours{});

    const PixelRGB expected[2][4] = {
        {tincture, MultiplierCouleurs(FaireRGB(128, 128, 128), tincture), old, old},
        {old, old, tincture, tincture},
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(samePixel(pixelAt(picture, x, y), expected[y][x])) << x << "," << y;
    // Multiplying by grey 128 halves each channel: 200, 100, 50 become 100, 50, 25.
    EXPECT_TRUE(samePixel(MultiplierCouleurs(FaireRGB(128, 128, 128), tincture), FaireRGB(100, 50, 25)));

    // A layer from outside is coloured only where its outline has the outline colour.
    QImage outside = pixels::newPicture(4, 2, old);
    // With programMade false and a white outline colour, only places whose outline is white are
    // coloured, so grey no longer multiplies.
    ColouringColours colours;
    colours.trace = CouleursCles::white;
    PaverImage(outside, sv, mask, pixels::newPicture(3, 3, tincture), false, colours);
    EXPECT_TRUE(samePixel(pixelAt(outside, 0, 0), tincture));
    EXPECT_TRUE(samePixel(pixelAt(outside, 1, 0), old));
}

TEST(UniformColouring, ASmallTinctureIsTiledFromTheCorner)
{
    // Every tincture place has its own colour, so a wrong offset would show.
    QImage tincture = pixels::newPicture(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pixelRef(tincture, x, y) = FaireRGB(std::uint8_t(x * 20), std::uint8_t(y * 20), 7);
    QImage picture = pixels::newPicture(25, 25, CouleursCles::black);
    const QImage sv = pixels::newPicture(25, 25);
    // A 25 by 25 picture from a 10 by 10 tincture: place (x, y) takes (x % 10, y % 10), so (12,23)
    // takes (2,3) and (9,10) takes (9,0).
    PaverImage(picture, sv, Trans(25, 25, 100), tincture, true, ColouringColours{});
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{12, 23}, std::pair{24, 24}, std::pair{9, 10}})
        EXPECT_TRUE(samePixel(pixelAt(picture, x, y), pixelAt(tincture, x % 10, y % 10))) << x << "," << y;
}

// A layer can be coloured evenly exactly when the colouring would change one of
// its places: an imported picture (its outline is the picture itself) keeps its
// colours while the outline colour is the background's black; a program-made
// layer does unless it is transparent or its outline holds only kept colours.
TEST(UniformColouring, ALayerCanBeColouredExactlyWhenTheTinctureWouldChangeIt)
{
    const PixelRGB orange = FaireRGB(250, 150, 40);
    const auto colourOf = [&orange](char c) {
        switch (c) {
        case 'W': return CouleursCles::white;
        case 'R': return CouleursCles::red;
        case 'G': return FaireRGB(60, 90, 90); // green = blue: kept
        case 'O': return orange;
        default: return CouleursCles::black;
        }
    };
    struct Case {
        const char* name;
        const char* outline; // one row, a letter a place
        const char* opaque;  // '1' where the mask is 100, '0' where it is 0
        bool programMade;
        PixelRGB trace;
        bool can;
    };
    // The outline WKRO holds white, black, red and orange. The cases change the outline colour,
    // the origin, the opaque places or the colours alone, to see which of them decides.
    const Case cases[] = {
        {"imported, outline colour black", "WKRO", "1111", false, CouleursCles::black, false},
        {"imported, outline colour white", "WKRO", "1111", false, CouleursCles::white, true},
        {"imported, outline colour orange", "WKRO", "1111", false, orange, true},
        {"program-made", "WKRO", "1111", true, CouleursCles::black, true},
        {"program-made, transparent", "WKRO", "0000", true, CouleursCles::black, false},
        {"program-made, only kept colours", "KRGK", "1111", true, CouleursCles::black, false},
        {"program-made, opaque only on black", "WKRO", "0100", true, CouleursCles::black, false},
        {"program-made, opaque only on white", "WKRO", "1000", true, CouleursCles::black, true},
    };
    const QImage tincture = pixels::newPicture(2, 2, FaireRGB(200, 100, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage sv = pixels::newPicture(4, 1);
        Trans mask(4, 1, 100);
        for (int x = 0; x < 4; ++x) {
            pixelRef(sv, x, 0) = colourOf(c.outline[x]);
            mask.at(0, x) = c.opaque[x] == '1' ? 100 : 0;
        }
        ColouringColours colours;
        colours.trace = c.trace;
        const QImage before = pixels::newPicture(4, 1, FaireRGB(10, 20, 30));
        // Each case checks the prediction first, then whether the actual colouring agrees with it.
        EXPECT_EQ(canColourEvenly(before, sv, mask, c.programMade, colours), c.can);
        QImage coloured = before;
        PaverImage(coloured, sv, mask, tincture, c.programMade, colours);
        // Comparison with the untouched copy tells whether PaverImage changed any place.
        EXPECT_EQ(coloured != before, c.can) << "the colouring does otherwise";
    }
    // A null picture cannot be coloured.
    EXPECT_FALSE(canColourEvenly(QImage(), pixels::newPicture(4, 1), Trans(4, 1, 100), true, ColouringColours{}));
}

struct ColouredLayerFixture : DocumentFixture, ::testing::Test {
    std::unique_ptr<Document> doc = make(QStringLiteral("Paves"), 8, 6);
};

TEST_F(ColouredLayerFixture, TheClAndAtFilesAreRewrittenAndTheMaskKept)
{
    // A 4 by 4 field whose first place is then made transparent.
    const int n = doc->AjouterImageSource(pixels::newPicture(4, 4), QStringLiteral("Champ"), nullptr,
                                          QStringLiteral("in"));
    Insv& layer = doc->Images[std::size_t(n)];
    layer.Masque.at(0, 0) = 0;
    const Trans mask = layer.Masque;
    const PixelRGB gules = FaireRGB(200, 0, 10);
    // The document form colours a layer by its index and rewrites its files.
    ASSERT_TRUE(PaverImage(*doc, n, pixels::newPicture(2, 2, gules), ColouringColours{}));
    EXPECT_EQ(layer.Masque, mask);
    // The cl and at files hold gules where opaque and keep white at the transparent (0,0).
    for (const QString& file : {layer.FichierCl, layer.FichierAt}) {
        const QImage written = workPicture(*doc, file);
        EXPECT_TRUE(samePixel(pixelAt(written, 3, 3), gules)) << file.toStdString();
        EXPECT_TRUE(samePixel(pixelAt(written, 0, 0), CouleursCles::white)) << file.toStdString();
    }
    // The sv outline file is not coloured.
    EXPECT_TRUE(samePixel(pixelAt(workPicture(*doc, layer.FichierSv), 3, 3), CouleursCles::white));
    // Index 9 is not a layer, so the call returns false.
    EXPECT_FALSE(PaverImage(*doc, 9, pixels::newPicture(2, 2, gules), ColouringColours{}));
}

TEST_F(ColouredLayerFixture, AnImportedPictureCannotBeColouredEvenlyAFieldCan)
{
    QImage picture = pixels::newPicture(4, 4, CouleursCles::white);
    pixelRef(picture, 1, 1) = CouleursCles::black;
    pixelRef(picture, 2, 2) = FaireRGB(250, 150, 40);
    const int imported = doc->AjouterImage(picture, QImage(), nullptr, QStringLiteral("ex"), QStringLiteral("Tour"));
    const int field = doc->AjouterImageSource(pixels::newPicture(4, 4), QStringLiteral("Champ"), nullptr,
                                              QStringLiteral("in"));
    ASSERT_GE(imported, 0);
    ASSERT_GE(field, 0);
    // With the default colours the imported picture cannot be coloured evenly, while the white
    // field can.
    EXPECT_FALSE(canColourEvenly(doc->Images[std::size_t(imported)], ColouringColours{}));
    EXPECT_TRUE(canColourEvenly(doc->Images[std::size_t(field)], ColouringColours{}));
}

// The group as the uniform colouring sorts it: each layer once, in the group's
// order; the message names a picture left by its reason, several pictures and
// the drawings by their short lists, a line for each.
TEST_F(ColouredLayerFixture, TheGroupIsSortedAndTheLayersLeftAreNamedWithWhy)
{
    QImage outside = pixels::newPicture(4, 4, CouleursCles::white);
    pixelRef(outside, 1, 1) = CouleursCles::black;
    const int tower = doc->AjouterImage(outside, QImage(), nullptr, QStringLiteral("ex"), QStringLiteral("Tour"));
    const int field = doc->AjouterImageSource(pixels::newPicture(4, 4, CouleursCles::white), QStringLiteral("Champ"),
                                              nullptr, QStringLiteral("in"));
    // Program-made, but all of the background colour: nothing to colour.
    const int dark = doc->AjouterImageSource(pixels::newPicture(4, 4, CouleursCles::black), QStringLiteral("Noir"),
                                             nullptr, QStringLiteral("in"));
    const int drawing = doc->AjouterImageSource(pixels::newPicture(4, 4, CouleursCles::white), QStringLiteral("Trait"),
                                                nullptr, QStringLiteral("in"));
    ASSERT_TRUE(tower > 0 && field > 0 && dark > 0 && drawing > 0);
    doc->Images[std::size_t(drawing)].Dessin.resize(1);

    const auto n = [](int i) { return QString::number(i); };
    // Layers as strings: "x" and "99" name no layer, and the repeated tower is counted once.
    const ColouringGroup group = sortColouringGroup(
        *doc, {n(field), n(drawing), n(tower), QStringLiteral("x"), n(tower), n(dark), QStringLiteral("99")},
        ColouringColours{});
    // The field, which would change, goes to pictures. The imported tower and the all-black layer,
    // which would not, go to unchanged in group order. The layer with a drawing goes to drawings.
    EXPECT_EQ(group.pictures, QList<int>{field});
    EXPECT_EQ(group.unchanged, (QList<int>{tower, dark}));
    EXPECT_EQ(group.drawings, QList<int>{drawing});

    // Message entries: 44 gives the "and n more" form, and any other number prefixes its list.
    const auto words = [](int entry) {
        return entry == 44 ? QStringLiteral("%1 and %2 more") : QString::number(entry) + QStringLiteral(": %1");
    };
    // Entry 23 names a lone unchanged tower, 24 the lone dark layer, 28 several unchanged layers
    // and 26 the drawings. Past three names the rest is counted with entry 44, and repeats are
    // listed as given.
    const struct {
        QList<int> unchanged, drawings;
        const char* message;
    } cases[] = {
        {{}, {}, ""},
        {{tower}, {}, "23: Tour"},
        {{dark}, {}, "24: Noir"},
        {{tower, dark}, {}, "28: Tour, Noir"},
        {{}, {drawing}, "26: Trait"},
        {{dark}, {drawing, drawing}, "24: Noir\n26: Trait, Trait"},
        {{tower, dark, tower, dark, tower}, {}, "28: Tour, Noir, Tour and 2 more"},
    };
    // An empty case yields an empty message.
    for (const auto& c : cases)
        EXPECT_EQ(leftAsTheyWere(*doc, c.unchanged, c.drawings, words).toStdString(), c.message);
}

} // namespace

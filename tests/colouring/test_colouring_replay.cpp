// Clicks made on a vector layer, replayed by the renderer from the element list
// they were recorded into, give the pictures the live colouring gave.
#include "pictures/FillFixtures.h"
#include "document/VectorFixtures.h"

#include "colouring/ColouringClick.h"
#include "document/model/VectorRendering.h"

namespace {

using namespace vectorfixtures;

// Drawing size in drawing units; the drawing is centred on the origin, so x runs from -50 to 50.
constexpr int kW = 100;
constexpr int kH = 40;

// A frame cut into five zones by four vertical lines.
EqVTG fiveZones()
{
    // The outline plus four full-height vertical lines at x = -30, -10, 10 and 30. These bound
    // five zones centred at -40, -20, 0, 20 and 40, the offsets the clicks use.
    std::vector<Segm> traces{outline(kW, kH)};
    for (int x : {-30, -10, 10, 30})
        traces.push_back(polyline({{float(x), -float(kH / 2)}, {float(x), float(kH / 2)}}, false));
    return drawing(kW, kH, traces);
}

} // namespace

TEST(ColouringReplay, EachKindReplaysAsItWasPainted)
{
    FillFixture f;
    // A 2 x 2 semé tile whose "S" pixels are cyan and whose "F" pixels are yellow, written into
    // the fixture's semé folder under the name the semé click uses.
    FillFixture::write(f.folders.semes + "pois.bmp",
                       pictureart::draw({"SF", "FS"}, {{'F', FaireRGB(250, 240, 10)}, {'S', CouleursCles::cyan}}));
    EqVTG d = fiveZones();
    FillSource fills(f.folders, nullptr);
    // A render with no elements gives the uncoloured starting pictures that the live clicks paint
    // on.
    const RenduVtg base = renderDrawing(d, {}, &fills);
    ASSERT_FALSE(base.isNull());

    // The coloured picture and both line pictures are copies of the render, so the live clicks
    // change those copies while base keeps the uncoloured render.
    WorkBitmaps work;
    work.width = base.couleur.width();
    work.height = base.couleur.height();
    work.picture = base.couleur;
    work.coloured = base.couleur.copy();
    work.referenceLines = base.masque.copy();
    work.workingLines = base.masque.copy();
    work.mask = Trans(work.width, work.height, 100);
    const ColouredLayerFacts layer{1, true, true};
    // Prepares each motif from the fixture's folders, the same folders the replay's FillSource
    // reads.
    const MotifMaker motif = [&f](const QString& name, int w, int h, int light, int contrast, int index) {
        return PreparerMotifEmail(f.folders, name, w, h, light, contrast, index);
    };

    ColouringState state;
    state.ToutesZones = false;
    LesClics clicks;
    // The vertical centre of the drawing, offset by half a pixel like the horizontal click
    // positions.
    const double centreY = work.height / 2.0 + 0.5;
    // Each click sets the mode, clicks with the left button at the zone that lies zoneX units from
    // the middle, requires that the click counted, and keeps its record for the replay.
    const auto clickAt = [&](int mode, double zoneX) {
        state.ModeCouleur = mode;
        const ColouringClickResult r = colourClick(state, work, layer, QPointF(work.width / 2.0 + zoneX, centreY),
                                                   true, FaireRGB(10, 150, 20), f.folders, motif);
        ASSERT_TRUE(r.counted);
        clicks.push_back(r.record);
    };
    // The first tincture comes from a palette picture at index 2. The second comes from a fur file
    // with index 11 and light 20, and its record joins the fur file name to a palette name.
    state.FichierEmail = f.folders.palettes + kAzurA;
    state.IndexEmail = 2;
    clickAt(colourmodes::kTincture, -40);
    state.FichierEmail = f.folders.furs + "f01-hermine.bmp";
    state.IndexEmail = 11;
    state.LumiereEmail = 20;
    clickAt(colourmodes::kTincture, -20);
    clickAt(colourmodes::kColour, 0);
    state.CheminSeme = f.folders.semes + "pois.bmp";
    clickAt(colourmodes::kSeme, 20);
    clickAt(colourmodes::kTransparent, 40);
    EXPECT_EQ(clicks[0].pictureName, kAzurA);
    EXPECT_EQ(clicks[1].pictureName, QStringLiteral("f01-hermine.bmp§Palette A"));
    EXPECT_EQ(clicks[3].pictureName, QStringLiteral("pois.bmp"));
    // The semé record stores the bare file name and a value of 0.
    EXPECT_EQ(clicks[3].value, 0);

    // The semé keeps its cyan: it is not recoloured as the fur chosen before it.
    const QPoint inSeme(work.width / 2 + 20, work.height / 2);
    // Reads the live colouring at the middle of the semé zone, as a row viewed as PixelRGB.
    const PixelRGB seme = reinterpret_cast<const PixelRGB*>(work.coloured.constScanLine(inSeme.y()))[inSeme.x()];
    ASSERT_EQ(inSeme.x() % 2 + inSeme.y() % 2, 0); // an "S" pixel of the 2 x 2 tile
    EXPECT_TRUE(CouleursEgales(seme, CouleursCles::cyan));

    // The records are turned into text, stored in the drawing's first element, and read back. The
    // replay therefore goes through the same text form a saved document keeps.
    d.front().Chaines[3] = ElementsVersTexte(clicks);
    FillSource replayFills(f.folders, nullptr);
    const RenduVtg replay = renderDrawing(d, TexteVersElements(d.front().Chaines[3]), &replayFills);
    // Both the colours and the line picture of the replay must equal the live results pixel for
    // pixel.
    EXPECT_EQ(replay.couleur, work.coloured);
    EXPECT_EQ(replay.masque, work.workingLines);
}

#include "LayerOpsFixture.h"

#include "document/window/DrawingOverlays.h"

namespace {

using namespace overlays;

const PixelRGB kBlue = FaireRGB(0, 0, 255);
const PixelRGB kGold = FaireRGB(250, 200, 0);

struct Overlays : ::testing::Test, LayerOpsFixture {
    DrawingOverlays o;
    QImage display;
    int layer = -1;
    DrawingOverlays::Pen pen{1, kGold};
    void SetUp() override
    {
        ASSERT_TRUE(doc);
        layer = addLayer(10, 20, 60, 50, kBlue, QStringLiteral("L"));
        display = pixels::newPicture(100, 100, CouleursCles::white);
        o.begin(*doc);
    }
    QRect down(QPoint p, bool shift = false) { return o.DESS_MouseDown(*doc, p, pen, shift, 1.0, display); }
    QRect move(QPoint p, bool shift = false) { return o.DESS_MouseMove(*doc, p, pen, shift, 1.0, display); }
    bool up(QPoint p, bool shift = false, bool invert = false) { return o.DESS_MouseUp(*doc, p, pen, shift, invert); }
    // A click that closes or extends the open polygon.
    void click(QPoint p)
    {
        down(p);
        move(p);
        up(p);
    }
    // A cut of the document's square (0, 0)-(30, 30), closed on its first
    // point; then a drawing overlay with a dot of the pen at (50, 50), in the
    // layer, and one at (95, 95), beyond it.
    void cutASquareAndPaintTwoDots()
    {
        o.DESS_TraiterOuts(kCutPolygon);
        for (const QPoint p : {QPoint(0, 0), QPoint(30, 0), QPoint(30, 30), QPoint(0, 30)})
            click(p);
        move({1, 1});
        down({1, 1});
        up({1, 1});
        o.AjouterCalqueDessin(QStringLiteral("d"));
        o.DESS_TraiterOuts(kPencil);
        for (const QPoint p : {QPoint(50, 50), QPoint(95, 95)}) {
            down(p);
            up(p);
        }
    }
    // The painted places of an overlay's mask.
    static std::vector<QPoint> painted(const Ensv& overlay)
    {
        std::vector<QPoint> out;
        for (int y = 0; y < overlay.mask.height(); ++y)
            for (int x = 0; x < overlay.mask.width(); ++x)
                if (overlay.mask.at(y, x) == 100)
                    out.emplace_back(x, y);
        return out;
    }
    static PixelRGB pixel(const QImage& picture, QPoint p) { return pixelOf(picture, p.x(), p.y()); }
};

TEST_F(Overlays, TheList)
{
    for (int i = 0; i < 3; ++i)
        o.AjouterCalqueDessin(QStringLiteral("d"));
    EXPECT_EQ(o.DernierCalqueDessin(), 2);
    EXPECT_EQ(o.CalqueDessinCourant, 2);
    EXPECT_EQ(o.CalquesDessin[2].name, QStringLiteral("calque dessin 3"));
    EXPECT_TRUE(o.DESS_ChoixCalq(0));
    EXPECT_FALSE(o.DESS_ChoixCalq(0));
    EXPECT_FALSE(o.DESS_PlanArriereEx());
    EXPECT_TRUE(o.DESS_PlanAvantEx());
    EXPECT_EQ(o.CalqueDessinCourant, 1);
    EXPECT_EQ(o.CalquesDessin[1].name, QStringLiteral("calque dessin 1"));
    // Deleting overlay 0 keeps 0 current (the next one), active.
    o.DESS_ChoixCalq(0);
    o.DESS_CalqActiver(1, false);
    EXPECT_TRUE(o.removeCurrent());
    EXPECT_EQ(o.CalqueDessinCourant, 0);
    EXPECT_EQ(o.CalquesDessin[0].current, 1);
    EXPECT_EQ(o.CalquesDessin[0].active, 1);
    EXPECT_TRUE(o.removeCurrent());
    EXPECT_FALSE(o.removeCurrent()); // the last one stays
    // Serial numbers never go back; a module opened again starts empty.
    EXPECT_EQ(o.CalquesDessin[0].name, QStringLiteral("calque dessin 3"));
    o.end();
    o.begin(*doc);
    EXPECT_TRUE(o.CalquesDessin.empty());
}

// The pencil joins each point of a stroke to the last, on the overlay and on
// the display, however far apart the mouse gave them; a new stroke starts
// where it is pressed, joined to nothing before.
TEST_F(Overlays, ThePencilJoinsEachPointToTheLast)
{
    o.AjouterCalqueDessin(QStringLiteral("d"));
    o.DESS_TraiterOuts(kPencil);
    down({10, 50});
    move({40, 50});
    move({40, 80});
    EXPECT_TRUE(up({40, 80}));
    down({70, 10});
    EXPECT_TRUE(up({70, 10}));
    const Ensv& overlay = o.CalquesDessin[0];
    for (const QPoint p : {QPoint(10, 50), QPoint(25, 50), QPoint(40, 50), QPoint(40, 65), QPoint(40, 80)}) {
        EXPECT_EQ(overlay.mask.at(p.y(), p.x()), 100) << p.x() << "," << p.y();
        EXPECT_TRUE(CouleursEgales(pixel(display, p), kGold)) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(55, 45), QPoint(70, 30), QPoint(55, 25)})
        EXPECT_EQ(overlay.mask.at(p.y(), p.x()), 0) << p.x() << "," << p.y() << ": the strokes are joined";
}

TEST_F(Overlays, PencilLineAndEraser)
{
    o.AjouterCalqueDessin(QStringLiteral("d"));
    pen.width = 3;
    o.DESS_TraiterOuts(kPencil);
    down({40, 40});
    EXPECT_TRUE(up({40, 40}));
    const Ensv& overlay = o.CalquesDessin[0];
    const std::vector<QPoint> marked = painted(overlay);
    ASSERT_FALSE(marked.empty());
    // Exactly the pixels of the pen colour carry mask 100, all near the point.
    int gold = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool paint = CouleursEgales(pixel(overlay.picture, {x, y}), kGold);
            gold += paint;
            EXPECT_EQ(overlay.mask.at(y, x) == 100, paint) << x << "," << y;
        }
    EXPECT_EQ(gold, int(marked.size()));
    for (const QPoint p : marked)
        EXPECT_LE((p - QPoint(40, 40)).manhattanLength(), 4);
    EXPECT_TRUE(CouleursEgales(pixel(display, {40, 40}), kGold));

    // A line with Shift keeps to its dominant axis.
    pen.width = 1;
    o.DESS_TraiterOuts(kLine);
    down({10, 10});
    move({30, 13}, true);
    EXPECT_TRUE(up({30, 13}, true));
    EXPECT_TRUE(CouleursEgales(pixel(overlay.picture, {30, 10}), kGold));
    EXPECT_FALSE(CouleursEgales(pixel(overlay.picture, {30, 13}), kGold));
    o.DESS_TraiterOuts(kLine);
    down({60, 60});
    EXPECT_TRUE(up({61, 90}, true));
    EXPECT_TRUE(CouleursEgales(pixel(overlay.picture, {60, 90}), kGold));

    // The eraser clears a square of half-side 8 at scale 1.
    o.DESS_TraiterOuts(kEraser);
    down({40, 40});
    EXPECT_TRUE(up({40, 40}));
    EXPECT_EQ(overlay.mask.at(40, 40), 0);
    EXPECT_TRUE(CouleursEgales(pixel(overlay.picture, {40, 40}), kEmpty));
}

TEST_F(Overlays, PaintingNeedsADrawingOverlay)
{
    o.AjouterCalqueDessin(QStringLiteral("s"));
    EXPECT_TRUE(o.DESS_TraiterOuts(kPencil)); // text 287 due, a drawing overlay added
    ASSERT_EQ(o.CalquesDessin.size(), 2u);
    EXPECT_EQ(o.current()->kind, QStringLiteral("d"));
    EXPECT_FALSE(o.DESS_TraiterOuts(kLine));
    // An inactive current overlay takes no paint.
    o.DESS_CalqActiver(1, false);
    down({5, 5});
    EXPECT_FALSE(up({5, 5}));
    EXPECT_TRUE(painted(o.CalquesDessin[1]).empty());
}

TEST_F(Overlays, CutPolygons)
{
    o.DESS_TraiterOuts(kCutPolygon);
    click({20, 20}); // opens a new cut overlay
    ASSERT_EQ(o.CalquesDessin.size(), 1u);
    EXPECT_EQ(o.current()->kind, QStringLiteral("s"));
    click({60, 20});
    click({60, 60});
    EXPECT_EQ(o.polygon.size(), 3u);
    // The pointer near the first point shows the closing cursor; the click lands
    // on the first point and closes.
    move({23, 22});
    EXPECT_EQ(o.cursor, kCloseCursor);
    down({23, 22});
    EXPECT_EQ(o.polygon.back(), QPoint(20, 20));
    EXPECT_TRUE(up({23, 22}));
    EXPECT_FALSE(o.polygonOpen);
    const QImage& cut = o.CalquesDessin[0].picture;
    EXPECT_TRUE(CouleursEgales(pixel(cut, {50, 30}), kCutMark)); // inside the triangle
    EXPECT_TRUE(CouleursEgales(pixel(cut, {25, 55}), kWhite));   // outside

    // The next polygon goes on a new cut overlay; inverted, red is outside.
    for (const QPoint p : {QPoint(10, 10), QPoint(40, 10), QPoint(40, 40)}) {
        down(p);
        move(p);
        up(p, false, true);
    }
    ASSERT_EQ(o.CalquesDessin.size(), 2u);
    move({11, 11});
    down({11, 11});
    EXPECT_TRUE(up({11, 11}, false, true));
    const QImage& inverted = o.CalquesDessin[1].picture;
    EXPECT_TRUE(CouleursEgales(pixel(inverted, {35, 15}), kWhite));
    EXPECT_TRUE(CouleursEgales(pixel(inverted, {80, 80}), kCutMark));
    EXPECT_TRUE(CouleursEgales(pixel(inverted, {11, 35}), kCutMark));
}

TEST_F(Overlays, Validation)
{
    const Insv& l = at(layer);
    // No overlay: the layer's files are written unchanged, the document modified.
    const auto before = folderBytes();
    doc->Modifie = 0;
    ASSERT_TRUE(DESS_Valider(*doc, o));
    EXPECT_TRUE(doc->Modifie);
    EXPECT_EQ(folderBytes()[l.FichierCl], before[l.FichierCl]);

    // A fresh cut overlay validated without a polygon cuts nothing.
    o.AjouterCalqueDessin(QStringLiteral("s"));
    ASSERT_TRUE(DESS_Valider(*doc, o));
    EXPECT_EQ(l.Masque, Trans(60, 50, 100));

    // A cut and a stroke: the cut is red with mask 0 in the layer, the paint
    // opaque; paint beyond the layer is left out.
    cutASquareAndPaintTwoDots();
    ASSERT_TRUE(DESS_Valider(*doc, o));
    EXPECT_EQ(l.Masque.at(25 - 20, 25 - 10), 0); // document (25, 25)
    EXPECT_TRUE(CouleursEgales(pixel(l.Image, {15, 5}), kCutMark));
    EXPECT_EQ(l.Masque.at(30, 40), 100); // document (50, 50)
    EXPECT_TRUE(CouleursEgales(pixel(l.Image, {40, 30}), kGold));
    EXPECT_EQ(l.Image.size(), QSize(60, 50));
    const QImage stored = workPicture(*doc, l.FichierCl);
    EXPECT_EQ(stored, l.Image);
    EXPECT_TRUE(CouleursEgales(pixel(workPicture(*doc, l.FichierSv), {40, 30}), kGold));
}

// The display while the module is open: the cut shows what lies under the layer,
// the paint stands over it; the drawing view shows the layer's second picture.
TEST_F(Overlays, TheDisplayShowsTheCutAndThePaint)
{
    cutASquareAndPaintTwoDots();
    const PixelRGB green = FaireRGB(0, 160, 0);
    const QImage cl = at(layer).Image;
    const QImage sv = pixels::newPicture(cl.size(), green);
    struct Case {
        int view;
        PixelRGB layerShows;
    };
    for (const Case& c : {Case{views::kFull, kBlue}, Case{views::kDrawing, green}}) {
        doc->environment().display.view = c.view;
        ComposerCalquesDessin(*doc, o, cl, sv);
        const QImage& shown = doc->Fond;
        EXPECT_TRUE(CouleursEgales(pixel(shown, {25, 25}), kWhite)) << c.view; // cut
        EXPECT_TRUE(CouleursEgales(pixel(shown, {50, 50}), kGold)) << c.view;  // painted
        EXPECT_TRUE(CouleursEgales(pixel(shown, {60, 60}), c.layerShows)) << c.view;
        EXPECT_TRUE(CouleursEgales(pixel(shown, {95, 95}), kWhite)) << c.view; // paint beyond the layer
    }
    // The layer itself is left as it was.
    EXPECT_EQ(at(layer).Masque, Trans(60, 50, 100));
    EXPECT_EQ(at(layer).Image, cl);
}

TEST_F(Overlays, AnotherDocumentOrSizeIsLeftAlone)
{
    o.AjouterCalqueDessin(QStringLiteral("d"));
    std::unique_ptr<Document> other = make(QStringLiteral("Other"), 30, 20);
    ASSERT_TRUE(other);
    QImage small = pixels::newPicture(30, 20, CouleursCles::white);
    EXPECT_TRUE(o.DESS_MouseDown(*other, {5, 5}, pen, false, 1.0, small).isEmpty());
    EXPECT_FALSE(o.DESS_MouseUp(*other, {5, 5}, pen, false, false));
    EXPECT_FALSE(DESS_Valider(*other, o));
    EXPECT_TRUE(painted(o.CalquesDessin[0]).empty());
    // The same document resized: nothing either.
    doc->Largeur = 40;
    down({5, 5});
    EXPECT_FALSE(up({5, 5}));
    EXPECT_FALSE(DESS_Valider(*doc, o));
    EXPECT_TRUE(painted(o.CalquesDessin[0]).empty());
}

} // namespace

// The zoning page of the vector editor: opening, clicks with the two tools,
// keep and cancel, the zoom given back, and a zone made here shown
// transparent by the layer render of a document.
#include "DocumentWindowFixture.h"

#include "document/model/VectorRendering.h"
#include "pictures/FillPictures.h"
#include "support/TestSupport.h"
#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorZoning.h"
#include "widgets/UpDown.h"

#include <QTabWidget>
#include <QToolBar>

namespace {

struct VectorZoningTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    ZoningController& zoning() { return editor().zoning(); }
    VectorEditorState& state() { return editor().state(); }
    icVTG& record() { return state().DessinVtg.front(); }

    void openEditor()
    {
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
    }

    // A closed square of sharp anchors from (x0, y0) to (x1, y1).
    void addSquare(float x0, float y0, float x1, float y1)
    {
        Segm s;
        for (const PointS p : {PointS{x0, y0}, PointS{x1, y0}, PointS{x1, y1}, PointS{x0, y1}, PointS{x0, y0}})
            for (int i = 0; i < 3; ++i)
                s.Points.push_back(p);
        s.NbPoints = 15;
        s.NbSegments = 4;
        s.Ferme = 1;
        s.LongueursSegments.assign(4, 0);
        record().Traces.push_back(s);
        state().PointsTracesVersEcran();
    }

    // The pixel of imZon where a drawing point lies.
    QPoint pixelOf(PointS p, PointS centre)
    {
        const zoning::Zonage& z = zoning().zones;
        return QPoint(int(std::lround((p.x - centre.x) * z.echelle + z.largeur() / 2.0)),
                      int(std::lround((p.y - centre.y) * z.echelle + z.hauteur() / 2.0)));
    }
};

TEST_F(VectorZoningTest, OpenClickKeepCancelAndTheZoomComesBack)
{
    openEditor();
    zoning().V_IE10_Zonage();  // no trace: nothing
    EXPECT_FALSE(zoning().ouvert());

    addSquare(100, 100, 300, 250);
    addSquare(150, 150, 200, 200);
    page().updZv->setPosition(200);
    ASSERT_FLOAT_EQ(state().ZoomVtg, 2.0f);
    zoning().V_IE10_Zonage();
    ASSERT_TRUE(zoning().ouvert());
    EXPECT_EQ(page().pgVTG->currentWidget(), zoning().tsVtgZonage);
    EXPECT_EQ(page().pgVTG->indexOf(zoning().tsVtgZonage), ZoningController::kZoningPage);
    EXPECT_FALSE(page().toolBA->isEnabled());
    EXPECT_FLOAT_EQ(state().ZoomVtg, 1.0f);
    ASSERT_EQ(zoning().ClicsZonage.size(), 1u);
    EXPECT_EQ(zoning().ClicsZonage.front().kind, clickkinds::kOpaque);

    const PointS centre{200, 175};
    const QPoint ring = pixelOf(PointS{120, 120}, centre);
    const QPoint inner = pixelOf(PointS{175, 175}, centre);
    zoning().V_ZonageT();
    zoning().V_ZonageMD(ring, Qt::LeftButton);
    zoning().V_ZonageMD(inner, Qt::RightButton);  // right button: nothing
    zoning().V_ZonageMU();
    EXPECT_EQ(zoning().ClicsZonage.size(), 2u);
    EXPECT_EQ(zoning().imZon->picture().pixel(ring) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(zoning().imZon->picture().pixel(inner) & 0xFFFFFF, 0xFFFFFFu);
    zoning().p30_VtgsZ->grab().save(testsupport::outputDir() + "/vorn-vector-zoning.png");

    // Cancel keeps the drawing's clicks as they were.
    zoning().V_ZonageAN();
    EXPECT_FALSE(zoning().ouvert());
    EXPECT_TRUE(record().Chaines[3].isEmpty());
    EXPECT_TRUE(page().toolBA->isEnabled());
    EXPECT_EQ(page().pgVTG->currentIndex(), 0);
    EXPECT_FLOAT_EQ(state().ZoomVtg, 2.0f);

    // Keep: the clicks go with the drawing and are replayed at the next opening.
    zoning().V_IE10_Zonage();
    zoning().V_ZonageMD(ring, Qt::LeftButton);
    zoning().V_ZonageCS();
    EXPECT_EQ(zoning().ClicsZonageDessin().size(), 2u);
    zoning().V_IE10_Zonage();
    EXPECT_EQ(zoning().ClicsZonage.size(), 2u);
    EXPECT_EQ(zoning().zones.remplissage.pixel(ring) & 0xFFFFFF, 0xFF0000u);
    zoning().V_IE11_InitZon();
    EXPECT_EQ(zoning().ClicsZonage.size(), 1u);
    EXPECT_EQ(zoning().zones.remplissage.pixel(ring) & 0xFFFFFF, 0xFFFFFFu);
    zoning().V_ZonageAN();
}

TEST_F(VectorZoningTest, ZoneMadeHereIsTransparentInTheDocumentRender)
{
    openEditor();
    // Off the origin, not square: the render centres on the drawing's frame.
    addSquare(100, 60, 400, 220);
    addSquare(130, 90, 190, 150);
    zoning().V_IE10_Zonage();
    ASSERT_TRUE(zoning().ouvert());
    const PointS centre{250, 140};
    zoning().V_ZonageT();
    zoning().V_ZonageMD(pixelOf(PointS{160, 120}, centre), Qt::LeftButton);  // the small square
    zoning().V_ZonageCS();

    EqVTG saved = editor().V_NormaliserDessin();
    recomputeScreenPoints(saved, ZoomView{});
    const CadreVtg box = LireCadreVtg(saved);
    const FillFolders folders;
    FillSource fills(folders, nullptr);
    const RenduVtg render = renderDrawing(saved, TexteVersElements(saved.front().Chaines[3]), &fills);
    ASSERT_FALSE(render.isNull());
    // A drawing point p lands at p - centre - box corner + 10.
    auto pixel = [&](PointS p) {
        return QPoint(int(std::lround(p.x - centre.x)) - box.x + 10, int(std::lround(p.y - centre.y)) - box.y + 10);
    };
    EXPECT_EQ(render.masque.pixel(pixel(PointS{160, 120})) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(render.masque.pixel(pixel(PointS{300, 180})) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(render.masque.pixel(pixel(PointS{110, 70})) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace

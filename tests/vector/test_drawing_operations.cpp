// The drawing as a whole: a new drawing, the normalised copy, the merge of an
// imported drawing, the text of the current trace.
#include "EditorFixtures.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/VectorEditorState.h"
#include "vector/model/VtgText.h"
#include "vector/model/ZoomView.h"

#include <gtest/gtest.h>

namespace {

using namespace editorfixtures;

// Each size and colour differs from the others, so the new-drawing test can tell which setting
// ended up in which header field and which page size. The folder ends in a slash, so the pending
// name is the folder followed directly by the file name.
NewDrawingSettings newSettings()
{
    NewDrawingSettings s;
    s.canvas = QSize(640, 480);
    s.penWidth = 4;
    s.traceColour = 0x112233;
    s.backgroundColour = 0xEEEEEE;
    s.viewColour = 0x445566;
    s.drawingsFolder = QStringLiteral("/prog/dessins/");
    return s;
}

// A state holding the traces (drawing points) at the zoom about the centre.
VectorEditorState withTraces(Tracet traces, float zoom = 1.0f, PointS centre = {})
{
    VectorEditorState state;
    state.ZoomVtg = zoom;
    state.CentreVtgX = centre.x;
    state.CentreVtgY = centre.y;
    state.DessinVtg.front().Traces = std::move(traces);
    // Screen points are computed from the drawing points at the zoom and centre set just above, so
    // those two must be set first; the tests that compare screen and drawing points rely on this
    // order.
    state.PointsTracesVersEcran();
    return state;
}

TEST(DrawingOperations, NewDrawingIsEmptyAndPending)
{
    // The state starts zoomed, with a selection, an undo caption and a step number, so the test
    // can show that a new drawing resets each of them.
    VectorEditorState state = withTraces({trace({flat(10, 10), flat(40, 10)})}, 3.0f);
    state.TracesSelect = {QStringLiteral("0")};
    state.ListeAnnuler = {QStringLiteral("step")};
    state.EtapeCourante = 4;
    V_NouveauDessin(state, newSettings());
    // After the new drawing the initialisation step is counted, so the history ends with one entry
    // at step 0 and a single caption, whatever it held before.
    compterEtape(state, 1, QStringLiteral("initialisation"));

    ASSERT_EQ(state.DessinVtg.size(), 1u);
    const icVTG& record = state.DessinVtg.front();
    EXPECT_TRUE(record.Traces.empty());
    EXPECT_EQ(record.Epaisseur, 4);
    EXPECT_EQ(record.CoulTrace, 0x112233u);
    EXPECT_EQ(record.CoulFond, 0xEEEEEEu);
    EXPECT_EQ(record.CoulVue, 0x445566u);
    // The zoom of 3 set earlier goes back to 1.
    EXPECT_EQ(state.ZoomVtg, 1.0f);
    EXPECT_TRUE(state.NomDessinVtg.endsWith(QLatin1String("En attente.vtg")));
    EXPECT_EQ(state.NomDessinVtg, QStringLiteral("/prog/dessins/En attente.vtg"));
    EXPECT_EQ(state.Historique.size(), 1u);
    EXPECT_EQ(state.EtapeCourante, 0);
    EXPECT_EQ(state.ListeAnnuler, QStringList{QStringLiteral("initialisation")});
    EXPECT_TRUE(state.TracesSelect.isEmpty());
    EXPECT_EQ(state.BmpTravailVtg.size(), QSize(640, 480));
    EXPECT_EQ(state.PageVtgLargeur, 640);
    EXPECT_EQ(state.PageVtgHauteur, 480);
}

// The two sharp anchors span x 100 to 401 and y 50 to 250. String 4 becomes width 301, height 200,
// then the negated halves; half of 301 (150.5) is written as -150.
TEST(DrawingOperations, NormalisedFrameIsWrittenAsWidthHeightAndHalves)
{
    VectorEditorState state = withTraces({trace({sharp(100, 50), sharp(401, 250)})});
    const EqVTG copy = V_NormaliserDessin(state);
    // Normalising writes string 4 into the edited drawing as well as into the returned copy.
    EXPECT_EQ(state.DessinVtg.front().Chaines[4], QStringLiteral("301!200!-150!-100"));
    EXPECT_EQ(copy.front().Chaines[4], QStringLiteral("301!200!-150!-100"));
    // The drawing's only trace, index "0", ends up selected.
    EXPECT_EQ(state.TracesSelect, QStringList{QStringLiteral("0")});
    EXPECT_EQ(state.ModeRedessin, 7);
}

TEST(DrawingOperations, NormalisedCopyIsCentredOnTheOriginAtAnyZoom)
{
    // The drawing lies away from the zoom centre, so its screen points move
    // with the zoom while its drawing points stay.
    const Tracet traces{trace({sharp(600, 300), sharp(800, 420)})};
    // The copy is built from drawing points, so both zooms must give the same result.
    for (const float zoom : {1.0f, 2.0f}) {
        VectorEditorState state = withTraces(traces, zoom, PointS{320, 240});
        const EqVTG copy = V_NormaliserDessin(state);
        // Each anchor holds three points with the anchor itself in the middle, so indexes 1 and 4
        // are the two anchors. The box from (600, 300) to (800, 420) has its centre at (700, 360),
        // so the anchors land at (-100, -60) and (100, 60).
        const std::vector<PointS>& p = copy.front().Traces.front().Points;
        EXPECT_NEAR(p[1].x, -100, 1) << zoom;
        EXPECT_NEAR(p[1].y, -60, 1) << zoom;
        EXPECT_NEAR(p[4].x, 100, 1) << zoom;
        EXPECT_NEAR(p[4].y, 60, 1) << zoom;
        // The edited drawing itself keeps its points.
        EXPECT_EQ(state.DessinVtg.front().Traces.front().Points[1], (PointS{600, 300}));
    }
}

TEST(DrawingOperations, MergeAppendsAndSelectsTheImportedTraces)
{
    // The drawing already holds two traces (indexes 0 and 1), so the imported ones must land at 2
    // and 3.
    VectorEditorState state = withTraces({trace({flat(10, 10), flat(40, 10)}), trace({flat(10, 50)})});
    state.TracesSelect = {QStringLiteral("1")};
    icVTG imported;
    imported.Traces = {trace({flat(100, 100), flat(130, 100)}), trace({flat(5, 5), flat(9, 9), flat(20, 5)})};
    // The imported drawing stays in place after a merge, so the second merge below appends the
    // same two traces again.
    state.DessinImporte = {imported};
    V_FusionnerDessin(state, true, false, false);
    EXPECT_EQ(state.DessinVtg.front().Traces.size(), 4u);
    // With selection on, only the appended traces are selected, and the earlier selection is kept
    // in TracesSelectPrec.
    EXPECT_EQ(state.TracesSelect, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(state.TracesSelectPrec, QStringList{QStringLiteral("1")});
    EXPECT_EQ(state.DessinVtg.front().Traces[3], imported.Traces[1]);

    V_FusionnerDessin(state, false, false, false);
    EXPECT_EQ(state.DessinVtg.front().Traces.size(), 6u);
    // With selection off, the merge leaves nothing selected.
    EXPECT_TRUE(state.TracesSelect.isEmpty());
}

TEST(DrawingOperations, MergeFlagsDecideWhatTheHeaderTakes)
{
    icVTG source;
    source.Supplement = 9;
    source.Etiquette = QStringLiteral("label");
    source.Option = 3;
    source.Epaisseur = 12;
    source.CoulTrace = 1;
    source.CoulFond = 2;
    source.CoulVue = 3;
    // Each imported string is distinct, and so is each of the target's own strings, so the test
    // can see which side each one came from.
    for (int i = 0; i < icVTG::kStringCount; ++i)
        source.Chaines[std::size_t(i)] = QStringLiteral("imported %1").arg(i);

    // All four combinations of the colours and background flags are tried.
    const struct { bool colours, background; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        VectorEditorState state;
        icVTG& target = state.DessinVtg.front();
        for (int i = 0; i < icVTG::kStringCount; ++i)
            target.Chaines[std::size_t(i)] = QStringLiteral("own %1").arg(i);
        // The header is copied before the merge so that each field can be compared with its own
        // earlier value.
        const icVTG before = target;
        state.DessinImporte = {source};
        V_FusionnerDessin(state, false, c.colours, c.background);
        const icVTG& after = state.DessinVtg.front();
        const auto label = [&] { return testing::Message() << "colours " << c.colours << " background " << c.background; };
        // Always taken: the number before the pen width, the label, strings 1 to 3, the option.
        EXPECT_EQ(after.Supplement, 9) << label();
        EXPECT_EQ(after.Etiquette, source.Etiquette) << label();
        EXPECT_EQ(after.Option, 3) << label();
        for (const int s : {1, 2, 3})
            EXPECT_EQ(after.Chaines[std::size_t(s)], source.Chaines[std::size_t(s)]) << label();
        // Strings 4 to 7 are never taken from the imported drawing.
        for (const int s : {4, 5, 6, 7})
            EXPECT_EQ(after.Chaines[std::size_t(s)], before.Chaines[std::size_t(s)]) << label();
        // String 0 is taken only when the background flag is set.
        EXPECT_EQ(after.Chaines[0], c.background ? source.Chaines[0] : before.Chaines[0]) << label();
        // The pen width and the three colours move together and follow only the colours flag.
        const icVTG& colours = c.colours ? source : before;
        EXPECT_EQ(after.Epaisseur, colours.Epaisseur) << label();
        EXPECT_EQ(after.CoulTrace, colours.CoulTrace) << label();
        EXPECT_EQ(after.CoulFond, colours.CoulFond) << label();
        EXPECT_EQ(after.CoulVue, colours.CoulVue) << label();
        // The editor's copy of the trace colour follows whatever colour the header ends up with.
        EXPECT_EQ(state.CouleurTraceVtg, after.CoulTrace) << label();
    }
}

TEST(DrawingOperations, OnlyAChangedTextIsStored)
{
    VectorEditorState state = withTraces({trace({flat(10, 10), flat(40, 10)})});
    // The hovered trace's index decides which trace receives the text.
    state.SurvolVtg.Trace = 0;
    // The lines are joined with one space. True means the text was stored.
    EXPECT_TRUE(V_MemoriserTexte(state, {QStringLiteral("Fortitudine"), QStringLiteral("et labore")}));
    EXPECT_EQ(state.DessinVtg.front().Traces[0].Texte, QStringLiteral("Fortitudine et labore"));
    // The same text again, even given as one line, stores nothing and returns false.
    EXPECT_FALSE(V_MemoriserTexte(state, {QStringLiteral("Fortitudine et labore")}));
    state.SurvolVtg.Trace = -1;
    // With no trace hovered (-1), nothing is stored.
    EXPECT_FALSE(V_MemoriserTexte(state, {QStringLiteral("autre")}));
}

// A text holding the drawing file's separators (a motto "Sans $ ni %", a
// personal text with "µ") is on the trace as the saved drawing gives it back.
TEST(DrawingOperations, ATraceKeepsTheTextItsFileKeeps)
{
    VectorEditorState state = withTraces({trace({flat(10, 10), flat(40, 10)})});
    state.SurvolVtg.Trace = 0;
    ASSERT_TRUE(V_MemoriserTexte(state, {QString::fromUtf8("Sans $ ni % {\u00b5}<a>"), QStringLiteral("(b)\u00a4")}));
    const QString kept = state.DessinVtg.front().Traces[0].Texte;
    // Each of $, %, {, µ, }, <, >, (, ) and ¤ becomes one space, and the two lines are joined by a
    // space. The length is therefore kept: "Sans $ " gives "Sans   ".
    EXPECT_EQ(kept, QStringLiteral("Sans   ni       a   b  "));
    QString written;
    // The record is written at the default view and read back; the text must come through
    // unchanged.
    ASSERT_TRUE(vtgtext::writeRecord(state.DessinVtg.front(), ZoomView{}, written));
    vtgtext::ReadSettings settings;
    const EqVTG again = vtgtext::readDrawing(written, settings);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again.front().Traces.size(), 1u);
    EXPECT_EQ(again.front().Traces[0].Texte, kept);
}

} // namespace
